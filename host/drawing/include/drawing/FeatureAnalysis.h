#pragma once

#include "drawing/AnnSelection.h"
#include "drawing/DimensionCreation.h"
#include "drawing/Products.h"
#include "system/List.h"

#include <functional>

KOV_HANDLE(KOVIDimVisualization);
KOV_HANDLE(KOVISpecObject);

/// A 3D feature for which dimensions can be proposed.
class KOVIDimVisualization : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDimVisualization);
};

namespace KOVDrwGeneration {

/// A dimension that the analysis of a feature, or of a pair of features, would propose. Stands in for what a 3D
/// kernel would find.
struct ProposalDeclaration
{
    KOVUnicodeString product;
    KOVUnicodeString feature;
    /// Both empty for a proposal of the first feature alone.
    KOVUnicodeString otherProduct;
    KOVUnicodeString otherFeature;
    /// Empty for one that is named after its type.
    KOVUnicodeString name;
    KOVDrwDimType type = KOVDrwDimType::Distance;
    std::vector<KOVAnnSelection> picks;
    /// Where the line goes; without it, through the place where the first feature was picked.
    std::optional<KOVMathPoint2D> position;
    KOVDrwDimMeasuringMode measuringMode = KOVDrwDimMeasuringMode::OnElement;
    KOVDrwDimRepresentationMode representation = KOVDrwDimRepresentationMode::Linear;
    /// What is done to the dimension once it is made.
    std::function<void(const KOVIDrwDimDimension_var&)> finish;
};

/// False for a product or a feature without a name, or without picks.
bool DeclareProposal(const KOVIDrawing_var& drawing, ProposalDeclaration declaration);

} // namespace KOVDrwGeneration

/// Lists the dimensions proposed for one feature, or for a pair of them in either order, whose types the constraint
/// admits, in the order of their declaration; and makes them in the view.
class KOVDftAnalyserForDim
{
public:
    /// Which types of dimension are proposed.
    enum Constraint
    {
        AllKinds = 0,
        LengthsAndDistances = 2,
        LengthsAndDistancesAlone = 6,
        Angles = 7,
        RadiiAndDiameters = 13
    };

    /// Positions are in the view. The third feature is never used; without a second one, the first is analysed alone.
    KOVDftAnalyserForDim(const KOVIView_var& view, int constraint, const KOVISpecObject_var& container,
                         const KOVIProduct_var& product, KOVISpecObject* feature1, KOVMathPoint2D position1,
                         KOVISpecObject* feature3, KOVISpecObject* feature2, KOVMathPoint2D position2);
    virtual ~KOVDftAnalyserForDim();
    KOVDftAnalyserForDim(const KOVDftAnalyserForDim&) = delete;
    KOVDftAnalyserForDim& operator=(const KOVDftAnalyserForDim&) = delete;

    /// Fails when nothing is proposed. Names are empty for proposals that are named after their type.
    KOVResult GetAvailableDimension(KOVList<int>& types, KOVList<KOVUnicodeString>& names) const;
    /// Proposal k counts from 1. Raises the factory's error when it fails; fails for a k of no proposal.
    KOVResult CreateDimension(int proposal, KOVIDrwDimDimension_var& dimension) const;

    const KOVIView_var& GetView() const { return _view; }
    int GetConstraint() const { return _constraint; }
    const KOVISpecObject_var& GetContainer() const { return _container; }
    const KOVIProduct_var& GetProduct() const { return _product; }
    const KOVISpecObject_var& GetFeature1() const { return _feature1; }
    const KOVISpecObject_var& GetFeature2() const { return _feature2; }
    KOVMathPoint2D GetPosition1() const { return _position1; }
    KOVMathPoint2D GetPosition2() const { return _position2; }

private:
    std::vector<const KOVDrwGeneration::ProposalDeclaration*> Proposals() const;

    KOVIView_var _view;
    int _constraint;
    KOVISpecObject_var _container;
    KOVIProduct_var _product;
    KOVISpecObject_var _feature1;
    KOVISpecObject_var _feature2;
    KOVMathPoint2D _position1;
    KOVMathPoint2D _position2;
};
