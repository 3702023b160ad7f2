#include "dialog/User.h"

#include "Paths.h"
#include "Words.h"
#include "dialog/FileBox.h"
#include "dialog/Menus.h"
#include "dialog/OptionAgents.h"
#include "frame/Editor.h"
#include "frame/Manipulator.h"

#include <algorithm>

using namespace host;

namespace {

constexpr std::pair<const char*, KOVDlgButtons> standardButtons[] = {{"ok", KOVDlgButtons::OK},
                                                                     {"apply", KOVDlgButtons::Apply},
                                                                     {"cancel", KOVDlgButtons::Cancel},
                                                                     {"reset", KOVDlgButtons::Reset}};

KOVRefusal Gesture(const std::function<KOVRefusal()>& work)
{
    KOVRefusal refusal;
    KOVTransaction::Run([&] { refusal = work(); });
    return refusal;
}

std::string RefuseName(const char* what, const KOVString& name, const std::vector<KOVString>& accepted)
{
    return KOVString("there is no ") + what + " " + Quoted(name) + "; expected " + ListWords(accepted);
}

std::vector<KOVString> NamesOf(const std::vector<KOVDlgUser::Entries>& entries)
{
    std::vector<KOVString> names;
    for (const KOVDlgUser::Entries& entry : entries)
        names.push_back(entry.name);
    return names;
}

void CollectShownWindows(const KOVDialog& parent, std::vector<KOVDlgWindow*>& windows)
{
    for (KOVDialog* child : parent.GetChildren()) {
        if (child->GetWindow() == child && child->GetVisibility())
            windows.push_back(child->GetWindow());
        CollectShownWindows(*child, windows);
    }
}

KOVDlgDialog* TopWindowWith(KOVDlgButtons button)
{
    for (KOVDlgWindow* window : KOVDlgUser::GetWindows()) {
        if (auto* dialog = KOVSysDynamicCast<KOVDlgDialog>(window); dialog && dialog->HasButton(button))
            return dialog;
    }
    return nullptr;
}

bool CanPress(const KOVDlgDialog* dialog, KOVDlgButtons button)
{
    return dialog && dialog->GetSensitivity() && (button != KOVDlgButtons::OK || dialog->GetOKSensitivity());
}

template <class Wanted, class Item>
Wanted* FirstOfKind(const std::vector<Item*>& items)
{
    const auto found = std::find_if(items.begin(), items.end(), KOVSysDynamicCast<Wanted>);
    return found == items.end() ? nullptr : KOVSysDynamicCast<Wanted>(*found);
}

std::vector<KOVOptionAgent*> PaletteOptions()
{
    std::vector<KOVOptionAgent*> options;
    KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor();
    for (KOVDialogAgent* agent : editor ? editor->GetSDO()->GetElements() : std::vector<KOVDialogAgent*>{}) {
        if (auto* option = KOVSysDynamicCast<KOVOptionAgent>(agent))
            options.push_back(option);
    }
    return options;
}

KOVOptionAgent* FindOption(const KOVString& name)
{
    for (KOVOptionAgent* option : PaletteOptions()) {
        if (option->GetName() == name || option->GetResourceID() == name)
            return option;
    }
    return nullptr;
}

/// The control is kept for as long as the work takes, whatever its notifications set off.
template <class Control>
KOVRefusal WithControl(const KOVString& path, const char* what, const std::function<KOVRefusal(Control&)>& work)
{
    return Gesture([&]() -> KOVRefusal {
        const KOVHandle<Control> control = KOVDlgUser::Find(path);
        if (!control)
            return RefuseName(what, path, NamesOf(KOVDlgUser::ListEnterable()));
        if (const KOVRefusal unusable = WhyUnusable(*control))
            return *unusable + "; expected " + ListWords(NamesOf(KOVDlgUser::ListEnterable()));
        return work(*control);
    });
}

std::vector<KOVDialog*> ControlsOf(const KOVDialog& root)
{
    std::vector<KOVDialog*> controls;
    CollectControls(root, controls);
    return controls;
}

} // namespace

KOVRefusal KOVDlgUser::Enter(const KOVString& path, const KOVUnicodeString& value)
{
    if (!Find(path) && FindOption(path))
        return ChooseOption(path, value);
    return WithControl<KOVDialog>(path, "control", [&](KOVDialog& control) { return control.Enter(value); });
}

KOVRefusal KOVDlgUser::Press(const KOVString& path)
{
    return Gesture([&]() -> KOVRefusal {
        for (const auto& [name, button] : standardButtons) {
            if (path == name)
                return PressStandardButton(name, button);
        }
        const std::vector<KOVDlgWindow*> windows = GetWindows();
        if (windows.empty() || (path != "close" && path != "close-box"))
            return PressAmong(GetControls(), path, "button", ListPressable);
        if (path == "close" && TopWindowWith(KOVDlgButtons::Close) == windows.front())
            return PressStandardButton(path, KOVDlgButtons::Close);
        windows.front()->PressCloseBox();
        return {};
    });
}

KOVRefusal KOVDlgUser::SelectText(const KOVString& path, int start, int end)
{
    return WithControl<KOVDlgEditor>(path, "editor", [&](KOVDlgEditor& editor) {
        editor.Select(start, end);
        return KOVRefusal();
    });
}

KOVRefusal KOVDlgUser::Type(const KOVString& path, const KOVUnicodeString& keys)
{
    return WithControl<KOVDlgEditor>(path, "editor", [&](KOVDlgEditor& editor) {
        editor.Select(editor.GetSelection().start, editor.GetSelection().end);
        editor.Type(keys);
        return KOVRefusal();
    });
}

KOVRefusal KOVDlgUser::ChooseMenuItem(const KOVString& path)
{
    KOVRefusal refusal;
    LookAtMenu([&](KOVDialog& menu) { refusal = ChooseIn(menu, path); });
    return refusal;
}

KOVRefusal KOVDlgUser::ChooseControlMenuItem(const KOVString& control, const KOVString& path)
{
    return WithControl<KOVDialog>(control, "control", [&](KOVDialog& owner) -> KOVRefusal {
        const KOVHandle<KOVDlgContextualMenu> menu = FirstOfKind<KOVDlgContextualMenu>(owner.GetChildren());
        if (!menu)
            return control + " has no menu";
        menu->NotifyFather<KOVDlgContextualMenu::KOVDlgMenuVisibilityNotification>();
        KOVTransaction::Flush();
        const KOVRefusal refusal = ChooseIn(*menu, path);
        KOVTawToolbox::EmptyContextualMenu(menu.Get());
        return refusal;
    });
}

KOVRefusal KOVDlgUser::ChooseOption(const KOVString& bar, const KOVString& item)
{
    return Gesture([&]() -> KOVRefusal {
        KOVOptionAgent* option = FindOption(bar);
        if (!option)
            return RefuseName("option bar", bar, NamesOf(ListOptions()));
        if (!option->GetSensitivity())
            return bar + " is insensitive; expected " + ListWords(NamesOf(ListOptions()));
        const KOVRefusal refusal = option->Choose(item);
        if (!refusal)
            option->NotifyChoice();
        return refusal;
    });
}

KOVRefusal KOVDlgUser::AnswerFileBox(const KOVUnicodeString& fileName)
{
    return Gesture([&]() -> KOVRefusal {
        auto* box = FirstOfKind<KOVIWepDialogBox>(GetWindows());
        if (!box)
            return "no file box is open; expected a command that asks for a file";
        box->_fileName = fileName;
        box->PressButton(KOVDlgButtons::OK);
        return {};
    });
}

void KOVDlgUser::PrepareAnswer(bool yes)
{
    if (KOVApplicationFrame* frame = KOVApplicationFrame::GetFrame())
        frame->_nextAnswer = yes;
}

std::vector<KOVDlgWindow*> KOVDlgUser::GetWindows()
{
    std::vector<KOVDlgWindow*> windows;
    if (const KOVDlgWindow* mainWindow = KOVMainWindow())
        CollectShownWindows(*mainWindow, windows);
    std::sort(windows.begin(), windows.end(),
              [](const KOVDlgWindow* a, const KOVDlgWindow* b) { return a->_raisedAt > b->_raisedAt; });
    return windows;
}

KOVDialog* KOVDlgUser::Find(const KOVString& path)
{
    return FindByPath(GetControls(), path);
}

void KOVDlgUser::LookAtMenu(const std::function<void(KOVDialog&)>& look)
{
    KOVTransaction::Run([&] {
        const KOVOwned<KOVDlgContextualMenu> menu = new KOVDlgContextualMenu(nullptr, "ContextualMenu");
        if (KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor()) {
            const auto context = KOVMake<KOVContext>(editor->GetPointer().Probe(), menu.Get());
            KOVManipulator* handle = context->pointer.manipulator.Get();
            const bool suppressed = handle && handle->CallListeners(context.Get()) && menu->GetChildCount() == 0;
            if (!suppressed)
                editor->GetPointer().SendToCommand(context);
        }
        look(*menu);
    });
}

KOVDialog* KOVDlgUser::FindIn(KOVDialog& root, const KOVString& path)
{
    return FindByPath(ControlsOf(root), path);
}

std::vector<KOVString> KOVDlgUser::ListPressable()
{
    std::vector<KOVString> names = ListPressableAmong(GetControls());
    for (const auto& [name, button] : standardButtons) {
        if (CanPress(TopWindowWith(button), button))
            names.emplace_back(name);
    }
    if (!GetWindows().empty())
        names.emplace_back("close");
    return names;
}

std::vector<KOVDlgUser::Entries> KOVDlgUser::ListEnterable()
{
    std::vector<Entries> entries;
    const Controls controls = GetControls();
    for (const KOVDialog* control : controls) {
        if (std::vector<KOVUnicodeString> values = control->GetSampleEntries();
            !values.empty() && !WhyUnusable(*control))
            entries.push_back({PathOf(controls, *control), std::move(values)});
    }
    return entries;
}

std::vector<KOVDlgUser::Entries> KOVDlgUser::ListOptions()
{
    std::vector<Entries> entries;
    for (const KOVOptionAgent* option : PaletteOptions()) {
        if (std::vector<KOVString> values = option->GetSampleChoices(); !values.empty() && option->GetSensitivity())
            entries.push_back({option->GetName(), std::move(values)});
    }
    return entries;
}

std::vector<KOVString> KOVDlgUser::ListMenuItems()
{
    std::vector<KOVString> names;
    LookAtMenu([&](const KOVDialog& menu) { names = ListPressableAmong(ControlsOf(menu)); });
    return names;
}

bool KOVDlgUser::IsFileBoxOpen()
{
    return FirstOfKind<KOVIWepDialogBox>(GetWindows());
}

KOVDlgUser::Controls KOVDlgUser::GetControls()
{
    Controls controls;
    for (const KOVDlgWindow* window : GetWindows())
        CollectControls(*window, controls);
    return controls;
}

std::vector<KOVString> KOVDlgUser::ListPressableAmong(const Controls& controls)
{
    std::vector<KOVString> names;
    for (const KOVDialog* control : controls) {
        if (control->IsPressable() && !WhyUnusable(*control))
            names.push_back(PathOf(controls, *control));
    }
    return names;
}

KOVRefusal KOVDlgUser::PressAmong(const Controls& controls, const KOVString& path, const char* what,
                                  const std::function<std::vector<KOVString>()>& accepted)
{
    // A submenu or a separator may be named like an item.
    Controls pressable = controls;
    std::erase_if(pressable, [](const KOVDialog* control) { return !control->IsPressable(); });
    KOVDialog* control = FindByPath(controls, path);
    if (control && !control->IsPressable())
        control = FindByPath(pressable, path);
    if (!control)
        return RefuseName(what, path, accepted());
    if (const KOVRefusal unusable = WhyUnusable(*control))
        return *unusable + "; expected " + ListWords(accepted());
    control->Press();
    return {};
}

KOVRefusal KOVDlgUser::PressStandardButton(const KOVString& name, KOVDlgButtons button)
{
    KOVDlgDialog* dialog = TopWindowWith(button);
    if (!dialog)
        return RefuseName("button", name, ListPressable());
    if (!CanPress(dialog, button))
        return name + " is insensitive; expected " + ListWords(ListPressable());
    dialog->PressButton(button);
    return {};
}

KOVRefusal KOVDlgUser::ChooseIn(KOVDialog& menu, const KOVString& path)
{
    const Controls items = ControlsOf(menu);
    const KOVRefusal refusal = PressAmong(items, path, "menu item", [&] { return ListPressableAmong(items); });
    // The items must last until their notifications have been answered.
    KOVTransaction::Flush();
    return refusal;
}
