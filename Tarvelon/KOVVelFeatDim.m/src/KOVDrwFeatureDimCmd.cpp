/*
 * Turns items picked on a sheet into the features, products and positions that the base command
 * analyses. FilterSelection thins out the candidates under the pointer, and StoreSelection appends
 * what was picked to the parallel lists; both find the feature with GetFeatureOfDrawItem and
 * refuse one that IsStored knows. The first picked item that lies in a view sets _selectionView,
 * and from then on the filter drops items of other views.
 */
#include "KOVFeatureDimCmdExt.h"
#include "drawing/FeatureAnalysis.h"
#include "drawing/Model.h"
#include "drawing/Sketch.h"
#include "system/Dictionary.h"
#include "system/Settings.h"

/// The feature command of a drawing's sheets: it picks generated geometry, and finds the feature behind it.
class KOVDrwFeatureDimCmd final : public KOVFeatureDimCmdExt
{
    KOV_CLASS(KOVDrwFeatureDimCmd, KOVFeatureDimCmdExt);
    KOV_RESOURCES("KOVDrwFeatureDimCmd", KOVFeatureDimCmdExt);

    using KOVFeatureDimCmdExt::KOVFeatureDimCmdExt;

protected:
    KOVPathElementAgent* CreateSelectionAgent() override;
    bool FilterSelection(KOVDialogAgent* agent, void* data) override;
    void StoreSelection(KOVSO* selection, KOVMathPoint2D point, bool tracked) override;
    // The base command reads and saves its integer settings in this repository.
    KOVString GetRepositoryName() override { return KOVDraftingOptions; }

private:
    /// The feature is empty when the item comes from none that can be dimensioned; the product is the item's.
    static KOVResult GetFeatureOfDrawItem(const KOVIDrawItem_var& item, KOVISpecObject_var& feature,
                                          KOVIProduct_var& product);
    void StorePosition(KOVMathPoint2D point, const KOVIDrawItem_var& item, bool tracked);
    bool IsStored(const KOVISpecObject_var& feature) const;
};

// These names are the ones that the base constructor looks up in ModeNames to get the kind and the
// mode.
KOV_COMMAND_WITH_TEXT(KOVDrwFeatureDimCmd, "DrwFeatDim", "DrwFeatDimMulti", "DrwFeatDimChain", "DrwFeatDimCumul",
                      "DrwFeatDimStack", "DrwFeatDimLengthDist", "DrwFeatDimAngle", "DrwFeatDimRadius",
                      "DrwFeatDimDiameter", "DrwFeatDimCurvLength");

KOVPathElementAgent* KOVDrwFeatureDimCmd::CreateSelectionAgent()
{
    using enum AgentBehavior;
    return new KOVPathElementAgent("KOVFeatDimSelectionAgent", nullptr, Hover | MultiPick | NoUndo);
}

KOVResult KOVDrwFeatureDimCmd::GetFeatureOfDrawItem(const KOVIDrawItem_var& item, KOVISpecObject_var& feature,
                                                    KOVIProduct_var& product)
{
    // The feature must come in empty, so callers declare a new one for each item.
    if (!item || feature)
        return E_FAIL;
    KOVResult result = E_FAIL;
    if (const KOVIDimVisualization_var generating = item->GetFeature()) {
        feature = generating;
        result = feature ? S_OK : E_FAIL;
    }
    product = item->GetProduct();
    // Without a generating feature, the product itself serves as the feature, provided that it has
    // both interfaces. The product is handed out even when this fails.
    if (!feature && KOVIDimVisualization_var(product) && KOVISpecObject_var(product)) {
        feature = product;
        result = S_OK;
    }
    return result;
}

bool KOVDrwFeatureDimCmd::IsStored(const KOVISpecObject_var& feature) const
{
    return std::ranges::find(_features, feature) != _features.end();
}

// True when at least one candidate leads to a feature that is not stored yet. The refused
// candidates are removed from the agent's list on the way.
bool KOVDrwFeatureDimCmd::FilterSelection(KOVDialogAgent* agent, void*)
{
    KOVSO* candidates = agent && _selectionAgent ? _selectionAgent->GetListOfValues() : nullptr;
    if (!candidates)
        return false;
    bool found = false;
    std::vector<KOVISpecObject_var> kept;
    for (const KOVSO::Path& path : candidates->GetElements()) {
        const KOVIDrawItem_var item = path->FindElement<KOVIDrawItem>();
        if (!item) {
            // What is no drawing item stays in the list just when it is a dimension and a feature
            // is already stored. It does not count as found.
            if (!path->FindElement<KOVIDrwDimDimension>() || _features.empty())
                candidates->RemoveElement(path.Get());
            continue;
        }
        // An item that belongs to no view passes this test.
        const KOVIDrwEltInView_var inView = item;
        if (_selectionView && inView && inView->GetView() != _selectionView) {
            candidates->RemoveElement(path.Get());
            continue;
        }
        KOVISpecObject_var feature;
        KOVIProduct_var product;
        GetFeatureOfDrawItem(item, feature, product);
        if (!feature || IsStored(feature)) {
            candidates->RemoveElement(path.Get());
            continue;
        }
        found = true;
        // Several items may come from one new feature, and the first stands for it: items of
        // features A, A, B leave one of A and one of B.
        if (std::ranges::find(kept, feature) != kept.end())
            candidates->RemoveElement(path.Get());
        else
            kept.push_back(feature);
    }
    return found;
}

void KOVDrwFeatureDimCmd::StoreSelection(KOVSO* selection, KOVMathPoint2D point, bool tracked)
{
    if (!selection)
        return;
    for (const KOVSO::Path& path : selection->GetElements()) {
        const KOVIDrawItem_var item = path->FindElement<KOVIDrawItem>();
        if (!item)
            continue;
        // Set once, before the position is stored, because the conversion from sheet to view needs
        // it.
        if (!_selectionView) {
            if (const KOVIDrwEltInView_var inView = item)
                _selectionView = inView->GetView();
        }
        KOVISpecObject_var feature;
        KOVIProduct_var product;
        // A pre-selection is not filtered as a whole: two of its elements may come from one feature.
        if (Succeeded(GetFeatureOfDrawItem(item, feature, product)) && feature && product && !IsStored(feature)) {
            _features.push_back(feature);
            _products.push_back(product);
            StorePosition(KOVDrwCoordConverter(_selectionView).SheetToView(point), item, tracked);
        }
    }
}

void KOVDrwFeatureDimCmd::StorePosition(KOVMathPoint2D point, const KOVIDrawItem_var& item, bool tracked)
{
    // Without a tracked pointer the given point means nothing: the start of the item's curve
    // replaces it, or the origin when the item has no curve.
    if (!tracked) {
        const PUXCurve2D_var curve = item;
        point = curve ? curve->GetCurve().StartPoint() : KOVMathPoint2D{0, 0};
    }
    // Two numbers for each feature: feature i has its x at 2 * i and its y at 2 * i + 1.
    _positions.push_back(point.x);
    _positions.push_back(point.y);
}
