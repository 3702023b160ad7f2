#pragma once

#include "dialog/Menus.h"

/// Fills a contextual menu or a submenu on behalf of a command, which becomes the father of the items. A handler may be
/// empty, and is not called once that command has been ended.
class KOVMenuMaker
{
public:
    struct Item
    {
        KOVString name;
        /// The key of its title; the name when empty.
        KOVString key;
        KOVString icon;
        /// The maker's when empty.
        KOVString catalog;
        /// Takes the place of the catalog's text.
        std::optional<KOVUnicodeString> title;
        bool sensitive = true;
    };

    /// The menu of a KOVContext; null for any other notification.
    static KOVDlgContextualMenu* MenuOf(KOVNotification* notification);
    /// For SendCommandSpecificObject: null unless a contextual menu is what is asked for.
    static KOVDlgContextualMenu* MenuOf(const char* className, KOVNotification* notification);

    KOVMenuMaker(KOVCommand& owner, KOVDlgMenu& menu, KOVString catalog);

    void AddPush(const Item& item, std::function<void()> onChosen);
    /// The handler gets the item's new state.
    void AddCheck(const Item& item, bool checked, std::function<void(bool checked)> onToggled);
    /// The handler is called when the item is checked, not when it gives way to another.
    void AddRadio(const Item& item, bool checked, std::function<void()> onChosen);
    void AddSeparator(KOVString name = "Separator");
    KOVMenuMaker AddSubMenu(const Item& item);

private:
    template <class Control>
    Control* Add(const Item& item);

    KOVCommand& _owner;
    KOVDlgMenu& _menu;
    KOVString _catalog;
};
