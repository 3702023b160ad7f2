#pragma once

#include "dialog/Controls.h"
#include "dialog/Lists.h"
#include "system/Settings.h"

/// A control whose value can be kept from one use to the next: in "DraftingSession" under its name or, in a
/// KOVDrwMemDialog, in that one's repository under "DIALOG.NAME".
class KOVDrwMemControl
{
public:
    void StoreValue() const;
    /// Answers whether there was a value. Without `notify` nobody hears of it, not even an editor's input callback.
    bool RestoreValue(bool notify = false);

protected:
    using Value = KOVSettingRepository::Value;

    explicit KOVDrwMemControl(const KOVDialog& control);
    ~KOVDrwMemControl() = default;

    virtual Value GetMemory() const = 0;
    /// Given a value of the kind that GetMemory answers.
    virtual void SetMemory(const Value& value, bool notify) = 0;

private:
    KOVString _repository = KOVDraftingSession;
    KOVString _key;
};

class KOVDrwMemEditor : public KOVDlgEditor, public KOVDrwMemControl
{
public:
    KOVDrwMemEditor(KOVDialog* parent, KOVString name, Kind kind = Kind::SingleLine);

private:
    Value GetMemory() const override { return GetText(); }
    void SetMemory(const Value& value, bool notify) override;
};

/// Memorises a control by its one reading and its one writing operation.
template <class Control, class Stored, auto read, auto write>
class KOVDrwMemorised : public Control, public KOVDrwMemControl
{
public:
    KOVDrwMemorised(KOVDialog* parent, KOVString name)
        : Control(parent, std::move(name)), KOVDrwMemControl(static_cast<const KOVDialog&>(*this))
    {}

private:
    Value GetMemory() const override { return static_cast<Stored>((this->*read)()); }
    void SetMemory(const Value& value, bool notify) override { (this->*write)(std::get<Stored>(value), notify); }
};

using KOVDrwMemCheckButton = KOVDrwMemorised<KOVDlgCheckButton, int, &KOVDlgToggle::IsChecked, &KOVDlgToggle::SetState>;
using KOVDrwMemSpinner = KOVDrwMemorised<KOVDlgSpinner, double, &KOVDlgSpinner::GetValue, &KOVDlgSpinner::SetValue>;
using KOVDrwMemCombo = KOVDrwMemorised<KOVDlgCombo, int, &KOVDlgCombo::GetSelect, &KOVDlgCombo::SetSelect>;
using KOVDrwMemIconBox = KOVDrwMemorised<KOVDlgIconBox, int, &KOVDlgIconBox::GetSelect, &KOVDlgIconBox::SetSelect>;
using KOVDrwMemFrame = KOVDlgFrame;

/// A panel that stores and restores all its memorising controls at once. None of this shows or hides it.
class KOVDrwMemDialog : public KOVFrmDialog
{
    KOV_HOST_CLASS(KOVDrwMemDialog, KOVFrmDialog);

    /// A Reset button calls ResetWidgets.
    KOVDrwMemDialog(KOVDialog* parent, KOVString name, KOVDlgButtons buttons = KOVDlgButtons::OKCancel,
                    KOVString repository = KOVDraftingSession);

    const KOVString& GetRepositoryName() const { return _repository; }

    virtual void Build() {}
    /// Gives the controls their default values.
    virtual void ResetWidgets() {}

    /// Stores the controls' values.
    void Apply();
    /// Restores the controls' values. When it notifies, and there are none yet, it calls ResetWidgets instead.
    void InitForCreation(bool notify);
    /// Prepares it for a creation; for a modification the controls keep what the element gave them.
    void Display(bool isModification, bool notify);

    /// The names of the standard and of the style that the property toolbar shows, for a panel that presents its
    /// values as theirs; either may be empty.
    void SetCurrentStyle(const KOVUnicodeString& standard, const KOVUnicodeString& style);
    const KOVUnicodeString& GetCurrentStandardName() const { return _standardName; }
    const KOVUnicodeString& GetCurrentStyleName() const { return _styleName; }

protected:
    void PressButton(KOVDlgButtons button) override;

private:
    KOVString _repository;
    KOVUnicodeString _standardName;
    KOVUnicodeString _styleName;
};

/// What a panel dispatches on its callback manager when the user has changed the element that it edits, so that the
/// command shows the change. Its data is the panel.
class KOVDrwTextInputNotification : public KOVNotification
{
    KOV_HOST_CLASS(KOVDrwTextInputNotification, KOVNotification);
};
