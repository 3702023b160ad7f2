#pragma once

#include "system/Strings.h"

#include <functional>

class KOVCommand;
class KOVDialog;

/// Fills a menu with items that call back a command, for as long as that command lives.
class KOVDimMenu
{
public:
    struct Item
    {
        KOVString name;
        KOVString icon;
        /// The text of the name in the catalog "KOVDimAgent", when it is left empty.
        KOVUnicodeString title;
        bool sensitive = true;
    };

    KOVDimMenu(KOVDialog& menu, KOVCommand& owner) : _menu(&menu), _owner(&owner) {}

    /// An item that is being unchecked does not call back.
    void AddRadio(const Item& item, bool checked, std::function<void()> onChosen);
    void AddCheck(const Item& item, bool checked, std::function<void(bool checked)> onToggled);
    void AddPush(const Item& item, std::function<void()> onChosen);
    void AddSeparator(const KOVString& name);
    KOVDimMenu AddSubMenu(const KOVString& name);

private:
    void Dress(KOVDialog& widget, const Item& item);

    KOVDialog* _menu;
    KOVCommand* _owner;
};
