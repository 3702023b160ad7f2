#pragma once

#include "dialog/Controls.h"
#include "frame/Agent.h"
#include "frame/Pointer.h"

/// Holds items, in the order of their creation.
class KOVDlgMenu : public KOVDialog
{
    KOV_HOST_CLASS(KOVDlgMenu, KOVDialog);

    using KOVDialog::KOVDialog;
};

class KOVDlgSubMenu : public KOVDlgMenu
{
    KOV_HOST_CLASS(KOVDlgSubMenu, KOVDlgMenu);

    using KOVDlgMenu::KOVDlgMenu;
};

/// The menu of a right click, in the drawing or on the control that is its parent. It is filled each time that it
/// opens, and its items go once the user's choice has been answered.
class KOVDlgContextualMenu : public KOVDlgMenu
{
    KOV_HOST_CLASS(KOVDlgContextualMenu, KOVDlgMenu);

    /// A control's menu is about to open.
    KOV_DLG_NOTIFICATION(MenuVisibility);

    using KOVDlgMenu::KOVDlgMenu;
};

class KOVDlgPushItem : public KOVDlgPushButton
{
    KOV_HOST_CLASS(KOVDlgPushItem, KOVDlgPushButton);

    using KOVDlgPushButton::KOVDlgPushButton;

    static const char* GetMenuIActivateNotification() { return GetPushBActivateNotification(); }
};

class KOVDlgCheckItem : public KOVDlgToggle
{
    KOV_HOST_CLASS(KOVDlgCheckItem, KOVDlgToggle);

    using KOVDlgToggle::KOVDlgToggle;

    static const char* GetChkIModifyNotification() { return GetToggleModifyNotification(); }
};

class KOVDlgRadioItem : public KOVDlgRadio
{
    KOV_HOST_CLASS(KOVDlgRadioItem, KOVDlgRadio);

    using KOVDlgRadio::KOVDlgRadio;

    static const char* GetRadIModifyNotification() { return GetToggleModifyNotification(); }
};

class KOVDlgSeparatorItem : public KOVDlgSeparator
{
    KOV_HOST_CLASS(KOVDlgSeparatorItem, KOVDlgSeparator);

    using KOVDlgSeparator::KOVDlgSeparator;
};

/// A right click. It goes to the callbacks of the handle under the pointer, then to the command, unless those callbacks
/// left the menu empty: that is how a handle suppresses it.
class KOVContext : public KOVPointerNotification
{
    KOV_HOST_CLASS(KOVContext, KOVPointerNotification);

    KOVContext(KOVPointerState pointer, KOVDlgContextualMenu* menu)
        : KOVPointerNotification(std::move(pointer)), _menu(menu)
    {}

    KOVDlgContextualMenu* GetContextualMenu() const { return _menu.Get(); }

private:
    KOVWeak<KOVDlgContextualMenu> _menu;
};

/// Has its command fill the menu of a right click, through SendCommandSpecificObject with the class name of
/// KOVDlgContextualMenu and the KOVContext. It is never valued.
class KOVDrwContextualMenuAgent : public KOVDialogAgent
{
    KOV_HOST_CLASS(KOVDrwContextualMenuAgent, KOVDialogAgent);

    explicit KOVDrwContextualMenuAgent(const KOVString& id, AgentBehavior behavior = AgentBehavior::NoUndo);

    KOVNotifPropagationMode AnalyseNotification(KOVCommand* sender, KOVNotification* notification) override;
};

class KOVTawToolbox
{
public:
    /// Fails without a menu.
    static KOVResult EmptyContextualMenu(KOVDlgContextualMenu* menu);
};
