#pragma once

#include "drawing/Annotation.h"
#include "drawing/Views.h"

class KOVHuxAssocInfos;

KOV_HANDLE(KOVIProduct);

/// What the place of a pick snaps to.
enum class KOVHuxEngBehavior : std::uint32_t
{
    None = 0,
    /// A hot point of the element, when the pick is within the viewer's aperture of it.
    HotPoints = 0x40,
    /// On an annotation, always the nearest of the places round its frame.
    AttachmentPointsOnly = 0x80,
    /// What lies under a leader, never the leader's annotation: an element stays within reach where a leader ends on
    /// it.
    ThroughLeaders = 0x100
};
KOV_FLAGS(KOVHuxEngBehavior);

/// What is to be tied to the picked element.
enum class KOVAssocRefType
{
    LeaderEnd = 0,
    /// A whole annotation, for which another's position is one more attachment point.
    Body = 2
};

/// Picks the elements of a 2D document. A derived class says where, in that kind of document, a pick's view and factory
/// are. The features of its selection count from 0.
class KOV2DBasePathElementAgent : public KOVPathElementAgent
{
    KOV_HOST_CLASS(KOV2DBasePathElementAgent, KOVPathElementAgent);

    /// This host picks alike in every mode.
    static constexpr std::uint32_t DefaultMode = 0;

    KOV2DBasePathElementAgent(const KOVString& id, std::uint32_t mode, const char* elementType, AgentBehavior behavior);

    KOVBaseUnknown_var DecodeNotification(KOVCommand* sender, KOVNotification* notification) override;
    /// Refuses what lies in no view, and what lies in a locked background view that is not the active one.
    Path PrecheckPath(KOVPathElement* path) override;
    /// The selected feature, with a reference added.
    virtual KOVResult GetSelection(KOVBaseUnknown** element, const int& index) = 0;

    int GetNbElementInSO() const { return static_cast<int>(GetValues().size()); }
    /// These three are empty for an index that there is not.
    KOVBaseUnknown_var GetSelectedFeature(int index) const;
    KOVIView_var GetViewFeatureSelection(int index);
    Path GetAssociatedFactoryPath(int index);
    void RemovePathElementFromIndex(int index);
    /// Null for an index that there is not.
    KOVPathElement* GetPathElementFromIndex(int index) const { return PathAt(index); }

    KOVHuxEngBehavior GetHuxEngBehavior() const { return _snapping; }
    void SetHuxEngBehavior(KOVHuxEngBehavior behavior) { _snapping = behavior; }
    void SetAssocRefType(KOVAssocRefType type) { _referenceType = type; }
    /// The place on the element that was picked, in its view. Empty for an element that the pointer has not picked.
    KOVHandle<KOVHuxAssocInfos> GetAssociativityInfos(int index);
    std::optional<KOVMathPoint2D> GetIndicationInViewOfFeature(int index);
    KOVAssProjectingMode GetProjectModFromSel(int index);

protected:
    /// Each gives what it finds with a reference added.
    virtual KOVResult RetrieveView(KOVPathElement* path, KOVIView** view) = 0;
    virtual KOVResult RetrieveProduct(KOVPathElement* path, KOVIProduct** product) = 0;
    virtual KOVResult RetrieveAssociatedFactoryPath(KOVPathElement* path, KOVPathElement** factoryPath) = 0;

    void LockBackgroundView(bool locked) { _backgroundLocked = locked; }
    /// Null for an index that there is not.
    KOVPathElement* PathAt(int index) const;

private:
    KOVIView_var ViewOf(KOVPathElement* path);

    bool _backgroundLocked = false;
    KOVHuxEngBehavior _snapping = KOVHuxEngBehavior::None;
    KOVAssocRefType _referenceType = KOVAssocRefType::Body;
};
