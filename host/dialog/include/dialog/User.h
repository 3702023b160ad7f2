#pragma once

#include "dialog/Dialog.h"

/// The user's side of panels, menus and option bars. Each gesture is one transaction; a refused one changes nothing.
///
/// A control is looked for in the shown windows, the one raised last first, and an item in the menu and its submenus.
/// Its path is its name, after any of the names above it ("_sortFrame/_sortCheck"); "sortCombo[2]" is the second that
/// matches.
class KOVDlgUser
{
public:
    /// Something that takes a value, with values that it takes.
    struct Entries
    {
        KOVString name;
        std::vector<KOVUnicodeString> values;
    };

    /// Fills in a control or, failing that, a field of the palette.
    static KOVRefusal Enter(const KOVString& path, const KOVUnicodeString& value);
    /// Also "ok", "apply", "cancel" and "reset", of the top window that has that button; "close", the top window's
    /// button or else its close box; and "close-box".
    static KOVRefusal Press(const KOVString& path);
    /// Selects part of an editor's text, or places its caret.
    static KOVRefusal SelectText(const KOVString& path, int start, int end);
    /// Types at an editor's caret; "\b" erases backwards.
    static KOVRefusal Type(const KOVString& path, const KOVUnicodeString& keys);

    /// In the contextual menu at the pointer.
    static KOVRefusal ChooseMenuItem(const KOVString& path);
    static KOVRefusal ChooseControlMenuItem(const KOVString& control, const KOVString& path);
    /// A bar goes by its name or its resource name.
    static KOVRefusal ChooseOption(const KOVString& bar, const KOVString& item);
    static KOVRefusal AnswerFileBox(const KOVUnicodeString& fileName);
    /// For the next question, which can't wait for a later gesture.
    static void PrepareAnswer(bool yes);

    /// The shown windows, the one raised last first.
    static std::vector<KOVDlgWindow*> GetWindows();
    /// A control of a shown window, usable or not; null when there is none.
    static KOVDialog* Find(const KOVString& path);
    /// Opens the contextual menu at the pointer, shows it to `look`, and closes it.
    static void LookAtMenu(const std::function<void(KOVDialog& menu)>& look);
    /// Below a menu or a window; null when there is none.
    static KOVDialog* FindIn(KOVDialog& root, const KOVString& path);

    static std::vector<KOVString> ListPressable();
    static std::vector<Entries> ListEnterable();
    static std::vector<Entries> ListOptions();
    static std::vector<KOVString> ListMenuItems();
    static bool IsFileBoxOpen();

private:
    using Controls = std::vector<KOVDialog*>;

    static Controls GetControls();
    static std::vector<KOVString> ListPressableAmong(const Controls& controls);
    static KOVRefusal PressAmong(const Controls& controls, const KOVString& path, const char* what,
                                 const std::function<std::vector<KOVString>()>& accepted);
    static KOVRefusal PressStandardButton(const KOVString& name, KOVDlgButtons button);
    static KOVRefusal ChooseIn(KOVDialog& menu, const KOVString& path);
};
