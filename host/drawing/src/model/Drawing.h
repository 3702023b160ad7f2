#pragma once

#include "model/View.h"

#include <cstdint>
#include <vector>

class KOVFrmEditor;

namespace host {

/// The latest of some features that still exists, so that undoing the making of the current one needs no record.
template <class Interface>
class Succession
{
public:
    void Enthrone(const KOVHandle<Interface>& feature)
    {
        std::erase_if(_line, [&](const auto& earlier) { return !earlier || earlier.Get() == feature.Get(); });
        _line.emplace_back(feature.Get());
    }
    KOVHandle<Interface> Current() const
    {
        for (auto feature = _line.rbegin(); feature != _line.rend(); ++feature) {
            if (*feature && !feature->Get()->IsNull())
                return feature->Get();
        }
        return {};
    }

private:
    std::vector<KOVWeak<Interface>> _line;
};

/// What the mark of a view without content shows: its axes and its name.
struct EmptyViewMark
{
    std::uint64_t view = 0;
    KOVMathTransformation2D placement;
    KOVUnicodeString name;

    bool operator==(const EmptyViewMark&) const = default;
};

/// How many views of each type a sheet's children hold, all but the youngest one, whose type may still change.
struct ViewCensus
{
    std::size_t children = 0;
    KOVWeak<Feature> youngest;
    std::map<KOVDrwViewType, int> counts;
};

class Sheet : public Container, public KOVISheet
{
    KOV_ELEMENT(Sheet, Container, "Sheet");

    explicit Sheet(bool detail) : _detail(detail) {}

    bool IsDetail() const override { return _detail; }
    KOVMathVector2D GetSize() const override { return {420, 297}; }
    double GetScale() const override { return *_scale; }
    KOVResult SetScale(double scale) override;
    std::vector<KOVIView_var> GetViews() const override;
    KOVIView_var GetMainView() const override { return _main.Get(); }
    KOVIView_var GetBackgroundView() const override { return _background.Get(); }
    KOVIView_var AddView(const KOVUnicodeString& name, KOVDrwViewType type) override;
    KOVIView_var GetCurrentView() const override { return _current.Current(); }
    void SetCurrentView(const KOVIView_var& view) override;

    /// The place of the view, from 1, among the sheet's views of its type, in the order in which they were made. It
    /// costs the same however many views the sheet holds, for the view made last.
    int RankOfView(const View& view) const;
    /// Forgets what was counted: a view that is not the last one has changed.
    void ForgetViewCensus() { _census.reset(); }

protected:
    void OnCreated() override;
    void OnChildrenChanged() override;
    KOVHandle<KOVRep> RenewRep(const KOVHandle<KOVRep>& inUse) override;

private:
    const bool _detail;
    int _detailCount = 0;
    Journaled<double> _scale{*this, 1.0};
    KOVWeak<KOVIView> _main;
    KOVWeak<KOVIView> _background;
    Succession<KOVIView> _current;
    KOVHandle<KOV2DBagRep> _emptyViewMarks = KOVMake<KOV2DBagRep>();
    /// Those drawn in it, in the order of the views.
    std::vector<EmptyViewMark> _marked;

    mutable std::optional<ViewCensus> _census;
};

/// The root of the model. It keeps the viewer's scene in step with its current sheet.
class Drawing : public Feature, public KOVIDrawing
{
    KOV_ELEMENT(Drawing, Feature, "DrwDrawing");

    explicit Drawing(KOVFrmEditor& editor);
    void Close();

    /// Null once closed.
    KOVFrmEditor* Editor() const { return _editor; }
    KOVUndoJournal* Journal() const;

    void Redraw(Feature& feature) { _stale.emplace_back(&feature); }
    /// Rebuilds the representations of all that was touched.
    void UpdateScene();
    /// Takes a feature that has just gone, and its descendants, out of the editor's sets.
    void Deselect(const Feature& feature);

    KOVHandle<KOVRep> BuildRep() override { return _scene; }
    std::vector<KOVISheet_var> GetSheets() const override;
    KOVISheet_var AddSheet(const KOVUnicodeString& name, bool detail, const KOVISheet_var& before) override;
    KOVISheet_var GetCurrentSheet() const override { return _current.Current(); }
    void SetCurrentSheet(const KOVISheet_var& sheet) override;
    bool IsFirstAngleProjection() const override { return _firstAngle; }
    void SetFirstAngleProjection(bool firstAngle) override { _firstAngle = firstAngle; }

private:
    KOVFrmEditor* _editor;
    /// Deleted ones too, so that each comes back to its place.
    std::vector<KOVWeak<KOVISheet>> _sheets;
    Succession<KOVISheet> _current;
    std::vector<KOVHandle<Feature>> _stale;
    KOVHandle<KOV2DBagRep> _scene = KOVMake<KOV2DBagRep>();
    KOVHandle<KOVRep> _shownSheet;
    bool _firstAngle = false;
    bool _updating = false;
};

} // namespace host
