/*
 * Turns pointer gestures into the notifications that handles and commands receive. Each gesture
 * first moves the pointer, probes what lies under it and tells the handles concerned if a
 * different one is now there. A press or drag then addresses the handle, if there is one, through
 * its father. The transaction is flushed after each message, so the next probe sees what the last
 * message caused. As a message may destroy the handle, handles are held weakly and tested again
 * before each one.
 */
#include "frame/Pointer.h"

#include "frame/Editor.h"
#include "frame/Handle.h"
#include "system/Catalog.h"

namespace {

/// Enough for a command that mistakes an increment for the total to show it.
constexpr int stepsOfADrag = 4;

// A handle that is gone or waits for its destruction is passed over, so callers can send a series
// of messages without a test after each.
template <class Notification, class... Arguments>
void Tell(const KOVWeak<KOVManipulator>& handle, Arguments&&... arguments)
{
    if (!handle || handle->IsDestructionRequested())
        return;
    handle->NotifyFather<Notification>(std::forward<Arguments>(arguments)...);
    KOVTransaction::Flush();
}

KOVManipulator* HandleAt(const KOVPickPath& pick)
{
    // A manipulator named by the pick settles the matter, whatever the query yields. Covered
    // elements are searched just when the pick names none, from the end of its path to the start,
    // so the last covered element decides.
    if (KOVBaseUnknown* manipulator = pick.Manipulator())
        return KOVQuery<KOVManipulator>(manipulator);
    for (auto rep = pick.reps.rbegin(); rep != pick.reps.rend(); ++rep) {
        if (KOVVisuHandle* handle = KOVVisuHandle::FindCovering((*rep)->GetObject()))
            return handle;
    }
    return nullptr;
}

KOVResult Pressed(KOVModifiers key, KOVNotification* notification)
{
    KOVModifiers held = KOVModifiers::None;
    // A pointer notification carries the keys held during its own gesture. For another
    // notification the keys of the latest pointer move count, and without a notification no key
    // counts as held.
    if (const auto* gesture = KOVSysDynamicCast<KOVPointerNotification>(notification))
        held = gesture->pointer.modifiers;
    else if (KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor(); editor && notification)
        held = editor->GetPointer().GetModifiers();
    return HasAny(held, key) ? S_OK : S_FALSE;
}

} // namespace

KOVResult KOVHuxModifierToolbox::ControlPressed(KOVCommand*, KOVNotification* notification)
{
    return Pressed(KOVModifiers::Control, notification);
}

KOVResult KOVHuxModifierToolbox::ShiftPressed(KOVCommand*, KOVNotification* notification)
{
    return Pressed(KOVModifiers::Shift, notification);
}

std::vector<KOVHandle<KOVPathElement>> KOVDrag::Trap() const
{
    std::vector<KOVHandle<KOVPathElement>> paths;
    for (const KOVPickPath& pick : pointer.viewer->PickInRectangle(KOVMathBox2D::Between(pointer.inSheet, end))) {
        if (KOVHandle<KOVPathElement> path = pick.Path(); path && path->GetSize() > 0)
            paths.push_back(std::move(path));
    }
    return paths;
}

KOVManipulator::KOVManipulator(KOVCommand* father, const KOVString& name, ManipulationStyle style)
    : KOVCommand(father, name), _style(style)
{}

KOVMathTransformation2D KOVManipulator::Follow(KOVMathPoint2D from, KOVMathPoint2D to)
{
    KOVMathTransformation2D step;
    switch (_style) {
    case ManipulationStyle::Fixed:
        break;
    case ManipulationStyle::DirectionTranslation:
        step = KOVMathTransformation2D::Translation(_direction * _direction.Dot(to - from));
        // Projects the movement onto the direction, which must have unit length for that. With the
        // direction (1, 0), a movement of (3, 4) becomes a translation by (3, 0).
        break;
    case ManipulationStyle::FreeTranslation:
        step = KOVMathTransformation2D::Translation(to - from);
        break;
    case ManipulationStyle::Rotation:
        // The angle is measured at the centre: around (0, 0), going from (1, 0) to (0, 1) is a
        // quarter turn.
        step = KOVMathTransformation2D::Rotation((from - _centre).GetAngleTo(to - _centre), _centre);
        break;
    }
    // Multiplied from the left, the step applies after the position reached so far. The caller
    // gets the increment alone, while the total stays in the handle.
    SetPosition(step * GetPosition());
    return step;
}

void* KOVManipulator::SendCommandSpecificObject(const char* name, KOVNotification* notification)
{
    const std::string_view asked = name ? name : "";
    if (asked == KOVManipulate::ClassName())
        return KOVSysDynamicCast<KOVManipulate>(notification);
    if (asked != KOVMouseEvent::ClassName())
        return KOVCommand::SendCommandSpecificObject(name, notification);
    const auto* gesture = KOVSysDynamicCast<KOVPointerNotification>(notification);
    if (!gesture)
        return nullptr;
    // The caller receives a bare pointer, so the event is kept in a member, where it lasts until
    // the next such request replaces it.
    _mouseEvent = KOVMake<KOVMouseEvent>(gesture->pointer);
    return _mouseEvent.Get();
}

KOVPointer::KOVPointer(KOVFrmEditor& editor) : KOVCommand(nullptr, "Pointer"), _editor(editor) {}

void KOVPointer::Move(KOVMathPoint2D to, KOVModifiers modifiers)
{
    KOVTransaction::Run([&] { MoveTo(to, modifiers); });
}

void KOVPointer::Click(KOVMathPoint2D at, KOVModifiers modifiers)
{
    KOVTransaction::Run([&] {
        MoveTo(at, modifiers);
        Press();
    });
}

void KOVPointer::DoubleClick(KOVMathPoint2D at, KOVModifiers modifiers)
{
    KOVTransaction::Run([&] {
        MoveTo(at, modifiers);
        // Held weakly, because the press may end and destroy the command that has the focus.
        const KOVWeak<KOVCommand> addressee = _editor.GetEngine().GetFocus();
        Press();
        // When the first click has ended a command, the second must not edit what that command made.
        if (addressee.Get() != _editor.GetEngine().GetFocus())
            return;
        const auto edit = KOVMake<KOVEdit>(Probe());
        const KOVHandle<KOVManipulator> handle = edit->pointer.manipulator.Get();
        // The edit goes on to the command when no handle is there or its listeners do not take it.
        if (!handle || !handle->CallListeners(edit.Get()))
            SendToCommand(edit);
    });
}

void KOVPointer::Drag(KOVMathPoint2D from, KOVMathPoint2D to, KOVModifiers modifiers)
{
    DragThrough(from, {to}, modifiers);
}

void KOVPointer::DragThrough(KOVMathPoint2D from, const std::vector<KOVMathPoint2D>& way, KOVModifiers modifiers)
{
    const KOVMathPoint2D to = way.empty() ? from : way.back();
    KOVTransaction::Run([&] {
        MoveTo(from, modifiers);
        KOVPointerState start = Probe();
        if (!start.manipulator) {
            // The grab gives the command a chance to put a handle under the pointer, hence the
            // second probe. If there is still none, the command gets a single drag from the start
            // to the last point, without the points between.
            SendToCommand(KOVMake<KOVGrab>(start));
            start = Probe();
        }
        if (start.manipulator) {
            DragHandle(start, way);
        } else {
            _position = to;
            SendToCommand(KOVMake<KOVDrag>(start, to));
        }
    });
}

KOVPointerState KOVPointer::Probe() const
{
    KOVPointerState state{_position, _position, _modifiers, &_editor.GetViewer()};
    if (const KOVHandle<KOVICoordinateSpace> view = _editor.GetActiveSpace())
        state.inActiveView = view->GetViewToSheetMatrix().Inverse() * _position;
    state.picks = state.viewer->Pick(_position);
    // The first pick alone can yield a handle, whereas the paths below are collected from all
    // picks.
    if (!state.picks.empty())
        state.manipulator = HandleAt(state.picks.front());
    for (const KOVPickPath& pick : state.picks) {
        if (KOVHandle<KOVPathElement> path = pick.Path(); path && path->GetSize() > 0) {
            state.paths.push_back(std::move(path));
            // One path hit other than as an area is enough, whatever the other picks are.
            state.onElement = state.onElement || pick.hit->rank != KOVPickRank::Area;
        }
    }
    return state;
}

void KOVPointer::SendToCommand(const KOVHandle<KOVNotification>& notification)
{
    SendNotification(nullptr, notification.Get());
    KOVTransaction::Flush();
}

void KOVPointer::MoveTo(KOVMathPoint2D position, KOVModifiers modifiers)
{
    _position = position;
    _modifiers = modifiers;
    _editor.GetViewer().SetPointer(position);
    // Reset before the handles and the command hear of the move, so that a cursor they set in
    // answer stays.
    _editor.GetViewer().SetCursor(KOVCursor::Default);
    KOVPointerState state = Probe();
    Preactivate(state);
    const auto shortHelp = KOVMake<KOVRepShortHelp>(state);
    if (!state.picks.empty())
        state.viewer->DispatchCallbacks(shortHelp.Get());
    // Read after the callbacks have run, since they are the ones that can fill in the text. With
    // nothing picked nobody is asked, and the text of the previous position is replaced all the
    // same.
    _shortHelp = shortHelp->GetText();
    SendToCommand(KOVMake<KOVMouseEvent>(std::move(state)));
}

void KOVPointer::Press()
{
    const KOVPointerState state = Probe();
    Preactivate(state);
    Tell<KOVActivate>(state.manipulator, state);
    // The handle's answer may have changed what is under the pointer; but a handle that hides is still the one pressed.
    KOVPointerState pressed = state.manipulator ? Probe() : state;
    if (state.manipulator)
        pressed.manipulator = state.manipulator;
    SendToCommand(KOVMake<KOVActivate>(std::move(pressed)));
    ReleaseHandle(state, state.manipulator);
}

void KOVPointer::Preactivate(const KOVPointerState& state)
{
    if (_preactivated.Get() == state.manipulator.Get())
        return;
    // The new handle is stored before the old one is told. If that first message destroys the new
    // handle, the weak reference is empty and the second message is dropped.
    Tell<KOVEndPreactivate>(std::exchange(_preactivated, state.manipulator), state);
    Tell<KOVPreactivate>(_preactivated, state);
}

void KOVPointer::DragHandle(const KOVPointerState& start, const std::vector<KOVMathPoint2D>& way)
{
    const KOVWeak<KOVManipulator> handle = start.manipulator;
    // While no command runs, a drag is an undo entry of its own, titled by the handle's agent, unless that agent
    // asks for one itself.
    const bool alone = !_editor.GetEngine().GetRunningCommand();
    const int requestsBefore = _editor.GetJournal().GetPendingRequestCount();
    const KOVWeak<KOVCommand> agent = handle ? handle->GetFather() : nullptr;
    Preactivate(start);
    Tell<KOVActivate>(handle, start);
    bool begun = false;
    for (const KOVMathPoint2D to : way) {
        const KOVMathPoint2D from = _position;
        // A point equal to the current position is skipped, so a drag that goes nowhere never
        // begins and gets no undo entry below.
        if (to == from)
            continue;
        if (!std::exchange(begun, true)) {
            Tell<KOVBeginManipulate>(handle, start);
            if (handle && handle->BeginsWithZeroStep())
                Tell<KOVManipulate>(handle, start, KOVMathTransformation2D::Translation({}));
        }
        for (int step = 1; step <= stepsOfADrag && handle; ++step) {
            // From x = 0 to x = 8 the pointer stops at 2, 4, 6 and 8. The last stop is the target
            // itself, so no rounding can leave the drag short of it.
            const KOVMathPoint2D next =
                step == stepsOfADrag ? to : KOVInterpolate(from, to, double(step) / stepsOfADrag);
            // The exchange yields the previous stop and moves the pointer in one go. The increment
            // thus covers one stop, and the probe below already looks at the new position.
            const KOVMathTransformation2D increment = handle->Follow(std::exchange(_position, next), next);
            Tell<KOVManipulate>(handle, Probe(), increment);
        }
        // If the handle vanished on the way, the loop stopped early, and the pointer must still
        // end up at the target.
        _position = to;
    }
    ReleaseHandle(Probe(), handle);
    const KOVUndoJournal& journal = _editor.GetJournal();
    // Tested after the release, because edits and requests made in answer to the end messages
    // count too.
    if (begun && alone && agent && journal.HasOpenChanges() && journal.GetPendingRequestCount() == requestsBefore)
        KOVUndoRequest::Record(KOVMsgCatalog::BuildMessage(agent->IsA(), "Move.UndoTitle"));
}

void KOVPointer::ReleaseHandle(KOVPointerState state, const KOVWeak<KOVManipulator>& handle)
{
    Tell<KOVEndManipulate>(handle, state);
    Tell<KOVEndActivate>(handle, state);
    // Without a manipulator in the state, Preactivate ends the preactivation that is still in
    // force. The next move then preactivates afresh, even over the same handle.
    state.manipulator = {};
    Preactivate(state);
}
