#pragma once

#include "drawing/Views.h"

KOV_HANDLE(KOVIProduct);

/// Picks the elements of a 2D document. A derived class says where, in that kind of document, a pick's view and factory
/// are. The features of its selection count from 0.
class KOV2DBasePathElementAgent : public KOVPathElementAgent
{
    KOV_HOST_CLASS(KOV2DBasePathElementAgent, KOVPathElementAgent);

    /// This host picks alike in every mode.
    static constexpr std::uint32_t DefaultMode = 0;

    KOV2DBasePathElementAgent(const KOVString& id, std::uint32_t mode, const char* elementType, AgentBehavior behavior);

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
};
