#pragma once

#include "dialog/Dialog.h"

#include <limits>

/// Groups controls. Hiding it, or making it insensitive, does the same to them.
class KOVDlgFrame : public KOVDialog
{
    KOV_HOST_CLASS(KOVDlgFrame, KOVDialog);

    using KOVDialog::KOVDialog;
};

class KOVDlgLabel : public KOVDialog
{
    KOV_HOST_CLASS(KOVDlgLabel, KOVDialog);

    using KOVDialog::KOVDialog;
};

/// The heading of a section of a panel.
class KOVDrwPropertiesTitle : public KOVDlgLabel
{
    KOV_HOST_CLASS(KOVDrwPropertiesTitle, KOVDlgLabel);

    using KOVDlgLabel::KOVDlgLabel;
};

/// A rule. It also ends a group of radio buttons or radio items.
class KOVDlgSeparator : public KOVDialog
{
    KOV_HOST_CLASS(KOVDlgSeparator, KOVDialog);

    using KOVDialog::KOVDialog;
};

class KOVDlgPushButton : public KOVDialog
{
    KOV_HOST_CLASS(KOVDlgPushButton, KOVDialog);

    KOV_DLG_NOTIFICATION(PushBActivate);

    using KOVDialog::KOVDialog;

protected:
    bool IsPressable() const override { return true; }
    void Press() override;
};

/// Something that is checked or not; it starts unchecked.
class KOVDlgToggle : public KOVDialog
{
    KOV_HOST_CLASS(KOVDlgToggle, KOVDialog);

    KOV_DLG_NOTIFICATION(ToggleModify);

    using KOVDialog::KOVDialog;

    virtual void SetState(bool checked, bool notify = false);
    bool IsChecked() const { return _checked; }

protected:
    bool IsPressable() const override { return true; }
    void Press() override { SetState(!_checked, true); }
    KOVRefusal Enter(const KOVUnicodeString& value) override;
    std::vector<KOVUnicodeString> GetSampleEntries() const override { return {"on", "off"}; }

private:
    bool _checked = false;
};

/// One of a group: the siblings of its kind, as far as a separator. Checking it unchecks the others, which notify
/// first.
class KOVDlgRadio : public KOVDlgToggle
{
    KOV_HOST_CLASS(KOVDlgRadio, KOVDlgToggle);

    using KOVDlgToggle::KOVDlgToggle;

    void SetState(bool checked, bool notify = false) override;

protected:
    void Press() override { SetState(true, true); }
    KOVRefusal Enter(const KOVUnicodeString& value) override;
    std::vector<KOVUnicodeString> GetSampleEntries() const override { return {"on"}; }

private:
    std::vector<KOVDlgRadio*> GetGroup() const;
};

class KOVDlgCheckButton : public KOVDlgToggle
{
    KOV_HOST_CLASS(KOVDlgCheckButton, KOVDlgToggle);

    using KOVDlgToggle::KOVDlgToggle;

    static const char* GetChkBModifyNotification() { return GetToggleModifyNotification(); }
};

class KOVDlgRadioButton : public KOVDlgRadio
{
    KOV_HOST_CLASS(KOVDlgRadioButton, KOVDlgRadio);

    using KOVDlgRadio::KOVDlgRadio;

    static const char* GetRadBModifyNotification() { return GetToggleModifyNotification(); }
};

/// A control that holds a number, in metres or radians once it has a unit (see KOVPemFrameToolbox).
class KOVDlgControl : public KOVDialog
{
    KOV_HOST_CLASS(KOVDlgControl, KOVDialog);

    using KOVDialog::KOVDialog;

    /// What the control holds when the user types 1.
    void SetUnitSize(double size) { _unitSize = size; }
    double GetUnitSize() const { return _unitSize; }

private:
    double _unitSize = 1;
};

/// A number within a range. The range binds the user, not the program.
class KOVDlgSpinner : public KOVDlgControl
{
    KOV_HOST_CLASS(KOVDlgSpinner, KOVDlgControl);

    KOV_DLG_NOTIFICATION(SpinnerModify);

    using KOVDlgControl::KOVDlgControl;

    void SetMinMaxStep(double minimum, double maximum, double step);
    double GetStep() const { return _step; }
    void SetValue(double value, bool notify = false);
    double GetValue() const { return _value; }

protected:
    /// Also takes "up" and "down", for one step.
    KOVRefusal Enter(const KOVUnicodeString& value) override;
    std::vector<KOVUnicodeString> GetSampleEntries() const override;

private:
    double _value = 0;
    double _minimum = 0;
    double _maximum = 100;
    double _step = 1;
};

/// A field of text. Positions lie between characters, and count from 0.
///
/// A user's entry sends the focus-in notification, selects all and sends the selection notification, types key by key,
/// and ends with the modify notification.
class KOVDlgEditor : public KOVDlgControl
{
    KOV_HOST_CLASS(KOVDlgEditor, KOVDlgControl);

    KOV_DLG_NOTIFICATION(EditModify);
    KOV_DLG_NOTIFICATION(EditFocusIn);
    KOV_DLG_NOTIFICATION(EditSelectionChange);

    enum class Kind
    {
        SingleLine,
        MultiLine,
        /// Takes a whole number at once, not key by key.
        Number
    };

    struct Selection
    {
        int start = 0;
        int end = 0;
    };

    using InputCallback = std::function<void(const KOVUnicodeString& text)>;
    using VerifyCallback = std::function<bool(const KOVUnicodeString& text)>;

    KOVDlgEditor(KOVDialog* parent, KOVString name, Kind kind = Kind::SingleLine);

    /// Called at once with the new text: after each key, with the caret behind what was typed, and by SetText.
    void SetInputCallback(InputCallback callback) { _onInput = std::move(callback); }
    /// Asked before each key, with the text that it would leave. A refused key is lost.
    void SetVerifyCallback(VerifyCallback callback) { _verify = std::move(callback); }
    /// Keys beyond it are lost.
    void SetMaxTextLength(int characters) { _maxLength = characters; }
    /// Whether keys beyond the 7-bit characters are taken, as they are unless this is turned off; when they are not,
    /// they are lost. What the program writes is never refused.
    void SetWcsManagement(bool wide) { _wideCharacters = wide; }
    bool GetWcsManagement() const { return _wideCharacters; }

    /// Puts the caret at the start and, if the text changes, calls the input callback whatever `notify` says.
    void SetText(const KOVUnicodeString& text, bool notify = false);
    /// Calls nobody. Line -1, or one past the last, is appended; an editor of one line only ever has that one.
    void SetLine(const KOVUnicodeString& text, int line = -1);
    /// Calls nobody.
    void LoadText(const KOVUnicodeString& text);
    const KOVUnicodeString& GetText() const { return _text; }

    void SetValue(double value, bool notify = false);
    double GetValue() const { return _value; }
    /// Of a number editor, in its unit: a number typed outside them is refused. What the program writes never is.
    void SetRange(double minimum, double maximum);

    /// Clamped to the text; never notifies.
    void SetSelection(int start, int end);
    Selection GetSelection() const { return _selection; }

protected:
    friend class KOVDlgUser;

    KOVRefusal Enter(const KOVUnicodeString& value) override;
    std::vector<KOVUnicodeString> GetSampleEntries() const override;

private:
    void Select(int start, int end);
    void Type(const KOVUnicodeString& keys);
    void TypeKey(char32_t key);
    void ReportInput();

    Kind _kind;
    KOVUnicodeString _text;
    double _value = 0;
    double _minimum = -std::numeric_limits<double>::infinity();
    double _maximum = std::numeric_limits<double>::infinity();
    Selection _selection;
    std::optional<int> _maxLength;
    bool _wideCharacters = true;
    InputCallback _onInput;
    VerifyCallback _verify;
};
