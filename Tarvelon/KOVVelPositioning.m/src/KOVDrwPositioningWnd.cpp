/*
 * Builds the positioning panel from one table of buttons and turns each click or spinner change
 * into a call on the positioning engine. A click finds its table row through the sender's name,
 * and the row supplies the modes for X and Y. Align and Distribute rows go straight to Apply,
 * while Space and Move rows pass through ChooseOrApply, which first makes a button the chosen one
 * and applies it only when it already was. Build has to run before any callback can matter, since
 * it makes the controls and sets the chosen buttons.
 */
#include "KOVDrwPositioningWnd.h"

#include "dialog/Units.h"
#include "drawing/Model.h"

#include <iterator>

namespace {

using Mode = KOVDrwPositioningMode;

// Decides a button's section, its callback, and whether it joins a ValuedGroup: Space and Move do,
// Align and Distribute take no value.
enum class Group
{
    Align,
    Space,
    Distribute,
    Move
};

/// What a spinner starts at, and each Space and Move button's value until it is applied, in millimetres.
constexpr double InitialValue = 10.0;
constexpr double SpinnerStep = 10.0;
constexpr int SpinnerWidth = 4;

} // namespace

// Each row changes one axis and leaves the other Unchanged; Apply relies on this to decide which
// axis receives the value.
struct KOVDrwPositioningWnd::ButtonRow
{
    const char* name;
    /// The base of its icons' names.
    const char* icon;
    Group group;
    Mode modeX;
    Mode modeY;
};

namespace {

// The order here is the order of the buttons within a section. ValuedButton keeps pointers to
// these rows and Find compares them by address, so the table has to stay a single object that
// outlives the panels.
constexpr KOVDrwPositioningWnd::ButtonRow buttonRows[] = {
    {"_pushLeft", "DrwAlignLeft", Group::Align, Mode::AlignOnMinimum, Mode::Unchanged},
    {"_pushCenter", "DrwAlignCenter", Group::Align, Mode::Centre, Mode::Unchanged},
    {"_pushRight", "DrwAlignRight", Group::Align, Mode::AlignOnMaximum, Mode::Unchanged},
    {"_pushTop", "DrwAlignTop", Group::Align, Mode::Unchanged, Mode::AlignOnMaximum},
    {"_pushMiddle", "DrwAlignMiddle", Group::Align, Mode::Unchanged, Mode::Centre},
    {"_pushBottom", "DrwAlignBottom", Group::Align, Mode::Unchanged, Mode::AlignOnMinimum},
    {"_pushMinX", "DrwSpaceLeftToRight", Group::Space, Mode::SpaceFromMinimum, Mode::Unchanged},
    {"_pushMaxX", "DrwSpaceRightToLeft", Group::Space, Mode::SpaceFromMaximum, Mode::Unchanged},
    {"_pushMinY", "DrwSpaceBottomToTop", Group::Space, Mode::Unchanged, Mode::SpaceFromMinimum},
    {"_pushMaxY", "DrwSpaceTopToBottom", Group::Space, Mode::Unchanged, Mode::SpaceFromMaximum},
    {"_pushDistribX", "DrwDistributeHorizontaly", Group::Distribute, Mode::Distribute, Mode::Unchanged},
    {"_pushDistribY", "DrwDistributeVerticaly", Group::Distribute, Mode::Unchanged, Mode::Distribute},
    {"_pushIncX", "DrwMoveHorizontal", Group::Move, Mode::Move, Mode::Unchanged},
    {"_pushIncY", "DrwMoveVertical", Group::Move, Mode::Unchanged, Mode::Move},
};

/// The first button of each group with a value is chosen when the panel opens.
constexpr const char* FirstSpaceButton = "_pushMinX";
constexpr const char* FirstMoveButton = "_pushIncX";

// The spinner holds its value in MKS units, while this panel keeps values in millimetres; a
// missing spinner counts as 0.
double SpinnerValue(const KOVDlgSpinner* spinner)
{
    return spinner ? KOVPemFrameToolbox::ConvertMKSToUnit(KOVUnit::Millimetre, spinner->GetValue()) : 0;
}

} // namespace

KOVDrwPositioningWnd::KOVDrwPositioningWnd(KOVDialog* parent)
    : KOVFrmDialog(parent, "PositioningWnd", KOVDlgButtons::OKCancel)
{}

// A section takes two grid rows, title above frame: index 2 gives rows 4 and 5.
KOVDlgFrame* KOVDrwPositioningWnd::AddSection(const char* title, const char* frame, int row)
{
    (new KOVDrwPropertiesTitle(this, title))->SetGridConstraints({.row = 2 * row});
    auto* section = new KOVDlgFrame(this, frame);
    section->SetGridConstraints({.row = 2 * row + 1});
    return section;
}

KOVDlgSpinner* KOVDrwPositioningWnd::AddSpinner(KOVDlgFrame* frame, const char* name)
{
    auto* spinner = new KOVDlgSpinner(frame, name);
    spinner->SetVisibleTextWidth(SpinnerWidth);
    KOVPemFrameToolbox::SetLengthUnitToDlgControl(*spinner);
    // The range is symmetric, so negative distances can be entered too.
    const double bound = GetDrwTolerance(KOVDrwTolerance::Infinite);
    KOVPemFrameToolbox::SetLengthMinMaxStep(*spinner, -bound, bound, SpinnerStep);
    // Set before the callback is added, and while the group has no chosen button, so that the
    // starting value positions nothing.
    spinner->SetValue(KOVPemFrameToolbox::ConvertUnitToMKS(KOVUnit::Millimetre, InitialValue));
    AddAnalyseNotificationCB(spinner, KOVDlgSpinner::GetSpinnerModifyNotification(),
                             &KOVDrwPositioningWnd::OnSpinnerModified);
    return spinner;
}

KOVDlgPushButton* KOVDrwPositioningWnd::AddButton(KOVDlgFrame* frame, const ButtonRow& row)
{
    auto* button = new KOVDlgPushButton(frame, row.name);
    ShowIcons(*button, row, false);
    using Callback = void (KOVDrwPositioningWnd::*)(KOVCommand*, KOVNotification*, void*);
    Callback callback = &KOVDrwPositioningWnd::OnAlign;
    if (row.group == Group::Space || row.group == Group::Distribute)
        callback = &KOVDrwPositioningWnd::OnSpaceOrDistribute;
    else if (row.group == Group::Move)
        callback = &KOVDrwPositioningWnd::OnMove;
    AddAnalyseNotificationCB(button, KOVDlgPushButton::GetPushBActivateNotification(), callback);

    // Only Space and Move buttons are kept with a value; for the other groups the pointer stays
    // null and the button is just returned for the layout.
    ValuedGroup* group = row.group == Group::Space ? &_space : row.group == Group::Move ? &_move : nullptr;
    if (group)
        group->buttons.push_back({button, &row, InitialValue});
    return button;
}

void KOVDrwPositioningWnd::Build()
{
    // Existing children mean that the panel was built; a second pass would add every button to its
    // group again.
    if (GetChildCount() > 0)
        return;
    struct Section
    {
        const char* title;
        const char* frame;
        const char* spinner;
        Group group;
    };
    constexpr Section sections[] = {
        {"_titleAlign", "_frameAlign", nullptr, Group::Align},
        {"_titleSpace", "_frameSpace", "_spinnerSpace", Group::Space},
        {"_titleDistrib", "_frameDistrib", nullptr, Group::Distribute},
        {"_titleMove", "_frameMove", "_spinnerMove", Group::Move},
    };
    for (int index = 0; index < static_cast<int>(std::size(sections)); ++index) {
        const Section& section = sections[index];
        KOVDlgFrame* frame = AddSection(section.title, section.frame, index);
        std::vector<KOVDialog*> line;
        if (section.spinner) {
            KOVDlgSpinner* spinner = AddSpinner(frame, section.spinner);
            (section.group == Group::Space ? _space : _move).spinner = spinner;
            line.push_back(spinner);
        }
        // The spinner, if the section has one, is already first in the line; the section's buttons
        // follow it.
        for (const ButtonRow& row : buttonRows) {
            if (row.group == section.group)
                line.push_back(AddButton(frame, row));
        }
        Arrange({line});
    }

    // The chosen pointer refers to an element of the vector, so it is taken only now that the
    // vectors are complete: a later push_back could move the elements and leave it dangling.
    for (ValuedGroup* group : {&_space, &_move}) {
        const char* first = group == &_space ? FirstSpaceButton : FirstMoveButton;
        for (ValuedButton& button : group->buttons) {
            if (button.control->GetName() == first)
                group->chosen = &button;
        }
        // AddButton gave all buttons their unpressed icons; this one call makes the chosen one
        // look pressed.
        UpdateIcons(*group);
    }
}

// Matches by control name, so the names in the table have to be unique. The result is the address
// of a table row, which Find can compare directly.
const KOVDrwPositioningWnd::ButtonRow* KOVDrwPositioningWnd::RowOf(KOVCommand* sender)
{
    const auto* button = KOVSysDynamicCast<KOVDlgPushButton>(sender);
    if (!button)
        return nullptr;
    for (const ButtonRow& row : buttonRows) {
        if (button->GetName() == row.name)
            return &row;
    }
    return nullptr;
}

// A null row matches nothing, because each stored button has a row; OnMove can therefore pass on
// the result of RowOf unchecked.
KOVDrwPositioningWnd::ValuedButton* KOVDrwPositioningWnd::Find(ValuedGroup& group, const ButtonRow* row)
{
    for (ValuedButton& button : group.buttons) {
        if (button.row == row)
            return &button;
    }
    return nullptr;
}

void KOVDrwPositioningWnd::OnAlign(KOVCommand* sender, KOVNotification*, void*)
{
    if (const ButtonRow* row = RowOf(sender); row && row->group == Group::Align)
        Apply(*row, 0);
}

void KOVDrwPositioningWnd::OnSpaceOrDistribute(KOVCommand* sender, KOVNotification*, void*)
{
    const ButtonRow* row = RowOf(sender);
    if (!row)
        return;
    if (row->group == Group::Distribute) {
        Apply(*row, 0);
        // Distributing leaves the chosen Space button and its remembered value as they are; only
        // the icons are shown again.
        UpdateIcons(_space);
    } else if (ValuedButton* button = Find(_space, row)) {
        ChooseOrApply(_space, *button);
    }
}

void KOVDrwPositioningWnd::OnMove(KOVCommand* sender, KOVNotification*, void*)
{
    if (ValuedButton* button = Find(_move, RowOf(sender)))
        ChooseOrApply(_move, *button);
}

void KOVDrwPositioningWnd::OnSpinnerModified(KOVCommand* sender, KOVNotification*, void*)
{
    const auto* spinner = KOVSysDynamicCast<KOVDlgSpinner>(sender);
    if (!spinner)
        return;
    // Passing the chosen button itself makes ChooseOrApply take its applying branch, so a new
    // value acts without a click.
    for (ValuedGroup* group : {&_space, &_move}) {
        if (group->spinner == spinner && group->chosen)
            ChooseOrApply(*group, *group->chosen);
    }
}

void KOVDrwPositioningWnd::ChooseOrApply(ValuedGroup& group, ValuedButton& button)
{
    // Example: _pushMinX is chosen and the spinner goes to 25, so 25 is applied and remembered. A
    // click on _pushMaxX then shows its own 10, a second click applies it, and a click on
    // _pushMinX brings 25 back.
    if (group.chosen == &button) {
        button.remembered = SpinnerValue(group.spinner);
        Apply(*button.row, button.remembered);
    } else {
        // Chosen before the spinner is set, so that a modification reported by SetValue would
        // concern the new button and not overwrite the value of the previous one.
        group.chosen = &button;
        if (group.spinner)
            group.spinner->SetValue(KOVPemFrameToolbox::ConvertUnitToMKS(KOVUnit::Millimetre, button.remembered));
    }
    UpdateIcons(group);
}

// With 25, _pushMinY gives the engine Unchanged, SpaceFromMinimum, 0 and 25. Align and Distribute
// pass 0, so both values are 0.
void KOVDrwPositioningWnd::Apply(const ButtonRow& row, double value)
{
    // The value goes to the axis whose mode takes one.
    const bool alongX = row.modeX != Mode::Unchanged;
    _engine.Apply(row.modeX, row.modeY, alongX ? value : 0, alongX ? 0 : value);
}

void KOVDrwPositioningWnd::UpdateIcons(const ValuedGroup& group)
{
    for (const ValuedButton& button : group.buttons)
        ShowIcons(*button.control, *button.row, &button == group.chosen);
}

void KOVDrwPositioningWnd::ShowIcons(KOVDlgPushButton& button, const ButtonRow& row, bool pressed)
{
    // For DrwAlignLeft the unpressed names are I_DrwAlignLeftP2, IP_DrwAlignLeft and
    // IF_DrwAlignLeft; pressed, only IP_DrwAlignLeft remains.
    const KOVString base = row.icon;
    // The chosen button of a group shows only its pressed icon, so that it looks pressed.
    if (pressed)
        button.SetIconName("IP_" + base, {}, {}, {});
    else
        button.SetIconName("I_" + base + "P2", "IP_" + base, "IF_" + base, {});
}
