#pragma once

#include "drawing/Annotation.h"
#include "frame/Pointer.h"
#include "visualisation/GeoVisu.h"

/// Where the user wants an annotation or the end of a leader, in its view.
class KOVHuxAssocInfos : public virtual KOVBaseUnknown
{
    KOV_HOST_CLASS(KOVHuxAssocInfos, KOVBaseUnknown);

    explicit KOVHuxAssocInfos(KOVMathPoint2D point) : _point(point) {}
    KOVMathPoint2D GetPoint() const { return _point; }

private:
    KOVMathPoint2D _point;
};

/// A pick that has snapped to a hot point of its element.
class KOVHuxAssocInfosHotPoint : public KOVHuxAssocInfos
{
    KOV_HOST_CLASS(KOVHuxAssocInfosHotPoint, KOVHuxAssocInfos);

    using KOVHuxAssocInfos::KOVHuxAssocInfos;

    KOVMathPoint2D GetHotPointInFactoryView() const { return GetPoint(); }
};

/// The pointer, while it drags an annotation with leaders or the end of one.
class KOVHuxAssocInfosAnnotWithLeaders : public KOVHuxAssocInfos
{
    KOV_HOST_CLASS(KOVHuxAssocInfosAnnotWithLeaders, KOVHuxAssocInfos);

    /// Shift forces the leader onto the snap line given, or else onto the nearest multiple of 45 degrees.
    KOVHuxAssocInfosAnnotWithLeaders(KOVMathPoint2D point, KOVModifiers modifiers,
                                     std::optional<KOVMathLine2D> snapLine = {})
        : KOVHuxAssocInfos(point), modifiers(modifiers), snapLine(snapLine)
    {}

    const KOVModifiers modifiers;
    const std::optional<KOVMathLine2D> snapLine;
};

/// As a brother in the path of an annotation, says which part of it is positioned.
class KOVHuxAnnotWithLeadersPositionInfos : public virtual KOVBaseUnknown
{
    KOV_HOST_CLASS(KOVHuxAnnotWithLeadersPositionInfos, KOVBaseUnknown);

    enum class Kind
    {
        LastLeaderEnd = 1,
        Body = 5
    };

    explicit KOVHuxAnnotWithLeadersPositionInfos(Kind kind) : kind(kind) {}

    const Kind kind;
};

/// A direction that a leader has snapped to: the line runs from the end that stayed.
class KOVHuxLeaderSnapInfos
{
public:
    KOVHuxLeaderSnapInfos(const KOVMathLine2D& line, KOVMathPoint2D point) : _line(line), _point(point) {}

    const KOVMathLine2D& GetSnapLine() const { return _line; }
    KOVMathPoint2D GetSnappedPoint() const { return _point; }

private:
    KOVMathLine2D _line;
    KOVMathPoint2D _point;
};

/// What became of a leader when it, or its annotation, was positioned.
class KOVHuxAnnotPositionLeaderResult
{
public:
    explicit KOVHuxAnnotPositionLeaderResult(std::vector<KOVHuxLeaderSnapInfos> snaps = {}) : _snaps(std::move(snaps))
    {}

    bool IsSnapForced() const { return !_snaps.empty(); }
    const std::vector<KOVHuxLeaderSnapInfos>& GetSnapInfos() const { return _snaps; }

private:
    std::vector<KOVHuxLeaderSnapInfos> _snaps;
};

/// Puts an annotation, or the end of a leader, where the user wants it.
class KOVHuxAnnotPositionMng
{
public:
    /// Its leaf is the annotation or the leader.
    void AddReferenceElement(KOVHandle<KOVPathElement> path) { _reference = std::move(path); }
    /// For the next run.
    void AddAssociativeInfos(KOVHandle<KOVHuxAssocInfos> infos) { _infos = std::move(infos); }

    /// Fails when either is missing, or the element has been deleted.
    KOVResult Run();
    /// Of the last run; nothing when it failed, or no leader had a part in it.
    const std::optional<KOVHuxAnnotPositionLeaderResult>& GetResult() const { return _result; }

private:
    KOVMathPoint2D Snap(const KOVHuxAssocInfos& infos, KOVMathPoint2D fixedEnd);

    KOVHandle<KOVPathElement> _reference;
    KOVHandle<KOVHuxAssocInfos> _infos;
    std::optional<KOVHuxAnnotPositionLeaderResult> _result;
};

/// Shows the lines that a leader has snapped to, while it is among the editor's interactive objects.
class KOVHuxLeaderSnapPreview : public KOVExtIVisu
{
    KOV_HOST_CLASS(KOVHuxLeaderSnapPreview, KOVExtIVisu);

    void SetSnapped(bool snapped) { _snapped = snapped; }
    void SetSnapInfos(std::vector<KOVHuxLeaderSnapInfos> snaps) { _snaps = std::move(snaps); }

    KOVHandle<KOVRep> BuildRep() override;

protected:
    virtual KOVMathTransformation2D GetMatrixToSheet() const = 0;

private:
    bool _snapped = false;
    std::vector<KOVHuxLeaderSnapInfos> _snaps;
};

/// The preview for a leader in the view of that path.
class KOVDrwLeaderSnapPreview : public KOVHuxLeaderSnapPreview
{
    KOV_HOST_CLASS(KOVDrwLeaderSnapPreview, KOVHuxLeaderSnapPreview);

    explicit KOVDrwLeaderSnapPreview(KOVPathElement* path) : _path(path) {}

protected:
    KOVMathTransformation2D GetMatrixToSheet() const override;

private:
    KOVHandle<KOVPathElement> _path;
};

/// Carries a leader's snap from one move of the pointer to the next, and keeps its preview on show.
class KOVHuxLeaderSnapTracker
{
public:
    using PreviewFactory = std::function<KOVHandle<KOVHuxLeaderSnapPreview>()>;

    KOVHuxLeaderSnapTracker() = default;
    KOVHuxLeaderSnapTracker(const KOVHuxLeaderSnapTracker&) = delete;
    ~KOVHuxLeaderSnapTracker() { Remove(); }

    /// Runs the manager for the pointer, and answers as it does. The first snap line stays in use for as long as the
    /// snap is forced. The preview is made at the first result.
    KOVResult Follow(KOVHuxAnnotPositionMng& manager, KOVMathPoint2D point, KOVModifiers modifiers,
                     const PreviewFactory& makePreview);
    /// Drops the snap line, and leaves the preview empty.
    void Release();
    /// Also takes the preview out of the editor.
    void Remove();

private:
    void Redraw() const;

    std::optional<KOVMathLine2D> _snapLine;
    KOVHandle<KOVHuxLeaderSnapPreview> _preview;
};
