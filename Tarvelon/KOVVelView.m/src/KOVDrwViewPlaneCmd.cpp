/*
 * Lets the user put the active view's plane somewhere else in space. Activate turns the command
 * away when there is no active view or the view is not interactive; BuildGraph then loads the
 * panel from the view's sketch and hangs a line pick, OK and cancel on a single state. A picked
 * line rewrites the panel and leaves the state waiting for another, so lines, presets and typed
 * numbers all meet in the panel. The sketch and the view's angle change in ApplyPlane alone, which
 * reads them back from the panel on OK.
 */
#include "KOVDrwViewPlaneCmd.h"

#include "dialog/MessageBoxes.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Model.h"
#include "system/Catalog.h"
#include "system/Dictionary.h"

KOV_COMMAND(KOVDrwViewPlaneCmd);

namespace {

constexpr double tolerance = GetDrwTolerance(KOVDrwTolerance::AngleInRadians);

// The callers pass data() of the returned temporary, which lives until the end of the call's full
// expression. The pointer is good for that call and must not be kept.
std::array<double, 3> Values(const KOVMathVector& vector)
{
    return {vector.x, vector.y, vector.z};
}

} // namespace

KOVDrwViewPlaneCmd::KOVDrwViewPlaneCmd()
    : KOVStateCommand("ViewPosition", AgentBehavior::None, KOVCommandMode::Exclusive)
{}

KOVStatusChangeRC KOVDrwViewPlaneCmd::Activate(KOVCommand* from, KOVNotification* notification)
{
    KOVSktEditorToolbox::EmptySO();
    const KOVIView_var view = KOVDftEditorToolbox::GetActiveWorkingView();
    if (!view)
        return KOVStatusChangeRC::Aborted;
    // Tested before the base class's Activate, so a refused command never gets as far as its
    // states. The message is shown first, then both the box and the command ask to be destroyed
    // later, since this method is still running on the command.
    if (!view->IsInteractive()) {
        const KOVString catalog = "KOVDrwViewPlaneCmd";
        auto* box = new KOVDlgNotify(KOVMainWindow(), "DRWERROR", KOVDlgNotify::Kind::Error);
        box->DisplayBlocked(KOVMsgCatalog::BuildMessage(catalog, "ViewPlaneErrMsg01"),
                            KOVMsgCatalog::BuildMessage(catalog, "ViewPlaneErrTitle"));
        box->RequestDelayedDestruction();
        RequestDelayedDestruction();
        return KOVStatusChangeRC::Aborted;
    }
    KOVStateCommand::Activate(from, notification);
    return KOVStatusChangeRC::Completed;
}

void KOVDrwViewPlaneCmd::BuildGraph()
{
    _lineAgent = new KOVPathElementAgent("_LineAgent", nullptr, AgentBehavior::None);
    _lineAgent->SetBehavior(AgentBehavior::Hover | AgentBehavior::Prehighlight | AgentBehavior::Repeat);
    _lineAgent->SetElementType(PUXLine2D::ClassName());

    _panel = new KOVDrwViewPlaneWnd(KOVMainWindow());
    _panel->Build();

    const KOVIView_var view = KOVDftEditorToolbox::GetActiveWorkingView();
    if (const KOVIDftViewMakeUp_var makeUp = KOVDftModelToolbox::FindMakeup(view)) {
        // A view already turned, say by 0.5, starts with the box enabled and checked; one at 0
        // starts with it disabled and unchecked, and OK then leaves its angle alone.
        const bool turned = std::abs(makeUp->GetAngle()) > tolerance;
        _panel->SetRotateDisabled(turned ? 0 : 1);
        _panel->SetRotateChecked(turned ? 1 : 0);
        // OK with the box checked keeps the view's angle until a line gives another.
        _panel->SetAngle(makeUp->GetAngle());
    }
    _sketch = view;
    KOVMathPoint origin;
    KOVMathVector first;
    KOVMathVector second;
    // A view that is no sketch leaves _sketch null and ends here too. The panel is still hidden
    // and no state has been made, so there is nothing to take back.
    if (!_sketch || Failed(_sketch->GetAbsolutePosition(origin, first, second))) {
        RequestDelayedDestruction();
        return;
    }
    _panel->SetPlane(Values(origin.AsVector()).data(), Values(first).data(), Values(second).data());
    _panel->SetVisibility(true);

    _okAgent = new KOVDialogAgent("_wndOKAgent", AgentBehavior::None, KOVCommandMode::Undefined);
    _okAgent->AcceptOnNotify(_panel, KOVDlgDialog::GetDiaOKNotification());
    _cancelAgent = new KOVDialogAgent("_wndCANCELAgent", AgentBehavior::None, KOVCommandMode::Undefined);
    _cancelAgent->AcceptOnNotify(_panel, KOVDlgDialog::GetDiaCANCELNotification());
    // Closing the window by its frame counts as cancel.
    _cancelAgent->AcceptOnNotify(_panel, KOVDlgWindow::GetWindCloseNotification());

    KOVDialogState* state = GetInitialState("State1");
    state->AddDialogAgent(_lineAgent);
    state->AddDialogAgent(_okAgent);
    state->AddDialogAgent(_cancelAgent);
    // The transition leads back to the same state, so further lines can be picked and the last
    // usable one stands in the panel.
    AddTransition(state, state, IsOutputSet(_lineAgent), Action(&KOVDrwViewPlaneCmd::TakeLine));
    AddTransition(state, EndOfCommand, IsOutputSet(_okAgent), Action(&KOVDrwViewPlaneCmd::ApplyPlane));
    AddTransition(state, EndOfCommand, IsOutputSet(_cancelAgent), Action(&KOVDrwViewPlaneCmd::HidePanel));
}

// Returns true for an unusable pick as well: the acquisition is restarted and the panel keeps its
// numbers.
bool KOVDrwViewPlaneCmd::TakeLine(void*)
{
    const KOVPathElement* path = _lineAgent->GetValue();
    const PUXLine2D_var line = _lineAgent->GetElementValue();
    const KOVIDrwEltInView_var inView = line;
    const KOVIView_var lineView = inView ? inView->GetView() : nullptr;
    const KOVISketch_var lineSketch = lineView;
    KOVMathPoint origin;
    KOVMathVector a;
    KOVMathVector b;
    if (!_lineAgent->IsOutputSet() || !path || !line || !lineSketch ||
        Failed(lineSketch->GetAbsolutePosition(origin, a, b))) {
        _lineAgent->InitializeAcquisition();
        return true;
    }

    const KOVMathSegment2D segment = line->GetSegment();
    KOVMathVector2D d = segment.end - segment.start;
    if (d.Norm() > tolerance) {
        KOVSktEditorToolbox::EmptySO();
        KOVSktEditorToolbox::PutElemInSO(line);

        // The order in which the line's ends were drawn must not matter. From (0, 0) to (3, -4)
        // gives (0.6, -0.8), turned round to (-0.6, 0.8); from (0, 0) to (5, 0) gives (1, 0),
        // turned round to (-1, 0).
        d = d.Normalized();
        // The line is taken pointing upwards; a horizontal one points to -x.
        if (d.y < -tolerance || (d.y < tolerance && d.x > tolerance))
            d = -d;
        // The line's direction in space, built from its view's two axes. The new plane is spanned
        // by it and by the normal of the line's view; the two are perpendicular because w lies in
        // that view's plane.
        const KOVMathVector w = (a * d.x + b * d.y).Normalized();
        const KOVMathVector unitA = a.Normalized();
        const KOVMathVector unitB = b.Normalized();
        _secondVector = w;
        _firstVector = unitA.Cross(unitB);

        const KOVIDftViewMakeUp_var lineMakeUp = KOVDftModelToolbox::FindMakeup(lineView);
        const KOVIDftViewMakeUp_var activeMakeUp =
            KOVDftModelToolbox::FindMakeup(KOVDftEditorToolbox::GetActiveWorkingView());
        if (lineMakeUp && activeMakeUp) {
            // Measured about the normal before its sign may be flipped below; the other way round,
            // the angle would change sign with it. An upright line has theta of half pi, so the
            // rotation comes down to the angle of the line's own view.
            const double theta = unitA.GetAngleTo(w, _firstVector);
            const double rotation = theta - KOVHalfPi + lineMakeUp->GetAngle();
            KOVMathVector2D delta = activeMakeUp->GetPosition() - lineMakeUp->GetPosition();
            if (delta.Norm() > tolerance) {
                delta = delta.Normalized();
                // The sign tells on which side of the line the active view lies on the sheet. With
                // d = (0, 1) and the active view to the right, delta = (1, 0) and c = 0 * 0 - 1 *
                // 1 = -1: the normal is flipped unless first angle projection is set. At c = 0 it
                // stays as it is.
                const double c = d.x * delta.y - d.y * delta.x;
                const bool firstAngle = KOVPemWIVToolbox::KOVPemFirstAngleProjection();
                if ((c < 0 && !firstAngle) || (c > 0 && firstAngle))
                    _firstVector = -_firstVector;
                _panel->SetRotateDisabled(0);
                // The panel just stores the angle; it reaches the view if the box is checked at
                // OK.
                _panel->SetAngle(rotation);
                _panel->SetPlane(Values(origin.AsVector()).data(), Values(_firstVector).data(),
                                 Values(_secondVector).data());
            }
        }
    }
    _lineAgent->InitializeAcquisition();
    return true;
}

bool KOVDrwViewPlaneCmd::ApplyPlane(void*)
{
    if (!_sketch)
        return false;
    _panel->SetVisibility(false);
    std::array<double, 3> origin{};
    std::array<double, 3> first{};
    std::array<double, 3> second{};
    // Directions that the panel refuses leave both the plane and the angle of the view as they
    // were.
    if (Failed(_panel->GetPlane(origin.data(), first.data(), second.data())))
        return true;
    _sketch->SetAbsolutePosition({origin[0], origin[1], origin[2]}, {first[0], first[1], first[2]},
                                 {second[0], second[1], second[2]});
    // A disabled box means that the angle is not touched, an enabled but unchecked one that it
    // goes back to 0. For a view at 0.5, unchecking gives 0, while taking a preset, which disables
    // the box, keeps 0.5.
    if (!_panel->IsRotateDisabled()) {
        if (const KOVIDftViewMakeUp_var makeUp =
                KOVDftModelToolbox::FindMakeup(KOVDftEditorToolbox::GetActiveWorkingView()))
            makeUp->SetAngle(_panel->IsRotateChecked() ? _panel->GetAngle() : 0.0);
    }
    return true;
}

// Nothing has to be restored on cancel, as picks and presets change the panel and not the sketch.
bool KOVDrwViewPlaneCmd::HidePanel(void*)
{
    _panel->SetVisibility(false);
    return true;
}
