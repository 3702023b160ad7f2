/*
 * Turns a press on a dimension's handles into the state a drag works from, and clears that state
 * on release. DimensionActivate stores the pressed point in sheet coordinates, decodes what was
 * hit and either acts at once or sets two fields: _pickedPart for what was hit and _partToMove for
 * what follows the pointer. It also stores offsets that keep the grabbed part from jumping to the
 * pointer, and prepares the other agents when the dimension is in a group. DimensionEndManipulate
 * resets this state, then tells the father or records an undo step. BeginMovePerfo and
 * EndMovePerfo form a pair around the drag.
 */
#include "KOVDimAgentExt.h"
#include "KOVDimNotifications.h"
#include "KOVDimServices.h"
#include "drawing/DimensionServices.h"
#include "drawing/OptionalFaces.h"
#include "system/Check.h"

using KOVDimServices::IsAmong;
using Part = KOVDrwDimPartToMove;

/// What a press has hit.
enum class KOVDimAgentExt::Pick
{
    // DecodeSelection casts the pick codes it doesn't translate straight to this type, so the
    // numbers must agree with those of KOVDimPickCode.
    Value = 1,
    DimensionLine = 2,
    Prolongation = 3,
    /// Either extension line without Control; with it, the two are told apart.
    ExtensionLine = 4,
    FirstExtensionLine = 41,
    SecondExtensionLine = 42,
    SecondaryPart = 200,
    Leader = 201,
    LeaderShoulder = 202,
};

namespace {

/// The pick code of what is under the pointer.
int Identify(KOVNotification* notification)
{
    const auto* gesture = KOVSysDynamicCast<KOVPointerNotification>(notification);
    // Only the first pick counts. A notification that isn't from the pointer, or a pointer over
    // nothing, gives 0.
    return gesture && !gesture->pointer.picks.empty() ? gesture->pointer.picks.front().PickCode() : 0;
}

/// Regular for a system.
KOVDimLineRepresentation RepresentationOf(const KOVIDrwDimDimension_var& dimension)
{
    return dimension ? dimension->GetDimensionLine()->GetRepresentation() : KOVDimLineRepresentation::Regular;
}

} // namespace

void KOVDimAgentExt::AgentInPreactivate(KOVCommand* handle, KOVNotification* notification)
{
    ReadShortHelpData();
    if (_creation)
        NotifyFather<KOVDimAgentActivationNotif>(handle, notification);
}

void KOVDimAgentExt::AgentInEndPreactivate()
{
    NotifyCreator<KOVDimAgentDesactivationNotif>();
}

void KOVDimAgentExt::DimensionActivate(KOVCommand* sender, KOVNotification* notification)
{
    // DimensionEndManipulate reads both flags to choose the undo step, so a new press must start
    // with them cleared.
    _handleManipulated = false;
    _symbolsTurned = false;
    auto* const handle = KOVSysDynamicCast<KOVDrwHandle>(sender);
    if (!KOV_CHECK_HANDLE(handle) || !KOV_CHECK_POINTER(notification))
        return;
    const KOVString& name = handle->GetName();
    if (name == MoveHandleName)
        UpdatePlanePath(*handle, notification);

    BeginMovePerfo();
    const Pick pick = DecodeSelection(handle, notification);
    const std::optional<KOVMathPoint> pressed = GetViewerCoordinatesOnNotification(handle, notification);
    if (!pressed)
        return;
    _moveOrigin = ConvertViewToSheet(GetViewCoord(*pressed));
    SetManipulatorPositionAxis(handle, GetViewerCoord(GetViewCoord(*pressed)));
    // Keeps the pressed point together with the point by which the system is held, so that
    // HoldSystem can preserve the distance between them. It stays empty for a single dimension.
    _systemGrab = name == MoveHandleName ? GrabSystem(_moveOrigin) : std::nullopt;
    // When ActOnPick answers true the press is already dealt with, so the choice of part, the
    // value snap and the grab offset are all skipped.
    if (!ActOnPick(pick, KOVHuxModifierToolbox::ControlPressed(handle, notification) == S_OK)) {
        const KOVIDrwDimDimension_var dimension = GetDimension();
        ChoosePartToMove(name, pick);
        if (dimension && (_partToMove == Part::Value || name == LeaderHandleName))
            ShowValueSnap(dimension, SnapOnValuePosition(dimension, true) == S_OK);

        // Added to the cursor later, so that the part doesn't jump. With the value at (50, 30) on
        // the sheet, a first offset vector of (0, 2) and a press at (51, 29), the offset is (-1,
        // -1), and the first target is (50, 28).
        _grabOffset = {};
        if (name == ValueHandleName && dimension)
            _grabOffset =
                ConvertViewToSheet(dimension->GetValuePosition()) - GetFirstOffsetVector(dimension) - _moveOrigin;
        else if (name == MoveHandleName)
            _grabOffset = TranslateCursorPos(_moveOrigin);
    }

    if (!_creation && IsInGroup()) {
        // Copied first, because PrepareToDragTogether overwrites _moveOrigin in the agents it is
        // called on.
        const KOVMathPoint2D grabbed = _moveOrigin;
        for (KOVDimAgentExt* agent : GetDimensionAgents())
            agent->PrepareToDragTogether(_partToMove);
        // PrepareToDragTogether leaves _lastDragPoint at an end of the line. MeasureGroupDrag
        // subtracts that point from the dragged position, so it has to be the point really held,
        // or the siblings would jump by the difference.
        if (_partToMove == Part::DimensionLine && _dimType != KOVDrwDimType::Angle && !_systemGrab)
            _lastDragPoint = GetPointHeld(grabbed);
    }
}

/// A dimension may show in several planes of one viewer: its handle then moves in the one that was pressed.
void KOVDimAgentExt::UpdatePlanePath(KOVDrwHandle& handle, KOVNotification* notification)
{
    const KOVIHuxHandleConvertTransfo_var converter = GetViewerFromNotif(notification);
    const KOVHandle<KOVPathElement> path = converter ? GetManipulatedPath() : nullptr;
    if (const KOVHandle<KOVPathElement> pressed = path ? converter->ConvertPath(*path, handle, *notification) : nullptr)
        handle.SetPlanePath(GetPlaneTransfoPath(pressed.Get()));
}

KOVDimAgentExt::Pick KOVDimAgentExt::DecodeSelection(KOVCommand* handle, KOVNotification* notification) const
{
    if (!KOV_CHECK_POINTER(_preview))
        return Pick::DimensionLine;
    const PreviewLdc& handles = _preview->dimension;
    // The handle itself tells the part when it is one of these four. Other handles cover several
    // parts, and there the pick code under the pointer decides.
    const std::pair<const KOVCommand*, Pick> ownParts[] = {{handles.value.Get(), Pick::Value},
                                                           {handles.line.Get(), Pick::DimensionLine},
                                                           {handles.leader.Get(), Pick::Leader},
                                                           {handles.secondaryPart.Get(), Pick::SecondaryPart}};
    for (const auto& [partHandle, pick] : ownParts) {
        if (partHandle == handle)
            return pick;
    }

    using enum KOVDimLineRepresentation;
    const KOVDimPickCode code = DecodeAnndSelection(Identify(notification));
    switch (code) {
    case KOVDimPickCode::Value:
        return Pick::Value;
    case KOVDimPickCode::FirstProlongation:
    case KOVDimPickCode::SecondProlongation:
        return Pick::Prolongation;
    case KOVDimPickCode::FirstExtensionLine:
    case KOVDimPickCode::SecondExtensionLine:
        // With Control the code of the pressed line is kept and ActOnPick turns one symbol;
        // without it both lines become ExtensionLine and both symbols turn.
        return KOVHuxModifierToolbox::ControlPressed(handle, notification) == S_OK ? Pick(code) : Pick::ExtensionLine;
    case KOVDimPickCode::SecondaryPart:
        return IsAmong(RepresentationOf(GetDimension()), {LeaderOnePart, LeaderTwoParts}) ? Pick::Leader
                                                                                          : Pick::SecondaryPart;
    default:
        return Pick(code);
    }
}

/// Deals with the picks that act at once or choose their part outright; answers whether this was one.
bool KOVDimAgentExt::ActOnPick(Pick pick, bool controlHeld)
{
    // Setting both fields alike tells DragLdcCB that the part is held directly, so it adds no grab
    // offset.
    const auto take = [this](Part part) {
        _pickedPart = _partToMove = part;
        return true;
    };

    if (IsAmong(pick, {Pick::ExtensionLine, Pick::FirstExtensionLine, Pick::SecondExtensionLine}) &&
        HasStyle(KOVDimStyle::InvertSymbols)) {
        // The two flags say which ends to turn: FirstExtensionLine gives true and false,
        // SecondExtensionLine false and true, ExtensionLine true twice.
        InvertDimensionLineSymbol(_moveOrigin, pick != Pick::SecondExtensionLine, pick != Pick::FirstExtensionLine);
        _symbolsTurned = true;
        return take(Part::DimensionLine);
    }
    if (pick == Pick::SecondaryPart && HasStyle(KOVDimStyle::DragSecondaryPart))
        return take(Part::SecondaryPart);
    // The swap is the whole action; no part is chosen here.
    if (_dimType == KOVDrwDimType::Angle && pick == Pick::DimensionLine && HasStyle(KOVDimStyle::SwapSector) &&
        controlHeld) {
        SwapAngularSector();
        return true;
    }
    // In other cases a pressed leader falls through to ChoosePartToMove, which may move the
    // dimension line instead.
    if (pick == Pick::Leader &&
        (MovesSubParts() || RepresentationOf(GetDimension()) == KOVDimLineRepresentation::LeaderOnePart))
        return take(Part::Leader);
    if (pick == Pick::LeaderShoulder && MovesSubParts())
        return take(Part::LeaderShoulder);
    return false;
}

void KOVDimAgentExt::ChoosePartToMove(const KOVString& handleName, Pick pick)
{
    switch (pick) {
    case Pick::Value:
        _pickedPart = _partToMove = Part::Value;
        break;
    case Pick::DimensionLine:
    case Pick::Prolongation:
        _pickedPart = _partToMove = Part::DimensionLine;
        break;
    case Pick::SecondaryPart:
        _pickedPart = _partToMove = Part::SecondaryPart;
        break;
    case Pick::Leader:
        _pickedPart = Part::Leader;
        // Pressed through another handle, the leader drags the whole line. The two fields then
        // differ, which DragLdcCB takes as a sign to add _grabOffset.
        _partToMove = handleName == LeaderHandleName ? Part::Leader : Part::DimensionLine;
        break;
    case Pick::LeaderShoulder:
        _pickedPart = Part::LeaderShoulder;
        _partToMove = Part::DimensionLine;
        break;
    // Other picks leave both fields as they were.
    default:
        break;
    }
}

/// Notes the point of its own element that follows the drag of another.
void KOVDimAgentExt::PrepareToDragTogether(Part part)
{
    const KOVBaseUnknown_var element = GetElementToManipulate();
    const KOVIDrwDimDimension_var dimension = GetBaseDimension(element.Get());
    if (!dimension)
        return;
    const auto [first, second, apex] = GetDimLinePoints(dimension);
    // Tested first, because a system is held by one point whichever part was grabbed.
    if (KOVIDrwDimSystem_var(element))
        _moveOrigin = ConvertViewToSheet(GetSystemPosition(dimension));
    else if (part == Part::Value)
        _moveOrigin = ConvertViewToSheet(dimension->GetValuePosition());
    else if (part != Part::DimensionLine)
        _moveOrigin = ConvertViewToSheet(dimension->GetDimensionLine()->GetLeaderPoints()[1]);
    else if (_dimType == KOVDrwDimType::Angle)
        _moveOrigin = GetArcMiddle(dimension);
    else
        _moveOrigin = KOVDimServices::TurnsAboutCentre(_dimType) ? second : first;
    _lastDragPoint = _moveOrigin;
}

/// The point of the dimension line that goes to the pointer after a press there. Both are on the sheet.
KOVMathPoint2D KOVDimAgentExt::GetPointHeld(KOVMathPoint2D pressed) const
{
    const KOVIDrwDimDimension_var dimension = GetBaseDimension(GetElementToManipulate().Get());
    const auto [first, second, middle] = GetDimLinePoints(dimension);
    const bool straight =
        KOVDrwDimDimensionGraphicServices::GetDimLinePoints(dimension).shape == KOVDimLineShape::Straight;
    // Arcs are left alone, and coincident ends define no line to project on. For a line from (0,
    // 0) to (10, 0), a press at (4, 1) holds (4, 0).
    return straight && !first.IsNear(second) ? KOVMathLine2D::Through(first, second).Project(pressed) : pressed;
}

void KOVDimAgentExt::Callback_BeginManipulateHandle(KOVCommand* handle, KOVNotification* notification)
{
    _handleManipulated = true;
    if (!KOV_CHECK_HANDLE(KOVSysDynamicCast<KOVDrwHandle>(handle)))
        return;
    if (const KOVIHuxHandleConvertTransfo_var converter = GetViewerFromNotif(notification))
        converter->BeginDrag(*handle);
}

void KOVDimAgentExt::Callback_EndManipulateHandle()
{
    _handleManipulated = false;
    RefreshHandles();
}

void KOVDimAgentExt::DimensionEndManipulate()
{
    EndMovePerfo();
    _partToMove = Part::None;
    _grabOffset = {};
    _systemGrab.reset();
    HideMark(_preview->dimension.anchor);
    // The order sets the priority: a press that turns symbols and then drags leaves one step,
    // DimManip.Undo. During creation no step is recorded here, as the father is told instead.
    if (_creation)
        NotifyFather<KOVDimAgentEndManipulationNotif>();
    else if (_handleManipulated)
        RecordUndoStep("DimManip.Undo");
    else if (_symbolsTurned)
        RecordUndoStep("InvertSymbols.Undo");
    _symbolsTurned = false;
    // Must come last, since it clears _handleManipulated, which has just been used to choose the
    // undo step.
    Callback_EndManipulateHandle();
}

void KOVDimAgentExt::ActivateForeshortenedHandleCB()
{
    if (const std::optional<KOVMathPoint2D> point = GetMovableForeshorteningPoint())
        ShowMark(_preview->dimension.foreshortened, MakeMark(KOVDrwHandleType::Diamond, ConvertViewToSheet(*point)));
    SendModify();
}

void KOVDimAgentExt::BeginMovePerfo()
{
    for (KOVDimAgentExt* agent : GetDimensionAgents()) {
        // The handles are hidden and refreshed while refreshing is still enabled; switching it off
        // first could leave them on show during the drag.
        agent->_handlesHidden = true;
        agent->RefreshHandles();
        agent->_refreshEnabled = false;
        agent->SetMoving(true);
    }
}

void KOVDimAgentExt::EndMovePerfo()
{
    for (KOVDimAgentExt* agent : GetDimensionAgents()) {
        agent->SetMoving(false);
        // Reverses BeginMovePerfo: refreshing is enabled again before the refresh that brings the
        // handles back.
        agent->_refreshEnabled = true;
        agent->_handlesHidden = false;
        agent->RefreshHandles();
    }
}

void KOVDimAgentExt::SetMoving(bool moving)
{
    // std::exchange yields the former state, so a repeated call does nothing and BeginMove and
    // EndMove on the model stay paired, even when an agent gets an end without a beginning.
    if (std::exchange(_moving, moving) == moving)
        return;
    if (const KOVIDrwDimDimension_var dimension = GetDimension())
        moving ? dimension->BeginMove() : dimension->EndMove();
    else if (const KOVIDrwDimSystemMdl_var system = GetElement())
        moving ? system->BeginMove() : system->EndMove();
}
