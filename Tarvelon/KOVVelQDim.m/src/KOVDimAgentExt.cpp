/*
 * Prepares the handles for manipulating a dimension or a dimension system, and answers
 * notifications that ask for the agent's present values. The constructors store only the element,
 * style and context; Build then reads the view, settings and scale, and makes the skeleton,
 * preview and handles from them. Safe mode, entered for a dimension without a style, makes Build
 * return at once. The geometry helpers convert view points to the sheet, and the last methods
 * record an undo step, redraw and report the modification.
 */
#include "KOVDimAgentExt.h"

#include "KOVDimNotifications.h"
#include "KOVDimServices.h"
#include "KOVDimensionSkeleton.h"
#include "KOVDrwQDimMoveServices.h"
#include "drawing/EditorToolbox.h"
#include "drawing/OptionalFaces.h"
#include "drawing/TextProperties.h"
#include "system/Check.h"

// Creation inside a system sets both flags, plain creation only _creation, and any other context
// neither.
KOVDimAgentExt::KOVDimAgentExt(KOVBaseUnknown* element, KOVDimStyle style, ManipulationContext context)
    : KOV2DManipulatorAgent(element),
      _creation(context == ManipulationContext::Creation || context == ManipulationContext::CreationInSystem),
      _style(style), _creationInSystem(context == ManipulationContext::CreationInSystem)
{}

KOVDimAgentExt::KOVDimAgentExt(KOVPathElement*, const KOVIDrwDimDimension_var& dimension, KOVDimStyle style,
                               ManipulationContext context)
    : KOVDimAgentExt(dimension->GetImpl(), style, context)
{
    // For a single dimension, no style means safe mode: Build will make no handles.
    if (style == KOVDimStyle::None)
        ActivateSafeMode();
}

// Here a missing style becomes AnyDrag, so a system does not enter safe mode for want of one.
KOVDimAgentExt::KOVDimAgentExt(KOVPathElement* path, const KOVIDrwDimSystem_var& system, KOVDimStyle style,
                               ManipulationContext context)
    : KOVDimAgentExt(system->GetImpl(), style == KOVDimStyle::None ? KOVDimStyle::AnyDrag : style, context)
{
    SetName("SystemManipulatorAgent");
    // A clone is kept, so the agent does not depend on the caller's path; without a coordinate
    // space in it there is no plane path.
    if (path && KOV_CHECK_POINTER(path->FindElement<KOVICoordinateSpace>()))
        _planePath = path->Clone();
}

KOVDimAgentExt::~KOVDimAgentExt()
{
    // An owner may end it between a press and its release, or while its tuning panel is open, which then counts as
    // cancelled.
    SetMoving(false);
    AbandonTuning();
    KOVDimServices::NotifyDrawingStandard(KOVDftEditorToolbox::GetActiveWorkingForm());
}

void KOVDimAgentExt::Build()
{
    const KOVIDrwDimDimension_var dimension = GetBaseDimension(GetElement());
    const KOVIDrwEltInView_var placed = dimension;
    // From here on each early return leaves the preview and skeleton null, which is why
    // SendCommandSpecificObject tests both.
    if (_safeMode || !KOV_CHECK_HANDLE(placed))
        return;
    _view = placed->GetView();
    if (!KOV_CHECK_HANDLE(_view))
        return;
    _dimType = dimension->GetDimType();

    // Has to precede GetAnnotScale, which decides by _handleZoom.
    ReadSettings();
    const std::optional<double> scale = GetAnnotScale(dimension);
    if (!KOV_CHECK(scale))
        return;
    // Scaled in place, so Build counts on running once: at scale 2 an offset of 5 becomes 10, and
    // another run would make it 20.
    _handleOffset *= *scale;
    ReadCumulation(dimension);
    // Only a quick dimension command is asked for the mode; under any other father, or without an
    // answer, _dimMode keeps its value.
    if (const auto* mode = HasQuickDimFather() ? AskFather<KOVDrwDimMode, KOVDimAgentModifyModeNotif>() : nullptr)
        _dimMode = *mode;

    if (KOVViewer* viewer = GetViewer()) {
        viewer->AddCallback(this, KOVRepShortHelp::SHORTHELP_PREACTIVATED(), [this](KOVNotification* request, void*) {
            RepShortHelpCB(static_cast<KOVRepShortHelp&>(*request));
        });
    }
    if (KOVFrmLayout* layout = KOVFrmLayout::GetCurrentLayout())
        _publisher = layout->GetCallbackManager();
    _coordConverter.SetBaseView(_view);

    if (GetDimension()) {
        _skeleton = std::make_unique<KOVDimensionSkeleton>(dimension, _coordConverter);
        if (HasStyle(KOVDimStyle::Anchors))
            AskForAmbiguityDataUpdate();
        if (_skeleton->IsFunnelShapeAllowed())
            _skeleton->SetFunnelData(dimension);
        ReadShortHelpData();
    }
    // Made before DefineHandles because the cleanup after a failure assigns to the preview object.
    _preview = std::make_unique<PreviewCote>();
    if (Failed(DefineHandles()))
        CleanDimensionSkeleton();
}

void KOVDimAgentExt::ReadSettings()
{
    ReadSketcherMode(_sketcherMode);
    ReadSnap(_snap);
    ReadSnapOnGrid(_snapOnGrid);
    ReadSnapValue(_snapValue);
    ReadHandleZoom(_handleZoom);
    ReadHandleRefSize(_handleRefSize);
    ReadAutoSnapOption(_autoSnapOption);
    ReadAutoSnapRotationValue(_autoSnapRotationValue);
}

void KOVDimAgentExt::ReadCumulation(const KOVIDrwDimDimension_var& dimension)
{
    const KOVIDftDimCumulate_var cumulate = dimension;
    if (!cumulate)
        return;
    _cumulated = cumulate->IsCumulated();
    _cumulTextReference = KOVDrwPropertiesServices::GetCUMLTextReference() == KOVDimCumulTextReference::ExtensionLine;

    const KOVIDftElementInSystem_var member = dimension;
    // A cumulated value that sits on the extension line cannot be dragged on its own, unless the
    // dimension belongs to a system.
    if (_cumulated && _cumulTextReference && !(member && member->GetSystem()))
        _style &= ~KOVDimStyle::DragValue;
}

void KOVDimAgentExt::SetStyle(KOVDimStyle style)
{
    // None is ignored here and the present style stays; only the dimension constructor reads it as
    // a request for safe mode.
    if (style == KOVDimStyle::None)
        return;
    _style = style;
    RefreshHandles();
}

// The flag is not cleared here, so a later Build makes nothing; the manipulators that exist are
// deleted at once.
void KOVDimAgentExt::ActivateSafeMode()
{
    KOV_FAIL_CHECK("Dimension manipulator safe mode is activated.");
    _safeMode = true;
    // Without a subscription this may be the constructor, where the subclass does not exist yet.
    if (_dimModifCookie)
        RemoveDimensionModificationCB();
    DeleteAllManipulators();
}

// Needs an existing preview, which is emptied but kept, whereas the skeleton becomes null.
void KOVDimAgentExt::CleanDimensionSkeleton()
{
    DeleteAllManipulators();
    *_preview = {};
    _skeleton.reset();
}

// The type behind the returned pointer depends on the notification, so the sender has to cast it
// to what its own notification stands for. Notifications of other kinds go to the base class.
void* KOVDimAgentExt::SendCommandSpecificObject(const char* name, KOVNotification* notification)
{
    if (!KOVSysDynamicCast<KOVDimAgentManipulationNotif>(notification))
        return KOV2DManipulatorAgent::SendCommandSpecificObject(name, notification);

    // Each point leaves as a new array of two doubles that nothing here frees, so the receiver has
    // to delete[] it. The addresses of members in the table below must not be freed.
    const auto handOver = [](KOVMathPoint2D point) { return new double[2]{point.x, point.y}; };
    if (KOVSysDynamicCast<KOVDimAgentDimLineDragInSheetNotif>(notification))
        return handOver(_dimLineDragPosition);
    if (KOVSysDynamicCast<KOVDimAgentDimLineDragInViewNotif>(notification))
        return handOver(ConvertSheetToView(_dimLineDragPosition));

    const KOVRep* const rep = _preview ? _preview->dimension.rep.Get() : nullptr;
    KOVManipulator* const manipulator = rep ? KOVVisuHandle::FindCovering(rep->GetObject()) : nullptr;
    const std::pair<const char*, void*> answers[] = {
        {KOVDimAgentExtensionLineDragNotif::ClassName(), _skeleton ? _skeleton->GetLastModifiedLdr() : nullptr},
        {KOVDimAgentModifyMeasureModeNotif::ClassName(), &_measuringMode},
        {KOVDimAgentModifyModeNotif::ClassName(), &_dimMode},
        {KOVDimAgentModifyTypeNotif::ClassName(), &_dimType},
        {KOVDimAgentPartialCurveNotif::ClassName(), &_partialCurve},
        {KOVDimAgentModifyCurvilinearRepNotif::ClassName(), &_curvilinearRepMode},
        {KOVDimAgentAngleSectorNotif::ClassName(), &_angleSector},
        {KOVDimAgentRepManipulatorNotif::ClassName(), manipulator},
    };
    // The first matching class wins, even with a null answer; a class derived from another in the
    // table would have to come before it.
    for (const auto& [query, answer] : answers) {
        if (notification->IsAKindOf(query))
            return answer;
    }
    return nullptr;
}

KOVResult KOVDimAgentExt::SnapOnValuePosition(const KOVIDrwDimDimension_var& dimension, bool half)
{
    return KOVDrwQDimMoveServices::GetValuePositionSnapStatus(dimension, half);
}

// A dimension is returned as it is; only an element that is not one is tried as a line-up system,
// whose base dimension then stands for it.
KOVIDrwDimDimension_var KOVDimAgentExt::GetBaseDimension(KOVBaseUnknown* element)
{
    KOVIDrwDimDimension_var dimension = element;
    if (const KOVIDrwDimLineUp_var system = dimension ? nullptr : element)
        dimension = system->GetBaseDimension();
    return KOV_CHECK_HANDLE(dimension) ? dimension : nullptr;
}

/// A dimension drags its whole system, unless that is a stack whose lines move one by one.
KOVBaseUnknown_var KOVDimAgentExt::GetElementToManipulate() const
{
    const KOVISpecObject_var element = GetElement();
    const KOVIDrwDimSystem_var system = element ? element->GetFather() : nullptr;
    const KOVIDrwStackedDimSystem_var stack = system;
    // A stack that keeps its spacing moves as a whole, like any other system; otherwise the
    // dimension alone is manipulated.
    if (system && (!stack || stack->KeepsSpacing()))
        return system;
    return GetElement();
}

// The first rule that fits decides: a 3D view context gives its annotation scale, a _handleZoom of
// 1 gives 1, and so does text that ignores the view's scale. Only then does the view's own scale
// count, such as 0.5. An empty result means that the scale could not be found, and Build stops.
std::optional<double> KOVDimAgentExt::GetAnnotScale(const KOVIDrwDimDimension_var& dimension) const
{
    if (const KOVIDft3DViewContext_var context = _view)
        return context->GetAnnotationScale();
    if (_handleZoom == 1)
        return 1;
    const KOVIDrwTextProperties_var text = dimension;
    if (!KOV_CHECK_HANDLE(text))
        return std::nullopt;
    if (!text->GetTextStyle().followsViewScale)
        return 1;
    const KOVIDftViewMakeUp_var makeUp = KOVDftModelToolbox::FindMakeup(_view);
    return KOV_CHECK_HANDLE(makeUp) ? std::optional(makeUp->GetScale()) : std::nullopt;
}

KOVIDrwDimValueComponent_var KOVDimAgentExt::GetDimensionFaceComponent() const
{
    const KOVIDrwDimDimension_var dimension = GetBaseDimension(GetElement());
    return dimension ? dimension->GetValue()->GetFaceComponent() : nullptr;
}

KOVDimPoints KOVDimAgentExt::GetDimLinePoints(const KOVIDrwDimDimension_var& dimension) const
{
    if (!dimension)
        return {};
    const auto [first, second, third] = dimension->GetDimensionLine()->GetPoints();
    return {ConvertViewToSheet(first), ConvertViewToSheet(second), ConvertViewToSheet(third)};
}

// Unlike GetDimLinePoints, this needs a dimension that is not null.
KOVDimPoints KOVDimAgentExt::GetExtLinePoints(const KOVIDrwDimDimension_var& dimension) const
{
    const auto [first, second, third] = dimension->GetMeasuredPoints();
    return {ConvertViewToSheet(first), ConvertViewToSheet(second), ConvertViewToSheet(third)};
}

// A unit vector on the sheet from the first to the second point of the dimension line; the third
// is not used.
KOVMathVector2D KOVDimAgentExt::GetLdcDirection(const KOVIDrwDimDimension_var& dimension) const
{
    const KOVDimPoints points = GetDimLinePoints(dimension);
    return (points[1] - points[0]).Normalized();
}

/// From the line that carries the value to the value, on the sheet; zero for a value on a leader.
KOVMathVector2D KOVDimAgentExt::GetFirstOffsetVector(const KOVIDrwDimDimension_var& dimension) const
{
    using enum KOVDimLineRepresentation;
    if (!dimension ||
        KOVDimServices::IsAmong(dimension->GetDimensionLine()->GetRepresentation(), {LeaderOnePart, LeaderTwoParts}))
        return {};

    const double gap = dimension->GetValue()->GetLayout().gap;
    const KOVMathPoint2D value = ConvertViewToSheet(dimension->GetValuePosition());
    const KOVDimValueCarrier carrier = dimension->GetValueCarrier();
    const KOVMathPoint2D from = ConvertViewToSheet(carrier.from);
    // On a circular line the offset is radial, and points inwards when the value lies inside the
    // circle. With centre (0,0), from (10,0) and gap 2, a value at (0,12) gives (0,2) and one at
    // (0,8) gives (0,-2).
    if (carrier.centre) {
        const KOVMathPoint2D centre = ConvertViewToSheet(*carrier.centre);
        const KOVMathVector2D outwards = (value - centre).Normalized() * gap;
        return centre.DistanceTo(from) > centre.DistanceTo(value) ? -outwards : outwards;
    }
    // On a straight line the sign of the dot product turns the perpendicular towards the value,
    // whichever way Perpendicular rotates. From (0,0) to (10,0) with gap 2, a value at (5,3) gives
    // (0,2) and one at (5,-3) gives (0,-2).
    const KOVMathVector2D across = (from - ConvertViewToSheet(carrier.to)).Normalized().Perpendicular() * gap;
    return across.Dot(value - from) < 0 ? -across : across;
}

KOVViewer* KOVDimAgentExt::GetViewer()
{
    KOVFrmLayout* const layout = KOVFrmLayout::GetCurrentLayout();
    return KOV_CHECK_POINTER(layout) ? layout->GetCurrentWindow()->GetViewer() : nullptr;
}

KOVViewer* KOVDimAgentExt::GetViewerFromNotif(KOVNotification* notification)
{
    const auto* gesture = KOVSysDynamicCast<KOVPointerNotification>(notification);
    return KOV_CHECK_POINTER(gesture) ? gesture->pointer.viewer.Get() : nullptr;
}

bool KOVDimAgentExt::MovesSubParts()
{
    // Starts at 0, so a setting that is not written counts as off.
    int setting = 0;
    ReadMoveSubPart(setting);
    return setting != 0;
}

std::vector<KOVDimAgentExt*> KOVDimAgentExt::GetDimensionAgents()
{
    std::vector<KOVDimAgentExt*> agents;
    for (KOVManipulatorAgent* listed : GetAgentList()) {
        if (auto* agent = KOVSysDynamicCast<KOVDimAgentExt>(listed))
            agents.push_back(agent);
    }
    return agents;
}

// The father is recognised by class name, derived classes included, so renaming either command
// would end the match without a build error.
bool KOVDimAgentExt::HasQuickDimFather() const
{
    const KOVCommand* const father = GetFather();
    return father && (father->IsAKindOf("KOVQuickDimCmdExt") || father->IsAKindOf("KOVQuickDimCmdExtNew"));
}

// Takes the key of a text, not the title itself; the text is looked up here.
void KOVDimAgentExt::RecordUndoStep(const char* titleKey) const
{
    KOVUndoRequest::Record(KOVDimServices::Text(titleKey));
}

void KOVDimAgentExt::RedrawDimension() const
{
    if (const KOVIDrwProperties_var properties = GetElement())
        properties->Refresh();
}

// Redraws first, so that the drawing has been refreshed when the modification is reported.
void KOVDimAgentExt::EndChange()
{
    RedrawDimension();
    SendModify();
}
