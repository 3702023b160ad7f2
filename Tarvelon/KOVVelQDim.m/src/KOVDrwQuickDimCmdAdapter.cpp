/*
 * Supplies the drafting side of the quick dimension command: the shared command calls these
 * overrides for its agents, styles and settings, and for the dimensions themselves.
 * DimensionFactory clears the helper geometry of the previous proposal, gathers the selections,
 * draws a support line where an edge type needs one, and passes a definition to CreateDimension.
 * In a system mode the first dimension founds a system that is kept in _system, and later calls
 * add to that system instead of asking the factory for a separate dimension.
 */
#include "KOVDrwQuickDimCmdAdapter.h"

#include "KOVDimPartialCurveAgentExt.h"
#include "KOVDrwDimAgent.h"
#include "KOVVelUtilities.m/src/KOVDrwIntersectionToolbox.h"
#include "KOVVelUtilities.m/src/KOVVelMessages.h"
#include "commands/DimensionAgents.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Generated.h"
#include "drawing/Sketch.h"
#include "drawing/SketchEditor.h"
#include "system/Check.h"
#include "system/Settings.h"

namespace {

// Any mode other than Cumulated and Stacked comes out as Chained, Independent included, so the
// caller tests IsSystemMode first.
KOVDimSystemType GetSystemType(KOVDrwDimMode mode)
{
    if (mode == KOVDrwDimMode::Cumulated)
        return KOVDimSystemType::Cumulated;
    return mode == KOVDrwDimMode::Stacked ? KOVDimSystemType::Stacked : KOVDimSystemType::Chained;
}

} // namespace

KOVDrwQuickDimCmdAdapter::KOVDrwQuickDimCmdAdapter(const KOVDrwDimMode* mode)
    : KOVQuickDimCmdExtNew("KOVDrwQuickDimCmdImpl", mode, KOVCommandMode::Exclusive)
{
    _sketcherMode = true;
    _snap = true;
    _snapValue = true;
}

KOVString KOVDrwQuickDimCmdAdapter::GetRepositoryName()
{
    return KOVDraftingOptions;
}

KOVHux3PtsAmbiguityAgent* KOVDrwQuickDimCmdAdapter::Create3PtsAmbiguityAgent()
{
    return new KOVHux3PtsAmbiguityAgent("_lineUpAgent");
}

// Fails when the point already exists, so a limit made earlier is not replaced by a second one. Of
// the two positions that the agent gives, the one on the curve is used, so that the new point lies
// on the path.
KOVResult KOVDrwQuickDimCmdAdapter::CreatePointOnCurve(KOVBaseUnknown_var& point)
{
    if (point || !_partialCurveAgent)
        return E_FAIL;
    KOVMathPoint chosen;
    KOVMathPoint onCurve;
    _partialCurveAgent->GetPoint(chosen, onCurve);
    point = KOVDrwIntersectionToolbox::CreatePointOnCurve(_view, {onCurve.x, onCurve.y},
                                                          _partialCurveAgent->GetPath().Get());
    return point ? S_OK : E_FAIL;
}

// A second pick ends the partial length even while _partialCurve stays set, because exactly one
// selection is required. GetMeasuredSelections then leaves the limits out.
bool KOVDrwQuickDimCmdAdapter::IsPartialLength() const
{
    const bool isLength = _dimType == KOVDrwDimType::Length || IsCurvilinearType();
    return isLength && _nbSel == 1 && _partialCurve && IsPartialCurveComplete();
}

// Supports come first and limits last. The pointers to the limits lead into this command's own
// members, so the result must be used before those limits are reset.
std::vector<KOVAnn3D2DSelection*> KOVDrwQuickDimCmdAdapter::GetMeasuredSelections()
{
    std::vector<KOVAnn3D2DSelection*> selections{GetFirstSupport(), GetSecondSupport()};
    std::erase(selections, nullptr);
    if (!IsPartialLength())
        return selections;

    for (std::optional<KOVAnn3D2DSelection>* limit : {&_partialPoint1, &_partialPoint2}) {
        if (*limit) {
            (*limit)->FormatReliantData(MeasuringMode::OnElement);
            selections.push_back(&**limit);
        }
    }
    return selections;
}

KOVIDrwDimDimension_var KOVDrwQuickDimCmdAdapter::DimensionFactory(const Position& position, KOVDrwDimType type)
{
    const KOVIAnnFactory_var factory = _view;
    if (!KOV_CHECK_HANDLE(factory))
        return {};

    // This has to come before CreateLine below: clearing afterwards would delete the very line
    // that the new dimension is about to measure.
    DeleteProposalGeometry();
    // A first limit that waits for the second stays, whatever is chosen meanwhile.
    if (!IsPartialLength() && !(_partialCurve && _partialPoint1)) {
        DeleteGeometry(_curvePoint1);
        DeleteGeometry(_curvePoint2);
    }

    std::vector<KOVAnn3D2DSelection*> selections = GetMeasuredSelections();
    // Declared outside the block because selections keeps its address until CreateDimension has
    // returned.
    std::optional<KOVAnn3D2DSelection> edge;
    const bool isEdge = type == KOVDrwDimType::RadiusEdge || type == KOVDrwDimType::DiameterEdge;
    if (isEdge && _nbSel == 2 && _selectionEngine->IsDiameterFromIntersPoint()) {
        if (Failed(CreateLine()))
            return {};
        // The two picked points give way to the line between them, so the factory receives one
        // selection instead of two.
        selections = {&edge.emplace(_view, _supportLine)};
    }
    if (selections.empty())
        return {};

    // One isolated selection with a draw item is enough to make the whole dimension
    // non-associative, and _force2D does so whatever was picked.
    const bool associative = !_force2D && std::none_of(selections.begin(), selections.end(), [](const auto* selection) {
        return selection->GetDrawItem() && selection->GetType() == KOVAnnType::Isolated;
    });

    // The caller reports the missing dimension.
    KOVIDrwDimDimension_var dimension;
    // When association is required but cannot be had, the throw leaves the guarded block before
    // anything is created, and the empty handle is returned.
    KOVGuarded([&] {
        if (!associative && _3DAssocMode == AssocMode::Required)
            KOVDrwError("NonAssocDimensionNotAllowed", KOVVelErrorCatalog).Throw();
        dimension = CreateDimension(*factory, {.type = type,
                                               .selections = {selections.begin(), selections.end()},
                                               .position = position,
                                               .measuringMode = _measuringMode,
                                               .representation = _curvilinearRep,
                                               .direction = _direction.get(),
                                               .associative = associative,
                                               .cumulated = _dimMode == KOVDrwDimMode::Cumulated});
    });
    return dimension;
}

KOVIDrwDimDimension_var KOVDrwQuickDimCmdAdapter::CreateDimension(KOVIAnnFactory& factory,
                                                                  const KOVDimensionDefinition& definition)
{
    // An existing system takes over: only the last selection is handed on, and the type and
    // position in the definition play no part.
    if (const KOVIDrwDimSystemMdl_var system = _system)
        return system->AddDimension(*definition.selections.back(), _complementarySector, definition.associative);

    const KOVIDrwDimDimension_var dimension = factory.CreateDimension(definition);
    if (dimension && IsSystemMode(_dimMode)) {
        // Reached while there is no system yet. With Stacked, a first proposal on A and B founds
        // the system; a later one whose last selection is C leaves by the branch above and adds C
        // to it.
        _system = factory.CreateDimensionSystem(dimension, {GetSystemType(_dimMode)});
        if (const KOVIDrwDimSystemMdl_var system = _system)
            system->BeginMove();
    }
    return dimension;
}

// Joins the two picked points by the line that an edge dimension measures. The edition object
// stays open until the function returns, so it spans the creation and the changes to the line.
// Supports that are not points give E_FAIL before anything is drawn.
KOVResult KOVDrwQuickDimCmdAdapter::CreateLine()
{
    if (!KOV_CHECK_HANDLE(KOVISketchEditor_var(_view)))
        return E_UNEXPECTED;
    const KOVSketchEdition edition(_view);
    if (!KOV_CHECK_POINTER(GetFirstSupport()) || !KOV_CHECK_POINTER(GetSecondSupport()))
        return E_FAIL;

    _supportLineStart = GetFirstSupport()->GetGeometry();
    _supportLineEnd = GetSecondSupport()->GetGeometry();
    const PUXPoint2D_var start = _supportLineStart;
    const PUXPoint2D_var end = _supportLineEnd;
    const KOVI2DWFFactory_var factory = _view;
    if (!KOV_CHECK_HANDLE(start) || !KOV_CHECK_HANDLE(end) || !KOV_CHECK_HANDLE(factory))
        return E_FAIL;

    _supportLine = factory->CreateLine(start->GetPoint(), end->GetPoint());
    const KOVI2DProperties_var properties = _supportLine;
    if (!properties)
        return E_FAIL;
    // As hidden construction geometry the line supports the dimension without showing in the
    // drawing. DeleteProposalGeometry removes it when the proposal is replaced or discarded.
    properties->SetKind(KOVI2DProperties::Kind::Construction);
    KOVDftVisPropertiesToolbox::SetShowMode(_supportLine, false);
    return S_OK;
}

KOVDimAgentExt* KOVDrwQuickDimCmdAdapter::ManipAgent_Create(const KOVIDrwDimDimension_var& dimension, ManipStyle style)
{
    using Context = KOVDimAgentExt::ManipulationContext;
    return new KOVDrwDimAgent(nullptr, dimension, style, _system ? Context::CreationInSystem : Context::Creation);
}

KOVDimAgentExt* KOVDrwQuickDimCmdAdapter::ManipAgentSystem_Create(const KOVIDrwDimSystem_var& system)
{
    return new KOVDrwDimAgent(nullptr, system, ManipStyle::None, KOVDimAgentExt::ManipulationContext::CreationInSystem);
}

void KOVDrwQuickDimCmdAdapter::RebuildDimension(const KOVIDrwDimDimension_var& dimension)
{
    if (const KOVISpecObject_var feature = dimension)
        feature->Update();
}

void KOVDrwQuickDimCmdAdapter::DestroyDimension(const KOVIDrwDimDimension_var& dimension)
{
    KOVDftModelToolbox::DeleteSpec(dimension);
}

void KOVDrwQuickDimCmdAdapter::PutElemIntoCSO(KOVBaseUnknown* element)
{
    KOVSktEditorToolbox::PutElemInSO(element);
}

void KOVDrwQuickDimCmdAdapter::Virtual_ManipAgentStyle(ManipStyle& style)
{
    style |= ManipStyle::PartialLengths | ManipStyle::UserDirection | ManipStyle::IntersectionSwitch;
}

void KOVDrwQuickDimCmdAdapter::Virtual_SelEngineStyle(KOVSelectionEngineMode& mode)
{
    using enum KOVSelectionEngineMode;
    mode |= Points | Lines | Circles | Ellipses | OtherCurves | PathObjects | Generated;
}

// Returns a reference to the remembered variable itself, so writing through it changes what a
// later command starts with. Cumulated and stacked dimensions have a variable each, and the other
// modes share the third.
KOVDrwDimMeasuringMode& KOVDrwQuickDimCmdAdapter::GetLastMeasuringMode() const
{
    if (_dimMode == KOVDrwDimMode::Cumulated)
        return Default_LastCUMSelectedSwitch;
    return _dimMode == KOVDrwDimMode::Stacked ? Default_LastSTASelectedSwitch : Default_LastSelectedSwitch;
}

void KOVDrwQuickDimCmdAdapter::Virtual_InitMeasuringMode(MeasuringMode& active, MeasuringMode& inEffect)
{
    active = GetLastMeasuringMode();
    // Projected may be shown as the active choice, but measuring then starts on the element. A
    // remembered Vertical, by contrast, is both shown and in effect.
    inEffect = active == MeasuringMode::Projected ? MeasuringMode::OnElement : active;
}
