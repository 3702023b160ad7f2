/*
 * Turns stored picks into analysers and hands them to the proposal list. Action_IncrementNbSel
 * stores the pick, resets the agents and passes the earlier feature count to AnalyseNewFeatures,
 * which makes one analyser for a feature in Multi mode and one for two features otherwise.
 * _features, _products and _positions run in parallel, with two positions to a feature, so what is
 * added to or dropped from one must be matched in the others.
 */
#include "KOVDrwDlgTree.h"
#include "KOVFeatureDimCmdExt.h"
#include "commands/DimensionAgents.h"
#include "drawing/EditorToolbox.h"
#include "drawing/FeatureAnalysis.h"
#include "drawing/Model.h"
#include "system/Check.h"

namespace {

using SystemMode = KOVFeatureDimCmdExt::SystemMode;

/// The analyser's constraint for each kind of the command, one by one and in pairs.
struct ConstraintRow
{
    KOVFeatureDimCmdExt::DimensionKind kind;
    int multi;
    int pairs;
};

// The mode matters for two kinds: LengthsAndDistances becomes LengthsAndDistancesAlone in Multi
// and keeps the distances between two features otherwise, and CurvilinearLengths widens to
// AllKinds for pairs. Radii and Diameters share one constraint.
constexpr ConstraintRow Constraints[] = {
    {KOVFeatureDimCmdExt::AllKinds, KOVDftAnalyserForDim::AllKinds, KOVDftAnalyserForDim::AllKinds},
    {KOVFeatureDimCmdExt::LengthsAndDistances, KOVDftAnalyserForDim::LengthsAndDistancesAlone,
     KOVDftAnalyserForDim::LengthsAndDistances},
    {KOVFeatureDimCmdExt::Angles, KOVDftAnalyserForDim::Angles, KOVDftAnalyserForDim::Angles},
    {KOVFeatureDimCmdExt::Radii, KOVDftAnalyserForDim::RadiiAndDiameters, KOVDftAnalyserForDim::RadiiAndDiameters},
    {KOVFeatureDimCmdExt::Diameters, KOVDftAnalyserForDim::RadiiAndDiameters, KOVDftAnalyserForDim::RadiiAndDiameters},
    {KOVFeatureDimCmdExt::CurvilinearLengths, KOVDftAnalyserForDim::LengthsAndDistancesAlone,
     KOVDftAnalyserForDim::AllKinds},
};

// Feature 1 reads the numbers 2 and 3, and so needs at least four in the list. A feature without
// both numbers gets a default point.
KOVMathPoint2D PositionAt(const std::vector<double>& positions, std::size_t feature)
{
    return 2 * feature + 1 < positions.size() ? KOVMathPoint2D{positions[2 * feature], positions[2 * feature + 1]}
                                              : KOVMathPoint2D{};
}

} // namespace

int KOVFeatureDimCmdExt::GetConstraint() const
{
    const auto* row = std::ranges::find(Constraints, _kind, &ConstraintRow::kind);
    if (row == std::end(Constraints))
        return KOVDftAnalyserForDim::AllKinds;
    // Cumulated and Stacked use the column for pairs, as Chained does.
    return _systemMode == SystemMode::Multi ? row->multi : row->pairs;
}

KOVResult KOVFeatureDimCmdExt::CreateStoreAnalyser(const KOVISpecObject_var& container, const KOVIProduct_var& product,
                                                   KOVISpecObject* feature1, KOVMathPoint2D position1,
                                                   const KOVUnicodeString& name1, KOVISpecObject* feature2,
                                                   KOVMathPoint2D position2, const KOVUnicodeString& name2)
{
    // The caller adds the feature to the three lists first. The second feature may be null, which
    // means a single analysis.
    if (!feature1 || _positions.size() != 2 * _features.size() || _features.size() != _products.size())
        return E_INVALIDARG;
    auto analyser = std::make_unique<KOVDftAnalyserForDim>(_selectionView, GetConstraint(), container, product,
                                                           feature1, position1, nullptr, feature2, position2);
    if (!_tree || Failed(_tree->AddAnalyser(analyser.get(), name1, name2)))
        return E_FAIL;
    // The list owns the analyser once it has accepted it, so it is released here to avoid a second
    // deletion. After a refusal the unique_ptr still deletes it.
    analyser.release();
    return S_OK;
}

// Takes the first identifier, and leaves the name as it was when there is none.
void KOVFeatureDimCmdExt::GetProductName(const KOVIProduct_var& product, KOVUnicodeString& name) const
{
    if (const KOVINavigateObject_var navigate = product) {
        const std::vector<KOVUnicodeString> names = navigate->GetIdentificators();
        if (!names.empty())
            name = names.front();
    }
}

// Selects the items that the view generated from the product, not just the one that was picked.
// Without a generated result the list is empty.
void KOVFeatureDimCmdExt::HighlightProduct(const KOVIProduct_var& product)
{
    if (!product)
        return;
    KOVListValKOVBaseUnknown_var items;
    if (const KOVIDrwResult_var result = _selectionView) {
        if (const KOVIHlrView_var generated = result->GetResult()) {
            for (const KOVIDrawItem_var& item : generated->GetDrawItems(product)) {
                if (item)
                    items.Append(item);
            }
        }
    }
    KOVSktEditorToolbox::PutElemsInSO(items);
}

bool KOVFeatureDimCmdExt::Action_IncrementNbSel(void*)
{
    if (!KOV_CHECK_POINTER(_selectionAgent && _indicationAgent && _lineUpAgent))
        return false;
    // Tells AnalyseNewFeatures where the features of this pick begin.
    const std::size_t before = _features.size();
    // Comes before the resets, which make the agents ready for the next pick, and before the view
    // is passed on, as the first pick is what sets the view.
    StoreSelection(_selectionAgent->GetListOfValues(), _trackedPoint, _tracked);
    _lineUpAgent->SetView(_selectionView);
    _selectionAgent->InitializeAcquisition();
    _indicationAgent->InitializeAcquisition();
    RefreshSDOAgents();

    if (_positions.size() != 2 * _features.size() || _features.size() != _products.size())
        return false;
    AnalyseNewFeatures(before);
    // A failed analysis may have dropped features again, even the first one, so the palette is
    // refreshed a second time.
    RefreshSDOAgents();
    return false;
}

void KOVFeatureDimCmdExt::AnalyseNewFeatures(std::size_t first)
{
    const KOVISpecObject_var view = _selectionView;
    const KOVISpecObject_var container = view ? view->GetContainer() : nullptr;
    const bool multi = _systemMode == SystemMode::Multi;

    if (!_tracked) {
        // A selection made before the command: every feature that it holds is new.
        for (const KOVIProduct_var& product : _products)
            HighlightProduct(product);
        const std::size_t n = _features.size();
        if (multi) {
            // Goes backwards so that an erased entry does not shift those still to come: when
            // feature 1 of three fails, positions 2 and 3 go, and feature 0 stays in its place.
            for (std::size_t i = n; i-- > 0;) {
                KOVUnicodeString name;
                GetProductName(_products[i], name);
                if (Failed(CreateStoreAnalyser(container, _products[i], _features[i].Get(), PositionAt(_positions, i),
                                               name, nullptr, {}, {}))) {
                    _features.erase(_features.begin() + i);
                    _products.erase(_products.begin() + i);
                    _positions.erase(_positions.begin() + 2 * i, _positions.begin() + 2 * i + 2);
                }
            }
        } else if (n == 2) {
            // Pairs need exactly two features here. A single one stays stored without an analysis,
            // and the next pick forms a pair with it.
            KOVUnicodeString name1, name2;
            GetProductName(_products[0], name1);
            GetProductName(_products[1], name2);
            if (Failed(CreateStoreAnalyser(container, _products[1], _features[0].Get(), PositionAt(_positions, 0),
                                           name1, _features[1].Get(), PositionAt(_positions, 1), name2))) {
                _features.clear();
                _products.clear();
                _positions.clear();
            }
        }
        return;
    }

    // A pick that stored several features counts as one pick for each of them, in turn.
    std::vector<KOVISpecObject_var> features(_features.begin() + first, _features.end());
    std::vector<KOVIProduct_var> products(_products.begin() + first, _products.end());
    std::vector<double> positions(_positions.begin() + 2 * first, _positions.end());
    // The lists go back to their state before the pick, and the copies are added one by one, so
    // that n below counts as if the features had been picked singly.
    _features.resize(first);
    _products.resize(first);
    _positions.resize(2 * first);
    for (std::size_t i = 0; i < features.size(); ++i) {
        _features.push_back(features[i]);
        _products.push_back(products[i]);
        _positions.insert(_positions.end(), {positions[2 * i], positions[2 * i + 1]});

        const KOVIProduct_var& product = _products.back();
        HighlightProduct(product);
        const std::size_t n = _features.size();
        // The first feature of a pair waits for the second.
        if (!multi && n < 2)
            continue;
        KOVUnicodeString name1, name2;
        // Each new feature is paired with the one before it: A, B, C give A with B, then B with C.
        GetProductName(multi ? product : _products[n - 2], name1);
        if (!multi)
            GetProductName(product, name2);
        const KOVResult result =
            multi ? CreateStoreAnalyser(container, product, _features[n - 1].Get(), PositionAt(_positions, n - 1),
                                        name1, nullptr, {}, {})
                  : CreateStoreAnalyser(container, product, _features[n - 2].Get(), PositionAt(_positions, n - 2),
                                        name1, _features[n - 1].Get(), PositionAt(_positions, n - 1), name2);
        if (Succeeded(result))
            continue;
        // A refused pair takes both its features along: when A with B fails, nothing is left, and
        // the next pick begins a new pair.
        const std::size_t dropped = multi ? 1 : 2;
        _features.resize(n - dropped);
        _products.resize(n - dropped);
        _positions.resize(2 * (n - dropped));
    }
}
