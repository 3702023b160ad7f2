/*
 * Builds menu items and connects them to handlers through the owning command. The public Add
 * methods share the template Add, which creates the control and sets its title, icon and
 * sensitivity; each then registers a callback on the owner. The callbacks capture the control and
 * the handler but not the maker, so a maker can be a temporary object.
 */
#include "KOVMenuMaker.h"

#include "system/Catalog.h"

KOVDlgContextualMenu* KOVMenuMaker::MenuOf(KOVNotification* notification)
{
    const auto* context = KOVSysDynamicCast<KOVContext>(notification);
    return context ? context->GetContextualMenu() : nullptr;
}

KOVDlgContextualMenu* KOVMenuMaker::MenuOf(const char* className, KOVNotification* notification)
{
    // The null test must come first, as a string_view can't be built from a null pointer. The
    // names are compared by content, not by address.
    const bool asked = className && std::string_view(className) == KOVDlgContextualMenu::ClassName();
    return asked ? MenuOf(notification) : nullptr;
}

KOVMenuMaker::KOVMenuMaker(KOVCommand& owner, KOVDlgMenu& menu, KOVString catalog)
    : _owner(owner), _menu(menu), _catalog(std::move(catalog))
{}

template <class Control>
Control* KOVMenuMaker::Add(const Item& item)
{
    auto* control = new Control(&_menu, item.name);
    control->SetFather(&_owner);
    // An explicit title wins, even an empty one. Otherwise an item with only the name "Delete" is
    // looked up under "Delete" in the maker's catalog.
    control->SetTitle(item.title ? *item.title
                                 : KOVMsgCatalog::BuildMessage(item.catalog.empty() ? _catalog : item.catalog,
                                                               item.key.empty() ? item.name : item.key));
    control->SetIconName(item.icon);
    control->SetSensitivity(item.sensitive);
    return control;
}

void KOVMenuMaker::AddPush(const Item& item, std::function<void()> onChosen)
{
    auto* push = Add<KOVDlgPushItem>(item);
    _owner.AddAnalyseNotificationCB(push, push->GetMenuIActivateNotification(),
                                    [onChosen = std::move(onChosen)](KOVCommand*, KOVNotification*) {
                                        // Calling an empty std::function would throw, so a missing
                                        // handler is tested for here.
                                        if (onChosen)
                                            onChosen();
                                    });
}

void KOVMenuMaker::AddCheck(const Item& item, bool checked, std::function<void(bool)> onToggled)
{
    auto* check = Add<KOVDlgCheckItem>(item);
    // The initial state is set before the callback is registered, so it can't reach the handler as
    // if the user had toggled the item.
    check->SetState(checked);
    _owner.AddAnalyseNotificationCB(check, check->GetChkIModifyNotification(),
                                    [check, onToggled = std::move(onToggled)](KOVCommand*, KOVNotification*) {
                                        if (onToggled)
                                            onToggled(check->IsChecked());
                                    });
}

void KOVMenuMaker::AddRadio(const Item& item, bool checked, std::function<void()> onChosen)
{
    auto* radio = Add<KOVDlgRadioItem>(item);
    radio->SetState(checked);
    _owner.AddAnalyseNotificationCB(radio, radio->GetRadIModifyNotification(),
                                    [radio, onChosen = std::move(onChosen)](KOVCommand*, KOVNotification*) {
                                        // The notification also covers the item losing its check,
                                        // hence the test of the current state.
                                        if (onChosen && radio->IsChecked())
                                            onChosen();
                                    });
}

void KOVMenuMaker::AddSeparator(KOVString name)
{
    new KOVDlgSeparatorItem(&_menu, std::move(name));
}

KOVMenuMaker KOVMenuMaker::AddSubMenu(const Item& item)
{
    // The submenu's maker inherits this maker's catalog; a catalog given in the item serves only
    // for the submenu's own title.
    return {_owner, *Add<KOVDlgSubMenu>(item), _catalog};
}
