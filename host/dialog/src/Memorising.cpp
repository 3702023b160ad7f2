#include "dialog/Memorising.h"

namespace {

void ForEachMemControl(const KOVDialog& parent, const std::function<void(KOVDrwMemControl&)>& visit)
{
    for (KOVDialog* child : parent.GetChildren()) {
        if (auto* control = dynamic_cast<KOVDrwMemControl*>(child))
            visit(*control);
        if (child->GetWindow() != child)
            ForEachMemControl(*child, visit);
    }
}

} // namespace

KOVDrwMemControl::KOVDrwMemControl(const KOVDialog& control) : _key(control.GetName())
{
    // Panels of different commands use the same names for their controls.
    if (const auto* panel = KOVSysDynamicCast<KOVDrwMemDialog>(control.GetWindow())) {
        _repository = panel->GetRepositoryName();
        _key = panel->GetName() + "." + _key;
    }
}

void KOVDrwMemControl::StoreValue() const
{
    KOVSaveSetting(_repository, _key, GetMemory());
}

bool KOVDrwMemControl::RestoreValue(bool notify)
{
    const KOVSettingRepository* settings = KOVSettingRepository::GetRepository(_repository);
    Value value = GetMemory();
    if (!settings || !std::visit([&](auto& held) { return settings->ReadSetting(_key, held); }, value))
        return false;
    SetMemory(value, notify);
    return true;
}

KOVDrwMemEditor::KOVDrwMemEditor(KOVDialog* parent, KOVString name, Kind kind)
    : KOVDlgEditor(parent, std::move(name), kind), KOVDrwMemControl(static_cast<const KOVDialog&>(*this))
{}

void KOVDrwMemEditor::SetMemory(const Value& value, bool notify)
{
    const auto& text = std::get<KOVUnicodeString>(value);
    notify ? SetText(text, true) : LoadText(text);
}

KOVDrwMemDialog::KOVDrwMemDialog(KOVDialog* parent, KOVString name, KOVDlgButtons buttons, KOVString repository)
    : KOVFrmDialog(parent, std::move(name), buttons), _repository(std::move(repository))
{}

void KOVDrwMemDialog::Apply()
{
    ForEachMemControl(*this, [](const KOVDrwMemControl& control) { control.StoreValue(); });
}

void KOVDrwMemDialog::InitForCreation(bool notify)
{
    bool remembers = false;
    ForEachMemControl(*this, [&](KOVDrwMemControl& control) { remembers |= control.RestoreValue(notify); });
    if (notify && !remembers)
        ResetWidgets();
}

void KOVDrwMemDialog::Display(bool isModification, bool notify)
{
    if (!isModification)
        InitForCreation(notify);
}

void KOVDrwMemDialog::PressButton(KOVDlgButtons button)
{
    button == KOVDlgButtons::Reset ? ResetWidgets() : KOVFrmDialog::PressButton(button);
}

void KOVDrwMemDialog::SetCurrentStyle(const KOVUnicodeString& standard, const KOVUnicodeString& style)
{
    _standardName = standard;
    _styleName = style;
}
