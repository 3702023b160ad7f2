#pragma once

#include "KOVDrwEltPositioningEngine.h"
#include "dialog/Controls.h"
#include "frame/Agent.h"

/// The panel of the positioning command: each of its Align, Space, Distribute and Move buttons, and each change of its
/// two spinners, positions the command's elements at once through the engine that it owns.
class KOVDrwPositioningWnd final : public KOVFrmDialog
{
    KOV_CLASS(KOVDrwPositioningWnd, KOVFrmDialog);
    KOV_RESOURCES("KOVDrwPositioningWnd", KOVFrmDialog);

    explicit KOVDrwPositioningWnd(KOVDialog* parent);

    /// Makes the controls, once.
    void Build();
    /// The previous elements go back where they were; the new ones are captured.
    void SetElements(const std::vector<KOVBaseUnknown_var>& elements) { _engine.SetElements(elements); }
    void Restore() { _engine.Restore(); }
    /// Whether the present elements stand where they were captured; the previous sets are back in their places.
    bool LeavesEverythingInPlace() const { return _engine.IsAtCapture(); }

    /// A row of the table of buttons.
    struct ButtonRow;

private:
    /// A Space or a Move button, with the value that it was last applied with.
    struct ValuedButton
    {
        KOVDlgPushButton* control = nullptr;
        const ButtonRow* row = nullptr;
        double remembered = 0;
    };

    /// The Space buttons or the Move buttons: the one chosen applies the spinner's value.
    struct ValuedGroup
    {
        KOVDlgSpinner* spinner = nullptr;
        std::vector<ValuedButton> buttons;
        ValuedButton* chosen = nullptr;
    };

    KOVDlgFrame* AddSection(const char* title, const char* frame, int row);
    KOVDlgSpinner* AddSpinner(KOVDlgFrame* frame, const char* name);
    KOVDlgPushButton* AddButton(KOVDlgFrame* frame, const ButtonRow& row);

    void OnAlign(KOVCommand* sender, KOVNotification*, void*);
    void OnSpaceOrDistribute(KOVCommand* sender, KOVNotification*, void*);
    void OnMove(KOVCommand* sender, KOVNotification*, void*);
    void OnSpinnerModified(KOVCommand* sender, KOVNotification*, void*);

    /// A button that is not the chosen one of its group only becomes it, showing its remembered value; the chosen one
    /// applies the spinner's value and remembers it.
    void ChooseOrApply(ValuedGroup& group, ValuedButton& button);
    void Apply(const ButtonRow& row, double value);
    static void UpdateIcons(const ValuedGroup& group);
    static void ShowIcons(KOVDlgPushButton& button, const ButtonRow& row, bool pressed);
    /// The row of a push button of the panel; null for any other sender.
    static const ButtonRow* RowOf(KOVCommand* sender);
    static ValuedButton* Find(ValuedGroup& group, const ButtonRow* row);

    KOVDrwEltPositioningEngine _engine;
    ValuedGroup _space;
    ValuedGroup _move;
};
