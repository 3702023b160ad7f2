/*
 * Offers the dimensions that a generated drawing declares for one feature or a pair, and creates
 * the one chosen. Proposals() does the filtering for both public calls: GetAvailableDimension
 * lists what it finds, and CreateDimension takes a number in that same list. The list is worked
 * out afresh each time, so a number holds only while the declarations, the features and the
 * constraint stay the same.
 */
#include "drawing/DimensionServices.h"
#include "drawing/FeatureAnalysis.h"
#include "generated/Assembly.h"
#include "model/Drawing.h"
#include "model/View.h"
#include "system/Error.h"

namespace {

// Decides whether a type falls under the constraint; an unknown constraint admits nothing.
bool Admits(int constraint, KOVDrwDimType type)
{
    using enum KOVDrwDimType;
    switch (constraint) {
    case KOVDftAnalyserForDim::AllKinds:
        return true;
    case KOVDftAnalyserForDim::LengthsAndDistances:
    case KOVDftAnalyserForDim::LengthsAndDistancesAlone:
        return type == Distance || type == DistanceOffset || type == DistanceMin || type == Length ||
               type == CurvilinearLength || type == CircularLength;
    case KOVDftAnalyserForDim::Angles:
        return type == Angle || type == AngleWithDirection;
    case KOVDftAnalyserForDim::RadiiAndDiameters:
        // The range test relies on the order of the enumeration: every type declared from
        // RadiusCenter to DiameterCone is admitted.
        return (type >= RadiusCenter && type <= DiameterCone) || type == Fillet;
    default:
        return false;
    }
}

} // namespace

KOVDftAnalyserForDim::KOVDftAnalyserForDim(const KOVIView_var& view, int constraint,
                                           const KOVISpecObject_var& container, const KOVIProduct_var& product,
                                           KOVISpecObject* feature1, KOVMathPoint2D position1, KOVISpecObject*,
                                           KOVISpecObject* feature2, KOVMathPoint2D position2)
    : _view(view), _constraint(constraint), _container(container), _product(product), _feature1(feature1),
      _feature2(feature2), _position1(position1), _position2(position2)
{}

KOVDftAnalyserForDim::~KOVDftAnalyserForDim() = default;

// Empty without a first feature or when the view is not a host::View with a drawing. The result
// points at the declarations and copies none, so it must not outlive them.
std::vector<const KOVDrwGeneration::ProposalDeclaration*> KOVDftAnalyserForDim::Proposals() const
{
    const auto* view = dynamic_cast<const host::View*>(_view.Get());
    host::Drawing* drawing = view && _feature1 ? view->GetDrawing() : nullptr;
    if (!drawing)
        return {};

    const KOVBaseUnknown_var first = _feature1;
    const KOVBaseUnknown_var second = _feature2;
    std::vector<const KOVDrwGeneration::ProposalDeclaration*> found;
    for (const host::DeclaredProposal& proposal : host::ProposalsOf(*drawing)) {
        // A pair matches in either order: features A and B find a proposal declared for B and A.
        // With one feature, only proposals without a partner match.
        const bool ofThese = second ? (proposal.feature == first && proposal.partner == second) ||
                                          (proposal.feature == second && proposal.partner == first)
                                    : proposal.feature == first && !proposal.partner;
        if (ofThese && Admits(_constraint, proposal.declaration.type))
            found.push_back(&proposal.declaration);
    }
    return found;
}

KOVResult KOVDftAnalyserForDim::GetAvailableDimension(KOVList<int>& types, KOVList<KOVUnicodeString>& names) const
{
    types.RemoveAll();
    names.RemoveAll();
    for (const KOVDrwGeneration::ProposalDeclaration* proposal : Proposals()) {
        types.Append(static_cast<int>(proposal->type));
        names.Append(proposal->name);
    }
    // Nothing found is reported as a failure, with both lists left empty.
    return types.IsEmpty() ? E_FAIL : S_OK;
}

KOVResult KOVDftAnalyserForDim::CreateDimension(int proposal, KOVIDrwDimDimension_var& dimension) const
{
    const std::vector<const KOVDrwGeneration::ProposalDeclaration*> proposals = Proposals();
    // Proposals are numbered from 1: with three found, 1 to 3 are accepted, and 3 reads index 2.
    if (proposal < 1 || proposal > std::ssize(proposals))
        return E_FAIL;
    const KOVDrwGeneration::ProposalDeclaration& declared = *proposals[proposal - 1];

    KOVDimensionDefinition definition;
    definition.type = declared.type;
    for (const KOVAnnSelection& pick : declared.picks)
        definition.selections.push_back(&pick);
    // A declared position wins; otherwise the dimension goes where the first feature was picked.
    definition.position = declared.position.value_or(_position1);
    definition.measuringMode = declared.measuringMode;
    definition.representation = declared.representation;

    const KOVIAnnFactory_var factory = declared.picks.front().GetView();
    if (!factory)
        return E_FAIL;
    dimension = factory->CreateDimension(definition);
    // A factory that returns nothing leads to an exception, not a result code: the last recorded
    // error if there is one, or else the general message that the dimension is impossible.
    if (!dimension) {
        if (const std::unique_ptr<KOVError> error = KOVError::KOVGetLastError())
            throw KOVError(*error);
        KOVDrwError("Error_DimImpossible", "Dimension").Throw();
    }
    // The optional last step of the declaration needs the finished dimension, so it runs after
    // creation has succeeded.
    if (declared.finish)
        declared.finish(dimension);
    return S_OK;
}
