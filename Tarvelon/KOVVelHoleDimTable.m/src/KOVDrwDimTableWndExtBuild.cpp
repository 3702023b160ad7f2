/*
 * Builds the panel's controls from top to bottom, then the sort window and the split dialog behind
 * its push buttons. The frame builders create controls, store in members those that other methods
 * need, arrange them and, where a control needs an answer, connect it through Listen to a handler
 * without arguments. The columns frame comes from BuildColumnsFrame, which a derived panel
 * overrides to choose its own columns.
 */
#include "KOVDrwDimTableWndExt.h"
#include "KOVDrwTableSortWnd.h"
#include "dialog/Units.h"
#include "drawing/TableSplitDialog.h"

namespace {

constexpr int axisSystemWidth = 15;
constexpr double originStep = 10;
constexpr double angleStep = 15;
constexpr int sortCriterionCount = 3;

KOVDlgLabel* AddSpacer(KOVDialog* parent, KOVString name, KOVUnicodeString spaces = "   ")
{
    auto* spacer = new KOVDlgLabel(parent, std::move(name));
    spacer->SetTitle(std::move(spaces));
    return spacer;
}

KOVDlgSpinner* AddOriginSpinner(KOVDialog* parent, KOVString name)
{
    auto* spinner = new KOVDlgSpinner(parent, std::move(name));
    // The limits are symmetric, so an origin can lie on either side of zero, and the bound itself
    // is the drawing's infinite tolerance.
    const double bound = GetDrwTolerance(KOVDrwTolerance::Infinite);
    KOVPemFrameToolbox::SetLengthUnitToDlgControl(*spinner);
    KOVPemFrameToolbox::SetLengthMinMaxStep(*spinner, -bound, bound, originStep);
    return spinner;
}

} // namespace

void KOVDrwDimTableWndExt::Build()
{
    // Elements of a braced list are evaluated from left to right, so the frames are created in the
    // order in which they are listed. _columnsFrame is set inside the list and is ready once
    // Arrange has run.
    Arrange({{BuildAxisSystemFrame()},
             {BuildAxisFrame()},
             {BuildTitleFrame()},
             {_columnsFrame = BuildColumnsFrame(this)},
             {new KOVDrwPropertiesTitle(this, "_tableFormatTitle")},
             {BuildFormatFrame()}});
    BuildSubWindows();
}

KOVDlgFrame* KOVDrwDimTableWndExt::BuildAxisSystemFrame()
{
    auto* frame = new KOVDlgFrame(this, "_axisSystemComboFrame");
    auto* label = new KOVDlgLabel(frame, "_axisSystemLabel");
    _axisSystemCombo = new KOVDlgCombo(frame, "_axisSystemCombo");
    _axisSystemCombo->SetVisibleTextWidth(axisSystemWidth);
    Arrange({{label, _axisSystemCombo}, {nullptr, AddSpacer(frame, "_labelSpace1")}});
    Listen(_axisSystemCombo, KOVDlgCombo::GetComboSelectNotification(), &KOVDrwDimTableWndExt::OnAxisSystemSelect);
    return frame;
}

KOVDlgFrame* KOVDrwDimTableWndExt::BuildAxisFrame()
{
    auto* frame = new KOVDlgFrame(this, "_axisSystemFrame");
    _xSpinner = AddOriginSpinner(frame, "xSpinner");
    _ySpinner = AddOriginSpinner(frame, "_ySpinner");
    _zSpinner = AddOriginSpinner(frame, "_zSpinner");
    // Z is shown but can't be edited at first, and it is left out of the loop below that connects
    // the spinners.
    _zSpinner->SetSensitivity(false);
    _zLabel = new KOVDlgLabel(frame, "_zLabel");
    _axisCreationCheck = new KOVDlgCheckButton(frame, "_axisCreationCheck");
    _axisCreationCheck->SetState(true);
    // Three rows of four cells: label, spinner, gap, and on the right the angle, the flips and the
    // check box. A nullptr keeps its cell free, so that the right-hand controls stay in the fourth
    // column.
    Arrange({{new KOVDlgLabel(frame, "_xLabel"), _xSpinner, AddSpacer(frame, "_emptyLabel1"), BuildAngleFrame(frame)},
             {new KOVDlgLabel(frame, "_yLabel"), _ySpinner, nullptr, BuildFlipFrame(frame)},
             {_zLabel, _zSpinner, nullptr, _axisCreationCheck}});

    for (KOVDlgSpinner* spinner : {_xSpinner, _ySpinner})
        Listen(spinner, KOVDlgSpinner::GetSpinnerModifyNotification(), &KOVDrwDimTableWndExt::MoveAxisToOrigin);
    Listen(_axisCreationCheck, KOVDlgCheckButton::GetChkBModifyNotification(), &KOVDrwDimTableWndExt::ShowAxisSymbol);
    return frame;
}

KOVDlgFrame* KOVDrwDimTableWndExt::BuildAngleFrame(KOVDialog* parent)
{
    auto* frame = new KOVDlgFrame(parent, "_angleFrame");
    // The spinner is assigned within this call, so its unit and limits must be set afterwards.
    // From 0 to 360 in steps of 15 makes 24 steps for a full turn.
    Arrange({{new KOVDlgLabel(frame, "_angleLabel"), _angleSpinner = new KOVDlgSpinner(frame, "_angleSpinner")}});
    KOVPemFrameToolbox::SetAngleUnitToDlgControl(*_angleSpinner);
    KOVPemFrameToolbox::SetAngleMinMaxStep(*_angleSpinner, 0, 360, angleStep);
    Listen(_angleSpinner, KOVDlgSpinner::GetSpinnerModifyNotification(), &KOVDrwDimTableWndExt::OnAngleModified);
    return frame;
}

KOVDlgFrame* KOVDrwDimTableWndExt::BuildFlipFrame(KOVDialog* parent)
{
    auto* frame = new KOVDlgFrame(parent, "_flipFrame");
    _flipHorizontalPush = new KOVDlgPushButton(frame, "_flipHorizontalPush");
    _flipHorizontalPush->SetIconName("S_DrwHoleDimTableFlipY");
    _flipVerticalPush = new KOVDlgPushButton(frame, "_flipVerticalPush");
    _flipVerticalPush->SetIconName("S_DrwHoleDimTableFlipX");
    Arrange({{new KOVDlgLabel(frame, "_flipLabel"), _flipHorizontalPush, AddSpacer(frame, "_emptyLabel2"),
              _flipVerticalPush}});
    Listen(_flipHorizontalPush, KOVDlgPushButton::GetPushBActivateNotification(),
           &KOVDrwDimTableWndExt::OnFlipHorizontal);
    Listen(_flipVerticalPush, KOVDlgPushButton::GetPushBActivateNotification(), &KOVDrwDimTableWndExt::OnFlipVertical);
    return frame;
}

KOVDlgFrame* KOVDrwDimTableWndExt::BuildTitleFrame()
{
    auto* frame = new KOVDlgFrame(this, "_tableTitleFrame");
    _tableTitleEditor = new KOVDrwMemEditor(frame, "_tableTitleEditor");
    _tableTitleEditor->RestoreValue();
    Arrange({{AddSpacer(frame, "labelSpace1", {})},
             {new KOVDlgLabel(frame, "_tableTitleLabel"), _tableTitleEditor},
             {AddSpacer(frame, "labelSpace2", {})}});
    return frame;
}

KOVDlgFrame* KOVDrwDimTableWndExt::BuildFormatFrame()
{
    auto* frame = new KOVDlgFrame(this, "_tableFormatFrame");
    _invertCheck = new KOVDrwMemCheckButton(frame, "_InvertCheckButton");
    _invertCheck->RestoreValue();
    _sortCheck = BuildFormatOption(frame, "_sort", &KOVDrwDimTableWndExt::OnSortPush);
    _splitCheck = BuildFormatOption(frame, "_split", &KOVDrwDimTableWndExt::OnSplitPush);
    // BuildFormatOption returns the box and not its frame, so the frame to arrange is reached as
    // the box's parent.
    Arrange({{_invertCheck}, {_sortCheck->GetParent()}, {_splitCheck->GetParent()}});
    return frame;
}

/// A frame with a remembered box, and a button that can be pressed while the box is checked.
KOVDrwMemCheckButton* KOVDrwDimTableWndExt::BuildFormatOption(KOVDialog* parent, const KOVString& name, Handler onPush)
{
    // The name is a prefix: _sort gives _sortFrame, _sortCheck and _sortPush.
    auto* frame = new KOVDlgFrame(parent, name + "Frame");
    auto* check = new KOVDrwMemCheckButton(frame, name + "Check");
    auto* push = new KOVDlgPushButton(frame, name + "Push");
    Arrange({{check, push}});
    // The remembered state has to be back before the button's sensitivity is taken from it;
    // otherwise a box restored as checked could leave its button disabled.
    check->RestoreValue();
    push->SetSensitivity(check->IsChecked());
    // The pointers are captured by value, since the local variables are gone when the notification
    // arrives.
    AddAnalyseNotificationCB(check, KOVDlgCheckButton::GetChkBModifyNotification(),
                             [=](KOVCommand*, KOVNotification*) { push->SetSensitivity(check->IsChecked()); });
    Listen(push, KOVDlgPushButton::GetPushBActivateNotification(), onPush);
    return check;
}

void KOVDrwDimTableWndExt::BuildSubWindows()
{
    // The sort window hangs from the main window and handles its own closing, while the split
    // dialog hangs from this panel, which listens for its end.
    _sortWindow = new KOVDrwTableSortWnd(KOVMainWindow());
    _sortWindow->Build(sortCriterionCount);

    _splitDialog = new KOVHuxTableSplitDlg(this, "KOVHuxTableSplitForDimensionDlg");
    _splitDialog->Build();
    // OK, Cancel and closing the window all lead to one handler, which can't tell from its
    // arguments how the dialog ended.
    for (const char* closing : {GetDiaOKNotification(), GetDiaCANCELNotification(), GetWindCloseNotification()})
        AddAnalyseNotificationCB(_splitDialog, closing, &KOVDrwDimTableWndExt::OnSplitDialogClosed);
}

// Adapts a handler without arguments to the framework's callback, whose sender and notification
// are dropped. The lambda keeps the panel's address, so the panel must outlive the connection.
void KOVDrwDimTableWndExt::Listen(KOVCommand* control, const char* notification, Handler handler)
{
    AddAnalyseNotificationCB(control, notification,
                             [this, handler](KOVCommand*, KOVNotification*) { (this->*handler)(); });
}
