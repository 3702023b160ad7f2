/*
 * Works out which kinds of constraint suit the picked elements, announces the first allowed one as
 * the favourite, and creates, replaces or deletes the proposal. When the picks are all sketched,
 * the view's analysis lists the kinds; otherwise the kinds come from the hybrid proposal itself,
 * and its first kind from the dimensioning expert or, for three elements, Symmetry. Creation goes
 * through CreateConstraint, which also reads the stored pick points, so these must be set
 * beforehand. CandidateTypes questions the current proposal first, so the favourite should be
 * updated after the proposal changes.
 */
#include "KOVDrwGeomCstCmd.h"

#include "drawing/AnnSelection.h"
#include "drawing/DimensionCreation.h"
#include "drawing/Model.h"
#include "drawing/Sketch.h"
#include "drawing/SketchEditor.h"
#include "system/Catalog.h"
#include "system/Check.h"
#include "system/Error.h"

#include <algorithm>

namespace KOVGeomCst {

namespace {

// The order here has no effect on the favourite, which follows the order of the candidate list.
// Distance, Length, Angle and Radius are absent, so the favourite and the menu pass over them.
constexpr std::array acceptedTypes{KOVCstType::Fix,
                                   KOVCstType::Concentricity,
                                   KOVCstType::Parallelism,
                                   KOVCstType::On,
                                   KOVCstType::Tangency,
                                   KOVCstType::Symmetry,
                                   KOVCstType::Perpendicularity,
                                   KOVCstType::Midpoint,
                                   KOVCstType::Horizontal,
                                   KOVCstType::Vertical,
                                   KOVCstType::Equal};

constexpr const char* TypeKeyPrefix = "constraint_type_";

} // namespace

bool IsAllowedConstraintType(KOVCstType type)
{
    return std::ranges::find(acceptedTypes, type) != acceptedTypes.end();
}

KOVString TypeKey(KOVCstType type)
{
    // The key holds the numeric value of the enumerator, so a kind with code 5 gives
    // "constraint_type_5". Renumbering the enumeration would therefore change which message is
    // looked up.
    return TypeKeyPrefix + std::to_string(static_cast<int>(type));
}

KOVUnicodeString Message(const KOVString& key)
{
    return KOVMsgCatalog::BuildMessage(Catalog, key);
}

bool IsSketched(const KOVBaseUnknown_var& element)
{
    return KOVI2DWFGeometry_var(element).IsAlive();
}

KOVCstType TypeOf(const KOVBaseUnknown_var& constraint)
{
    if (const KOVI2DConstraint_var sketched = constraint)
        return sketched->GetCstType();
    if (const KOVI2DHybConstraint_var hybrid = constraint)
        return hybrid->GetCstType();
    return KOVCstType::Unknown;
}

} // namespace KOVGeomCst

using namespace KOVGeomCst;

namespace {

/// The constraint that stands for the dimension that dimensioning would propose.
KOVCstType ConstraintTypeOf(KOVDrwDimType type)
{
    using D = KOVDrwDimType;
    switch (type) {
    case D::Distance:
    case D::DistanceOffset:
    case D::DistanceMin:
        return KOVCstType::Distance;
    case D::Length:
        return KOVCstType::Length;
    case D::Angle:
        return KOVCstType::Angle;
    case D::RadiusCenter:
    case D::DiameterCenter:
    case D::Fillet:
        return KOVCstType::Radius;
    default:
        return KOVCstType::Unknown;
    }
}

} // namespace

std::vector<KOVCstType> KOVDrwGeomCstCmd::CandidateTypes() const
{
    // A hybrid proposal answers for itself, whatever the picks are. Without one, a generated pick
    // gives an empty list, because the analysis is asked about sketched elements only.
    if (const KOVI2DHybConstraint_var hybrid = _proposal)
        return hybrid->GetPossibleTypes();
    const KOVI2DConstraintAnalysis_var analysis = _view;
    if (!analysis || !IsSketched(_first) || (_second && !IsSketched(_second)))
        return {};
    return analysis->GetPossibleTypes(_first, _second, nullptr);
}

void KOVDrwGeomCstCmd::UpdateFavoriteConstraint()
{
    // A pick that allows nothing must not keep the favourite of the one before: the click would make nothing.
    _favorite = KOVCstType::Unknown;
    // The first allowed kind wins: Distance, Parallelism, Perpendicularity gives Parallelism,
    // since Distance is not accepted.
    for (const KOVCstType type : CandidateTypes()) {
        if (IsAllowedConstraintType(type)) {
            _favorite = type;
            break;
        }
    }
    if (!_visuAgent)
        return;
    if (_favorite == KOVCstType::Unknown) {
        _visuAgent->modeText = "";
        _visuAgent->constraintText = Message("NO_CST");
    } else {
        _visuAgent->constraintText = Message(TypeKey(_favorite));
        _visuAgent->modeText = Message(_creates ? "CREATE" : "APPLY");
    }
    _visuAgent->OnModify();
}

void KOVDrwGeomCstCmd::OnSettingsModified()
{
    _creates = KOVReadSetting(KOVDraftingOptions, "CstCreation", 0) != 0;
    // With no favourite the mode text stays blank, as UpdateFavoriteConstraint left it, so
    // "CREATE" or "APPLY" doesn't appear beside the "NO_CST" message.
    if (_favorite != KOVCstType::Unknown && _visuAgent) {
        _visuAgent->modeText = Message(_creates ? "CREATE" : "APPLY");
        _visuAgent->OnModify();
    }
}

KOVBaseUnknown_var KOVDrwGeomCstCmd::ComputeConstraint(const KOVBaseUnknown_var& e1, const KOVBaseUnknown_var& e2,
                                                       const KOVBaseUnknown_var& e3)
{
    if (!KOV_CHECK_TEXT(_view, "NULL handler"))
        return nullptr;
    const auto sketchedOrAbsent = [](const KOVBaseUnknown_var& element) { return !element || IsSketched(element); };
    if (IsSketched(e1) && sketchedOrAbsent(e2) && sketchedOrAbsent(e3)) {
        const KOVI2DConstraintAnalysis_var analysis = _view;
        if (!KOV_CHECK_TEXT(analysis, "NULL handler"))
            return nullptr;
        // A kind may be possible and still yield no constraint, so the next allowed one is tried
        // until the factory returns something.
        for (const KOVCstType type : analysis->GetPossibleTypes(e1, e2, e3)) {
            if (!IsAllowedConstraintType(type))
                continue;
            if (KOVBaseUnknown_var constraint = CreateConstraint(e1, e2, e3, type))
                return constraint;
        }
        return nullptr;
    }
    // One attempt is made here, and the expert's kind is not held against the accepted ones: it
    // may be Distance or Radius. Once kept as the proposal, a hybrid constraint made this way
    // tells CandidateTypes which kinds it can take.
    if (!e3)
        return CreateConstraint(e1, e2, nullptr, ExpertConstraintType(e1, e2));
    return CreateConstraint(e1, e2, e3, KOVCstType::Symmetry);
}

KOVCstType KOVDrwGeomCstCmd::ExpertConstraintType(const KOVBaseUnknown_var& e1, const KOVBaseUnknown_var& e2) const
{
    const KOVAnn3D2DSelection first(_view, e1, {}, std::nullopt, KOVAnnInfo::Centre);
    std::optional<KOVAnn3D2DSelection> second;
    if (e2)
        second.emplace(_view, e2, KOVIProduct_var(), std::nullopt, KOVAnnInfo::Centre);
    // The expert receives pointers to both selections, so they are declared before it and outlive
    // it.
    KOVAnnDecisionExpert expert({&first, second ? &*second : nullptr});
    expert.SetMeasuringMode(KOVDrwDimMeasuringMode::OnElement, nullptr);
    KOVAnnDecisionExpert::TypeList list;
    try {
        list = expert.GetTypeList();
    } catch (const KOVError&) {
        // Geometry that dimensioning can't read proposes nothing.
    }
    const int favourite = list.proposed;
    // The proposed index counts from one: 2 reads types[1]. Zero, a negative index or one beyond
    // the list gives Unknown, and so does an empty list.
    if (favourite < 1 || favourite > static_cast<int>(list.types.size()))
        return KOVCstType::Unknown;
    return ConstraintTypeOf(list.types[static_cast<size_t>(favourite - 1)]);
}

KOVBaseUnknown_var KOVDrwGeomCstCmd::CreateConstraint(const KOVBaseUnknown_var& e1, const KOVBaseUnknown_var& e2,
                                                      const KOVBaseUnknown_var& e3, KOVCstType type)
{
    const KOVI2DConstraintFactory_var factory = _view;
    const KOVISketchEditor_var editor = _view;
    if (!KOV_CHECK_HANDLE(e1) || !KOV_CHECK_TEXT(factory, "NULL handler") || !KOV_CHECK_TEXT(editor, "NULL handler"))
        return nullptr;
    // The legs follow the order of the picks, and the first two carry the point where they were
    // picked, if there is one.
    std::vector<KOVCstLeg> legs{{e1, _firstPoint}};
    if (e2)
        legs.push_back({e2, _secondPoint});
    if (e3)
        legs.push_back({e3, std::nullopt});
    // The edition object lives until the function returns, so the factory call runs inside its
    // scope.
    const KOVSketchEdition edition(editor);
    return factory->CreateConstraint(type, legs);
}

void KOVDrwGeomCstCmd::ChangeConstraintType(KOVCstType type)
{
    if (!KOV_CHECK_TEXT(_view, "NULL handler"))
        return;
    std::vector<KOVCstType> types;
    const auto sketchedOrAbsent = [](const KOVBaseUnknown_var& element) { return !element || IsSketched(element); };
    if (IsSketched(_first) && sketchedOrAbsent(_second) && sketchedOrAbsent(_third)) {
        if (const KOVI2DConstraintAnalysis_var analysis = _view)
            types = analysis->GetPossibleTypes(_first, _second, _third);
    } else if (const KOVI2DHybConstraint_var hybrid = _proposal) {
        // The possible kinds must be read before DeleteProposal, because here the proposal is
        // their source.
        types = hybrid->GetPossibleTypes();
    } else {
        return;
    }
    // The kind is judged before anything is deleted, so a refused one leaves the present proposal
    // in place.
    if (!IsAllowedConstraintType(type) || std::ranges::find(types, type) == types.end())
        return;
    DeleteProposal();
    _proposal = CreateConstraint(_first, _second, _third, type);
}

void KOVDrwGeomCstCmd::DeleteProposal()
{
    // The constraint is removed from the model, then the handle is cleared, which makes a second
    // call harmless to the model.
    if (_proposal)
        KOVDftModelToolbox::DeleteSpec(_proposal);
    _proposal = nullptr;
}
