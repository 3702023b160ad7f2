/*
 * Changes how far the two extension lines of a dimension overrun and are blanked, either by
 * dragging a handle or through a tuning panel. A drag step becomes a signed distance along the
 * line, which is added to the visual values; the panel reads and writes the extension line object
 * instead. Both ways end in the same report, which notifies and closes the change. What a drag
 * could not use stays in _overRunCarry until the gesture ends, and _tuneWindow holds the one open
 * panel until it is closed.
 */
#include "KOVDimAgentExt.h"
#include "KOVDimNotifications.h"
#include "KOVDimensionSkeleton.h"
#include "OverRunAndBlankingTuneWnd.h"

namespace Graphics = KOVDrwDimDimensionGraphicServices;

namespace {

// Used when the graphic services give no value, so that a drag then starts from the panel's
// default on both sides.
constexpr KOVDimSides unanswered{OverRunAndBlankingTuneWnd::DefaultValue, OverRunAndBlankingTuneWnd::DefaultValue};

bool IsOverRun(const TopAndBottomHandle& slot)
{
    return slot.kind == TopAndBottomHandle::Kind::OverRun;
}

KOVDimSides Read(const KOVIDrwDimExtensionLine_var& lines, const TopAndBottomHandle& slot)
{
    return IsOverRun(slot) ? lines->GetOverruns() : lines->GetBlankings();
}

void Write(const KOVIDrwDimExtensionLine_var& lines, const TopAndBottomHandle& slot, KOVDimSides values)
{
    IsOverRun(slot) ? lines->SetOverruns(values) : lines->SetBlankings(values);
}

/// The point that a rotation leaves in place.
KOVMathPoint2D CentreOf(const KOVMathTransformation2D& rotation)
{
    // A rotation about c moves the origin by t = c - Rc, which is solved here for c. A quarter
    // turn about (1, 0) has t = (1, -1); its counterclockwise perpendicular (1, 1) over tan 45° =
    // 1 is added, and half of (2, 0) is (1, 0). The angle must not be zero, because the tangent is
    // a divisor.
    const KOVMathVector2D chord = rotation.translation;
    return KOVMathPoint2D{} + (chord + chord.Perpendicular() / std::tan(rotation.Angle() / 2)) / 2;
}

} // namespace

void KOVDimAgentExt::AdjustOverRunAndBlanking(const TopAndBottomHandle& slot, KOVCommand* handle,
                                              KOVNotification* notification)
{
    const KOVIDrwDimDimension_var dimension = GetDimension();
    const KOVExtensionLineSkeleton* const line = _skeleton ? _skeleton->GetLeader(slot.line) : nullptr;
    if (!dimension || !line)
        return;
    // With Control held, the step goes only to the line whose handle is dragged.
    const bool bothLines = KOVHuxModifierToolbox::ControlPressed(handle, notification) != S_OK;
    const double step = MeasureAlongExtensionLine(*line, GetTransformationInView(handle, notification));

    if (IsOverRun(slot)) {
        // An overrun stops at zero, and grows again only once the pointer has come all the way back.
        KOVDimSides overruns = Graphics::GetExtLineVisualOverruns(dimension).value_or(unanswered);
        for (const int side : {0, 1}) {
            // From an overrun of 2, a step of -5 wants -3: 0 is written and -3 is carried. A step
            // of +2 then wants -1 and still writes 0, and a further +4 wants 3 and writes 3. A
            // side that Control leaves out gets neither the step nor its carry.
            const double wanted = overruns[side] + (bothLines || side == slot.line ? step + _overRunCarry[side] : 0);
            overruns[side] = std::max(wanted, 0.0);
            _overRunCarry[side] = std::min(wanted, 0.0);
        }
        Graphics::SetExtLineVisualOverruns(dimension, overruns);
    } else {
        KOVDimSides blankings = Graphics::GetExtLineVisualBlankings(dimension).value_or(unanswered);
        // Blankings take the step as it is, with no lower limit here, so they need no carry.
        for (const int side : {0, 1})
            blankings[side] += bothLines || side == slot.line ? step : 0;
        Graphics::SetExtLineVisualBlankings(dimension, blankings);
    }
    ReportOverRunOrBlanking(slot);
}

/// How far a step goes from the geometry towards the dimension line, in millimetres of the sheet.
double KOVDimAgentExt::MeasureAlongExtensionLine(const KOVExtensionLineSkeleton& line,
                                                 const KOVMathTransformation2D& step) const
{
    // Only the part of the move along the line counts; a move straight across it gives 0.
    if (!step.IsRotation())
        return step.translation.Dot(line.GetLdrDirection());

    const KOVMathPoint2D centre = CentreOf(step);
    const auto [first, second, third] = GetDimLinePoints(GetDimension());
    const KOVMathPoint2D end = _dimType == KOVDrwDimType::DiameterCenter && line.GetLdrNumber() == 0 ? first : second;
    // The step is measured as an arc through the second dimension line point: 0.05 radians at a
    // radius of 40 gives 2.
    const double arc = step.Angle() * centre.DistanceTo(second);
    // The cross product tells which way round the dimension line lies from the blanking point. If
    // it lies clockwise, a positive angle leads away from it and the arc changes sign.
    return (line.GetBlankingPoint() - centre).Cross(end - centre) < 0 ? -arc : arc;
}

void KOVDimAgentExt::EndManipOverRunAndBlanking()
{
    // A carry of -3 left here would swallow the first 3 mm of the next drag.
    _overRunCarry = {};
    Callback_EndManipulateHandle();
}

void KOVDimAgentExt::ReportOverRunOrBlanking(const TopAndBottomHandle& slot)
{
    IsOverRun(slot) ? NotifyCreator<KOVDimAgentOverRunModifNotif>() : NotifyCreator<KOVDimAgentBlankingModifNotif>();
    EndChange();
}

void KOVDimAgentExt::TuneOverRunAndBlanking(const TopAndBottomHandle& slot)
{
    if (_tuneWindow)
        return;
    using Window = OverRunAndBlankingTuneWnd;
    _tuneWindow = new Window(this, nullptr, IsOverRun(slot) ? Window::OverRunKey : Window::BlankingKey, 2, 0);
    // Kept for AbandonTuning, which is given no slot; the callbacks below hold copies of their
    // own.
    _tunedSlot = slot;
    _tuneWindow->SetFather(this);
    _tuneWindow->SetVisibility(true);

    const auto reset = [this, slot] { ResetOverRunOrBlanking(slot); };
    Listen<KOVDlgSpinner::KOVDlgSpinnerModifyNotification>(_tuneWindow->GetSpinner(),
                                                           [this, slot] { ApplyMoveOnOverRunOrBlanking(slot); });
    Listen<Window::KOVDlgDiaOKNotification>(_tuneWindow, [this, slot] { ConfirmOverRunOrBlanking(slot); });
    Listen<Window::KOVDlgDiaCANCELNotification>(_tuneWindow, reset);
    Listen<Window::KOVDlgWindCloseNotification>(_tuneWindow, reset);
}

void KOVDimAgentExt::ApplyMoveOnOverRunOrBlanking(const TopAndBottomHandle& slot)
{
    const KOVIDrwDimExtensionLine_var lines = GetDimension()->GetExtensionLine();
    KOVDimSides values = Read(lines, slot);
    values[slot.line] = _tuneWindow->GetValue();
    // The sides are numbered 0 and 1, so 1 - slot.line is the other one. Otherwise that side keeps
    // the value just read.
    if (_tuneWindow->AppliesToBothSides())
        values[1 - slot.line] = values[slot.line];
    Write(lines, slot, values);
    ReportOverRunOrBlanking(slot);
}

/// The spinner writes as it turns, each time in a gesture of its own and with no undo step. OK writes the values again,
/// from those that the panel began with, so that its entry holds all that they changed.
void KOVDimAgentExt::ConfirmOverRunOrBlanking(const TopAndBottomHandle& slot)
{
    const KOVIDrwDimExtensionLine_var lines = GetDimension()->GetExtensionLine();
    const KOVDimSides chosen = Read(lines, slot);
    // During creation, or when the values are those the panel began with, there is only the panel
    // to close.
    if (!_creation && chosen != _tuneWindow->GetSavedValues()) {
        Write(lines, slot, _tuneWindow->GetSavedValues());
        Write(lines, slot, chosen);
        RecordUndoStep(IsOverRun(slot) ? "OverRunTuning.Undo" : "BlankingTuning.Undo");
    }
    CloseTuneWnd();
}

// Puts the saved values back but leaves the panel open and the change unreported. The dimension
// may already be gone, hence the test before it is asked for its lines.
void KOVDimAgentExt::AbandonTuning()
{
    const KOVIDrwDimDimension_var dimension = GetDimension();
    const KOVIDrwDimExtensionLine_var lines = dimension.IsAlive() ? dimension->GetExtensionLine() : nullptr;
    if (_tuneWindow && lines)
        Write(lines, _tunedSlot, _tuneWindow->GetSavedValues());
}

void KOVDimAgentExt::ResetOverRunOrBlanking(const TopAndBottomHandle& slot)
{
    Write(GetDimension()->GetExtensionLine(), slot, _tuneWindow->GetSavedValues());
    EndChange();
    // Must come last, since closing drops the window that holds the saved values.
    CloseTuneWnd();
}

void KOVDimAgentExt::CloseTuneWnd()
{
    if (!_tuneWindow)
        return;
    // The callbacks are removed while the window pointer is still there to name their senders.
    RemoveAnalyseNotificationCB(_tuneWindow->GetSpinner());
    RemoveAnalyseNotificationCB(_tuneWindow);
    _tuneWindow = nullptr;
    AgentInEndPreactivate();
}
