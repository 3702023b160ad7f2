#pragma once

#include "frame/Agent.h"
#include "system/Flags.h"

#include <array>
#include <map>

class KOVDlgWindow;

/// Why a gesture was not made, with what would be accepted; nothing when it was made.
using KOVRefusal = std::optional<std::string>;

/// Declares a control's notification, and the operation that names it to AddAnalyseNotificationCB and AcceptOnNotify.
#define KOV_DLG_NOTIFICATION(Name)                                                                                     \
    KOV_HOST_NOTIFICATION(KOVDlg##Name##Notification, KOVNotification);                                                \
    static const char* Get##Name##Notification()                                                                       \
    {                                                                                                                  \
        return KOVDlg##Name##Notification::ClassName();                                                                \
    }                                                                                                                  \
    static_assert(true)

/// A place in the grid of a window or a frame.
struct KOVDlgCell
{
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
};

/// A place on the tabulation lines of a window: the vertical line on which a control stands and the horizontal one,
/// each with how it is attached to it; -1 for no line.
struct KOVDlgTabulation
{
    int verticalLine = -1;
    int verticalMode = 0;
    int horizontalLine = -1;
    int horizontalMode = 0;
};

/// A window, a control or a menu item. It is made with `new` and belongs to its parent, which is also its first father.
/// It outlives its parent's destructor, and may be asked for delayed destruction earlier.
///
/// A write by the program notifies only when its `notify` argument says so. Notifications are queued, so they also
/// reach callbacks that are added later in the same handler.
class KOVDialog : public KOVCommand
{
    KOV_HOST_CLASS(KOVDialog, KOVCommand);

    KOVDialog(KOVDialog* parent, KOVString name);
    ~KOVDialog() override;

    KOVDialog* GetParent() const { return _parent.Get(); }
    /// In the order of their creation.
    std::vector<KOVDialog*> GetChildren() const;
    int GetChildCount() const { return static_cast<int>(GetChildren().size()); }
    /// Itself, or the nearest window above it.
    KOVDlgWindow* GetWindow() const;

    /// A window starts hidden, anything else shown.
    virtual void SetVisibility(bool shown) { _shown = shown; }
    bool GetVisibility() const { return _shown; }
    void SetSensitivity(bool sensitive) { _sensitive = sensitive; }
    bool GetSensitivity() const { return _sensitive; }

    void SetTitle(KOVUnicodeString title) { _title = std::move(title); }
    /// Unless set, the resource "NAME.Title"; for a window, "Title".
    KOVUnicodeString GetTitle() const;
    void SetShortHelp(KOVUnicodeString help) { _shortHelp = std::move(help); }
    const KOVUnicodeString& GetShortHelp() const { return _shortHelp; }
    void SetLongHelp(KOVUnicodeString help) { _longHelp = std::move(help); }
    const KOVUnicodeString& GetLongHelp() const { return _longHelp; }
    void SetIconName(KOVString icon) { SetIconName(std::move(icon), {}, {}, {}); }
    /// The icons of a button as it stands, pressed, under the pointer and insensitive; an empty name shows the first.
    void SetIconName(KOVString normal, KOVString pressed, KOVString focused, KOVString insensitive)
    {
        _icons = {std::move(normal), std::move(pressed), std::move(focused), std::move(insensitive)};
    }
    /// The icon shown as it stands.
    const KOVString& GetIconName() const { return _icons[0]; }
    const std::array<KOVString, 4>& GetIconNames() const { return _icons; }

    /// In characters and in lines.
    void SetVisibleTextWidth(int width) { _textWidth = width; }
    int GetVisibleTextWidth() const { return _textWidth; }
    void SetVisibleTextHeight(int height) { _textHeight = height; }
    int GetVisibleTextHeight() const { return _textHeight; }
    void SetGridConstraints(KOVDlgCell cell) { _cell = cell; }
    KOVDlgCell GetGridConstraints() const { return _cell; }
    /// Lays children out row by row; a null entry leaves its cell empty.
    static void Arrange(const std::vector<std::vector<KOVDialog*>>& rows);
    /// Puts the controls on a tabulation line, kept as their grid cells are.
    static void SetVerticalAttachment(int line, int mode, const std::vector<KOVDialog*>& controls);
    static void SetHorizontalAttachment(int line, int mode, const std::vector<KOVDialog*>& controls);
    KOVDlgTabulation GetTabulation() const { return _tabulation; }

    /// Its catalogs, the most derived class's at level 0; null past the last. See KOV_RESOURCES.
    virtual const char* GetResourceFilename(int level) const;
    /// From the first catalog that has the key: its own, then its parents'.
    KOVUnicodeString GetResourceValueFromKey(const KOVString& key) const;

protected:
    friend class KOVDlgUser;

    virtual bool IsPressable() const { return false; }
    virtual void Press() {}
    virtual KOVRefusal Enter(const KOVUnicodeString& value);
    /// Values that Enter takes: all of them, or a few examples.
    virtual std::vector<KOVUnicodeString> GetSampleEntries() const { return {}; }

private:
    const char* FindCatalog(const KOVString& key) const;

    KOVWeak<KOVDialog> _parent;
    std::vector<KOVWeak<KOVDialog>> _children;
    std::optional<KOVUnicodeString> _title;
    KOVUnicodeString _shortHelp;
    KOVUnicodeString _longHelp;
    std::array<KOVString, 4> _icons;
    KOVDlgCell _cell;
    KOVDlgTabulation _tabulation;
    int _textWidth = 0;
    int _textHeight = 1;
    bool _shown = true;
    bool _sensitive = true;
};

/// A top-level window. Neither its close box nor any of its buttons hides it: that is left to whoever listens.
class KOVDlgWindow : public KOVDialog
{
    KOV_HOST_CLASS(KOVDlgWindow, KOVDialog);

    KOV_DLG_NOTIFICATION(WindClose);

    /// Without a parent, a child of the main window.
    KOVDlgWindow(KOVDialog* parent, KOVString name);

    /// Showing it also raises it above the other windows.
    void SetVisibility(bool shown) override;

    /// What its buttons and its close box send is on its way to the command already: passing it on does not repeat it.
    void SendNotification(KOVCommand* receiver, KOVNotification* notification);

protected:
    friend class KOVDlgUser;

    void SendAnswer(KOVHandle<KOVNotification> answer);
    virtual void PressCloseBox();

private:
    friend class KOVApplicationFrame;

    KOVDlgWindow();

    std::uint64_t _raisedAt = 0;
    KOVHandle<KOVNotification> _answer;
};

enum class KOVDlgButtons
{
    None = 0,
    OK = 0x1,
    Apply = 0x2,
    Cancel = 0x4,
    Close = 0x8,
    Reset = 0x10,
    OKCancel = OK | Cancel,
    OKApplyCancel = OK | Apply | Cancel
};
KOV_FLAGS(KOVDlgButtons);

/// A window with a row of standard buttons. None is modal.
class KOVDlgDialog : public KOVDlgWindow
{
    KOV_HOST_CLASS(KOVDlgDialog, KOVDlgWindow);

    KOV_DLG_NOTIFICATION(DiaOK);
    KOV_DLG_NOTIFICATION(DiaAPPLY);
    KOV_DLG_NOTIFICATION(DiaCANCEL);
    KOV_DLG_NOTIFICATION(DiaCLOSE);

    KOVDlgDialog(KOVDialog* parent, KOVString name, KOVDlgButtons buttons = KOVDlgButtons::OKCancel);

    bool HasButton(KOVDlgButtons button) const { return HasAny(_buttons, button); }
    /// In place of the button's usual title.
    void SetButtonTitle(KOVDlgButtons button, KOVUnicodeString title) { _buttonTitles[button] = std::move(title); }
    /// Empty for a button that keeps its usual title.
    KOVUnicodeString GetButtonTitle(KOVDlgButtons button) const
    {
        const auto found = _buttonTitles.find(button);
        return found == _buttonTitles.end() ? KOVUnicodeString() : found->second;
    }
    void SetOKSensitivity(bool sensitive) { _okSensitive = sensitive; }
    bool GetOKSensitivity() const { return _okSensitive; }

protected:
    friend class KOVDlgUser;

    virtual void PressButton(KOVDlgButtons button);

private:
    KOVDlgButtons _buttons;
    std::map<KOVDlgButtons, KOVUnicodeString> _buttonTitles;
    bool _okSensitive = true;
};

/// The base of a command's panel.
class KOVFrmDialog : public KOVDlgDialog
{
    KOV_HOST_CLASS(KOVFrmDialog, KOVDlgDialog);

    using KOVDlgDialog::KOVDlgDialog;
};

/// The windows of the current editor. Those that nobody has ended go when it is closed.
class KOVApplicationFrame : public virtual KOVBaseUnknown
{
    KOV_HOST_CLASS(KOVApplicationFrame, KOVBaseUnknown);

    /// Null while no editor is open.
    static KOVApplicationFrame* GetFrame();

    KOVDlgWindow* GetMainWindow() const { return _mainWindow.Get(); }
    /// Until the pointer next moves, the editor's window shows that the program is working.
    static void SetBusyCursor();

private:
    friend class KOVDlgNotify;
    friend class KOVDlgUser;

    KOVApplicationFrame();

    KOVHandle<KOVDlgWindow> _mainWindow;
    std::optional<bool> _nextAnswer;
};

/// The frame's main window, or null.
KOVDlgWindow* KOVMainWindow();
