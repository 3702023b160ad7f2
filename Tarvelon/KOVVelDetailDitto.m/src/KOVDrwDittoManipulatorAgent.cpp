/*
 * Builds the handles of a selected ditto and turns drags on them into moves, scalings and
 * rotations. The constructor makes the handles that the mode and settings permit, then has them
 * drawn from the ditto's placement. A translate drag adds up its steps in _current and gives the
 * total to the listed agents. A corner drag compares the pointer with the drag's start, both seen
 * from the ditto's origin, and passes a scaling or rotation to KOVIEditMove2D. Both kinds share
 * _firstMove, which tells a step whether to open the move or continue it.
 */
#include "KOVDrwDittoManipulatorAgent.h"

#include "KOVVelView.m/src/KOVDrwViewClippingManipAgent.h"
#include "dialog/Menus.h"
#include "drawing/Editing.h"
#include "drawing/EditorToolbox.h"
#include "frame/Record.h"
#include "system/Check.h"
#include "system/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* translateDittoName = "TranslateDitto";
constexpr const char* dittoTranslateHandleName = "DittoTranslateHandle";
// The corner's digit is appended to these prefixes and CornerOf reads it back from the name, so
// both ends must change together.
constexpr const char* scalePrefix = "ScaleHandle_";
constexpr const char* rotatePrefix = "RotateHandle_";
// A non-zero value forbids the gesture; both settings are read with 0 as the fallback, which
// allows it.
constexpr const char* preventDragKey = "KOVDrwPreventDittoDrag";
constexpr const char* preventScaleKey = "KOVDrwPreventDittoScale";
constexpr const char* snapRecordLevel = "AnnotSnapOnSettings";

using Style = KOVManipulator::ManipulationStyle;

} // namespace

KOVDrwDittoManipulatorAgent::KOVDrwDittoManipulatorAgent(KOVBaseUnknown* ditto, int mode)
    : KOV2DManipulatorAgent(ditto), _mode(mode), _viewer(KOVPemViewerToolbox::GetCurrentViewer())
{
    const KOVBaseUnknown_var element = GetElement();
    if (!KOV_CHECK_HANDLE(KOVI2DDitto_var(element)))
        return;
    std::vector<KOVBaseUnknown_var> texts;
    GetDittoTexts(element, texts);
    for (const KOVBaseUnknown_var& text : texts) {
        if (!KOV_CHECK_HANDLE(text))
            continue;
        KOVDrwHandle* handle = CreateTextHandle(text);
        // The two vectors grow together, so one index finds a text and its handle;
        // UpdateTextHandles refuses to run when their sizes differ. Keeping the text here also
        // backs the bare pointer that CreateTextHandle gave to the callbacks.
        _texts.push_back(text);
        _textHandles.emplace_back(handle);
    }
    // Without a ditto rep there is nothing to place the axis symbol or the corners on;
    // GetDittoTexts has then found no texts either.
    if (!GetDittoRep(element))
        return;
    CreateTranslateDittoHandle();
    if (_mode == TranslateAndScale && IsDragAllowed()) {
        // The ditto's own drawing drags it.
        auto* handle = new KOVDrwHandle(this, dittoTranslateHandleName, Style::FreeTranslation, element.Get());
        AddTranslationHandle(handle);
    }
    // Corner numbers start at 1, array slots at 0. A slot stays empty when CreateCornerHandle
    // returns null, and PlaceCornerHandles skips it.
    for (int corner = 1; corner <= 4; ++corner)
        _cornerHandles[corner - 1] = CreateCornerHandle(corner);
    // The handles have no final shape or position until this first update. Called from a
    // constructor, it runs this class's version even if a derived class overrides it.
    UpdateHandles(1);
}

KOVDrwDittoManipulatorAgent::~KOVDrwDittoManipulatorAgent()
{
    DeleteAllManipulators();
}

bool KOVDrwDittoManipulatorAgent::IsDragAllowed()
{
    return !(KOVReadSetting(KOVDraftingOptions, preventDragKey, 0) != 0);
}

bool KOVDrwDittoManipulatorAgent::UsesHostTranslation()
{
    // Asked once for the life of the library: a record's level does not change while it plays.
    static const bool usesHost = KOVRecord::IsReplaying() && KOVRecord::GetSoftwareRecordLevel(snapRecordLevel) != 0;
    return usesHost;
}

void KOVDrwDittoManipulatorAgent::CreateTranslateDittoHandle()
{
    // Translate-and-scale gives a symbol that drags, or none when dragging is forbidden; the
    // rotate mode gives a passive symbol whatever the setting.
    const bool drags = _mode == TranslateAndScale && IsDragAllowed();
    if (!drags && _mode != Rotate)
        return;
    auto* handle = new KOVDrwHandle(this, translateDittoName, Style::FreeTranslation);
    // An empty placeholder, which BuildTranslateHandleRep replaces once it can read the placement.
    handle->SetNewHandleRepresentation(KOVMake<KOV2DCustomRep>());
    AddManipulator(handle, 1);
    _translateHandle = handle;
    if (drags) {
        AddAnalyseNotificationCB(handle, KOVBeginManipulate::ClassName(),
                                 &KOVDrwDittoManipulatorAgent::TranslateBeginManipulate);
        AddAnalyseNotificationCB(handle, KOVManipulate::ClassName(), &KOVDrwDittoManipulatorAgent::TranslateManipulate);
        AddAnalyseNotificationCB(handle, KOVEndManipulate::ClassName(),
                                 &KOVDrwDittoManipulatorAgent::TranslateEndManipulate);
        AddAnalyseNotificationCB(handle, KOVActivate::ClassName(), &KOVManipulatorAgent::TranslateActivate);
        return;
    }
    // In the rotate mode it only marks the pivot.
    for (const char* gesture : {KOVBeginManipulate::ClassName(), KOVManipulate::ClassName(),
                                KOVEndManipulate::ClassName(), KOVActivate::ClassName()})
        AddAnalyseNotificationCB(handle, gesture, &KOVManipulatorAgent::DoNothingCB);
}

KOVDrwHandle* KOVDrwDittoManipulatorAgent::CreateCornerHandle(int corner)
{
    // Corner 3 becomes ScaleHandle_3 in one mode and RotateHandle_3 in the other. With scaling
    // forbidden, the first mode gets null and no handle.
    KOVString name;
    if (_mode == TranslateAndScale && KOVReadSetting(KOVDraftingOptions, preventScaleKey, 0) == 0)
        name = scalePrefix + std::to_string(corner);
    else if (_mode == Rotate)
        name = rotatePrefix + std::to_string(corner);
    else
        return nullptr;
    // Its drag begins where it was pressed, which the first step of a corner drag takes as its start.
    const KOVDrwHandleType type = _mode == TranslateAndScale ? KOVDrwHandleType::Square : KOVDrwHandleType::Disc;
    auto* handle = new KOVDrwHandle(this, name, Style::FreeTranslation, type, KOVDrwHandleAnchor::Center);
    AddManipulator(handle, 1);
    AddAnalyseNotificationCB(handle, KOVBeginManipulate::ClassName(),
                             &KOVDrwDittoManipulatorAgent::OnCornerBeginManipulate);
    AddAnalyseNotificationCB(handle, KOVManipulate::ClassName(), &KOVDrwDittoManipulatorAgent::OnCornerManipulate);
    AddAnalyseNotificationCB(handle, KOVEndManipulate::ClassName(),
                             &KOVDrwDittoManipulatorAgent::OnCornerEndManipulate);
    for (const char* gesture : {KOVPreactivate::ClassName(), KOVEndPreactivate::ClassName(), KOVActivate::ClassName(),
                                KOVEdit::ClassName(), KOVContext::ClassName()})
        AddAnalyseNotificationCB(handle, gesture, &KOVManipulatorAgent::DoNothingCB);
    return handle;
}

void KOVDrwDittoManipulatorAgent::TranslateBeginManipulate(KOVCommand* handle, KOVNotification* notification,
                                                           void* data)
{
    if (UsesHostTranslation()) {
        KOV2DManipulatorAgent::TranslateBeginManipulate(handle, notification, data);
        return;
    }
    // Reset before the base call, so that the first step starts from a fresh total and opens the
    // move.
    _firstMove = true;
    _current = {};
    KOV2DManipulatorAgent::TranslateBeginManipulate(handle, notification, data);
}

void KOVDrwDittoManipulatorAgent::TranslateManipulate(KOVCommand* handle, KOVNotification* notification, void* data)
{
    if (UsesHostTranslation()) {
        KOV2DManipulatorAgent::TranslateManipulate(handle, notification, data);
        return;
    }
    // Read at each step and before the agents move, so pressing or releasing Shift takes effect in
    // mid-drag.
    _snapFlag = KOVHuxModifierToolbox::ShiftPressed(handle, notification) == S_OK;
    const auto* step = static_cast<const KOVManipulate*>(
        handle ? handle->SendCommandSpecificObject(KOVTransformation2DNotification::ClassName(), notification)
               : nullptr);
    if (!KOV_CHECK_POINTER(step))
        return;
    // A step is multiplied onto the total so far: translations of (3, 0) and then (2, 1) leave one
    // of (5, 1).
    _current = step->GetTransformation() * _current;
    for (KOV2DManipulatorAgent* agent : GetAgentList()) {
        if (!agent->HasTranslationManipulators())
            continue;
        agent->SetCurrentMove(_current);
        // The first step opens the move on the handles and the model, later ones continue it. The
        // first step's motion is not lost, because the next total contains it.
        if (_firstMove) {
            agent->BeginMoveManipulators();
            agent->BeginManipulateModel(0);
        } else {
            agent->ManipulateModel(0);
            agent->MoveManipulators();
        }
        agent->UpdateManipulators();
    }
    // Cleared after the loop, so that the agents taking part get their begin calls in the same
    // step.
    _firstMove = false;
}

void KOVDrwDittoManipulatorAgent::TranslateEndManipulate(KOVCommand* handle, KOVNotification* notification, void* data)
{
    if (UsesHostTranslation()) {
        KOV2DManipulatorAgent::TranslateEndManipulate(handle, notification, data);
        return;
    }
    // A press released without a step has opened no move, so there is nothing to end and the
    // listeners are not called.
    if (_firstMove)
        return;
    for (KOV2DManipulatorAgent* agent : GetAgentList()) {
        if (!agent->HasTranslationManipulators())
            continue;
        // Closed in the reverse order of the opening: the model first, then the handles.
        agent->EndManipulateModel(0);
        agent->EndMoveManipulators();
        agent->UpdateManipulators();
    }
    _firstMove = true;
    const auto ended = KOVMake<KOVEndDirectManipulation>();
    CallListeners(ended.Get());
}

int KOVDrwDittoManipulatorAgent::CornerOf(const KOVCommand& handle)
{
    const KOVString& name = handle.GetName();
    for (const std::string_view prefix : {scalePrefix, rotatePrefix}) {
        // The prefix must be followed by exactly one character: RotateHandle_3 gives 3, while
        // ScaleHandle_7 and ScaleHandle_12 fall through to 1.
        if (name.size() == prefix.size() + 1 && name.starts_with(prefix)) {
            const int corner = name.back() - '0';
            if (corner >= 1 && corner <= 4)
                return corner;
        }
    }
    return 1;
}

void KOVDrwDittoManipulatorAgent::OnCornerBeginManipulate(KOVCommand* handle, KOVNotification* notification, void*)
{
    if (!handle || !KOVSysDynamicCast<KOVBeginManipulate>(notification))
        return;
    // The press notes just the corner; OnCornerManipulate takes the pivot and the start point at
    // the first step.
    _corner = CornerOf(*handle);
    _firstMove = true;
}

void KOVDrwDittoManipulatorAgent::OnCornerManipulate(KOVCommand* handle, KOVNotification* notification, void*)
{
    if (!KOV_CHECK_POINTER(handle) || !KOV_CHECK_POINTER(notification))
        return;
    // A step from a corner other than the recorded one starts the drag afresh, with its own start
    // point.
    if (const int corner = CornerOf(*handle); corner != _corner) {
        _corner = corner;
        _firstMove = true;
    }
    // When the notification yields no point, the last known one serves again.
    if (const std::optional<KOVMathPoint2D> point = KOVDrwViewClippingManipAgent::HandlePoint(*handle, notification))
        _pointer = *point;
    const KOVBaseUnknown_var element = GetElement();
    if (!KOV_CHECK_HANDLE(element))
        return;

    // The view matrix, pivot and start are frozen here, so later steps are measured against the
    // same references while the ditto changes. A failed read returns with _firstMove still set,
    // and the next step tries again.
    if (_firstMove) {
        _sheetToView.reset();
        KOVMathTransformation2D viewToSheet;
        KOVMathTransformation2D placement;
        if (!KOV_CHECK(Succeeded(GetViewToSheetMatrix(element, viewToSheet))) ||
            !KOV_CHECK(Succeeded(GetDittoMatrix(element, placement))))
            return;
        _sheetToView = viewToSheet.Inverse();
        _pivot = placement.Origin();
        _dragStart = _pointer;
        _startInView = *_sheetToView * _dragStart;
    }
    if (!_sheetToView)
        return;

    const KOVMathVector2D from = _startInView - _pivot;
    const KOVMathVector2D to = *_sheetToView * _pointer - _pivot;
    const double tolerance = GetDrwTolerance(KOVDrwTolerance::Length);
    // A pointer on the pivot gives no direction: the ditto then neither grows nor turns.
    const bool measurable = from.Norm() > tolerance && to.Norm() > tolerance;
    // Distances from the pivot are compared: a start 20 away and a pointer 30 away give 1.5.
    const double ratio = measurable ? to.Norm() / from.Norm() : 1.0;
    double angle = 0;
    if (measurable) {
        const KOVMathVector2D u = to / to.Norm();
        const KOVMathVector2D v = from / from.Norm();
        // Rounding can push the dot product just past 1, where acos gives NaN, hence the clamp.
        // The angle from acos has no sign, so the cross product supplies it: from (1, 0) to (0, 1)
        // it is 1 and the angle stays pi/2; to (0, -1) it is -1 and the angle becomes -pi/2.
        angle = std::acos(std::clamp(u.Dot(v), -1.0, 1.0));
        if (GetDrwTolerance(KOVDrwTolerance::Angle) > v.Cross(u))
            angle = -angle;
    }

    // The ratio and angle measured on this ditto are applied to the dittos of the listed agents,
    // but about each one's own origin.
    for (KOV2DManipulatorAgent* agent : GetAgentList()) {
        const KOVBaseUnknown_var other = agent ? agent->GetElement() : nullptr;
        if (!KOV_CHECK_HANDLE(other))
            continue;
        KOVMathTransformation2D placement;
        if (!KOV_CHECK(Succeeded(GetDittoMatrix(other, placement))))
            continue;
        const KOVMathPoint2D centre = placement.Origin();
        const KOVIEditMove2D_var movable = other;
        if (!KOV_CHECK_HANDLE(movable))
            continue;
        if (_firstMove) {
            _current = {};
            movable->BeginMove(_current);
            continue;
        }
        // Ratio and angle run from the drag's start, so Move receives the whole change so far and
        // not an increment.
        _current = _mode == TranslateAndScale ? KOVMathTransformation2D::Scaling(ratio, centre)
                                              : KOVMathTransformation2D::Rotation(angle, centre);
        movable->Move(_current);
    }
    _firstMove = false;
}

void KOVDrwDittoManipulatorAgent::OnCornerEndManipulate(KOVCommand*, KOVNotification* notification, void*)
{
    if (!KOVSysDynamicCast<KOVEndManipulate>(notification))
        return;
    _firstMove = true;
    if (const KOVIEditMove2D_var movable = GetElement())
        movable->EndMove(_current);
}
