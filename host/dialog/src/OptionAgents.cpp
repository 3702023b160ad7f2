#include "dialog/OptionAgents.h"

#include "Words.h"
#include "frame/Editor.h"

using namespace host;

namespace {

KOV_HOST_NOTIFICATION(KOVOptionChosen, KOVNotification);

} // namespace

KOVOptionAgent::KOVOptionAgent(const KOVString& name, AgentBehavior behavior) : KOVDialogAgent(name, behavior)
{
    AcceptOnNotify(this, KOVOptionChosen::ClassName());
}

void KOVOptionAgent::NotifyChoice()
{
    NotifyFather<KOVOptionChosen>();
}

int KOVICmdSwitchAgent::AddChoice(KOVString name)
{
    _items.push_back({std::move(name)});
    return static_cast<int>(_items.size()) - 1;
}

std::optional<int> KOVICmdSwitchAgent::GetCurrentChoice() const
{
    return _items.empty() ? std::nullopt : _current;
}

KOVResult KOVICmdSwitchAgent::SetCurrentChoice(int item)
{
    if (!HasItem(item))
        return E_INVALIDARG;
    _current = item;
    return S_OK;
}

void KOVICmdSwitchAgent::SetChoiceAvailable(int item, bool available)
{
    if (HasItem(item))
        _items[item].available = available;
}

KOVRefusal KOVICmdSwitchAgent::Choose(const KOVString& item)
{
    for (int id = 0; HasItem(id); ++id) {
        if (_items[id].name == item && _items[id].available) {
            _current = id;
            return {};
        }
    }
    return RefuseValue(GetName(), item, ListWords(GetSampleChoices()));
}

std::vector<KOVString> KOVICmdSwitchAgent::GetSampleChoices() const
{
    std::vector<KOVString> names;
    for (const Item& item : _items) {
        if (item.available)
            names.push_back(item.name);
    }
    return names;
}

KOVRefusal KOVSktCheckAgent::Choose(const KOVString& item)
{
    const std::optional<bool> checked = item == "Check" ? !_checked : ReadOnOff(item);
    if (!checked)
        return RefuseValue(GetName(), item, "on, off or Check");
    _checked = *checked;
    return {};
}

KOV2DDimension::KOV2DDimension(Type type, const KOVString& name, double value, AgentBehavior behavior)
    : KOVOptionAgent(name, behavior), _type(type), _value(value)
{}

void KOV2DDimension::ChangeType(Type type, double value)
{
    _type = type;
    _value = value;
}

KOVRefusal KOV2DDimension::Choose(const KOVString& item)
{
    const std::optional<double> value = KOVText::ConvertToNum(item);
    if (!value)
        return RefuseValue(GetName(), item, "a number");
    _value = *value;
    return {};
}

KOVOwned<KOVICmdSwitchAgent> KOVSktAgentFactory::CreateSwitchAgent(const KOVString& name, const KOVString& resource,
                                                                   AgentBehavior behavior)
{
    if (!KOVFrmEditor::GetCurrentEditor())
        return {};
    auto* bar = new KOVICmdSwitchAgent(name, behavior);
    bar->SetResourceID(resource);
    return bar;
}
