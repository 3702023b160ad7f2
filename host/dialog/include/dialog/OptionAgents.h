#pragma once

#include "dialog/Dialog.h"
#include "frame/Agent.h"

/// An agent with a value that the user can change while it is on the editor's palette (KOVSDO). The user's change
/// values it if it is listening; a write by the program never does.
class KOVOptionAgent : public KOVDialogAgent
{
    KOV_HOST_CLASS(KOVOptionAgent, KOVDialogAgent);

    void SetSensitivity(bool sensitive) { _sensitive = sensitive; }
    bool GetSensitivity() const { return _sensitive; }

protected:
    friend class KOVDlgUser;

    KOVOptionAgent(const KOVString& name, AgentBehavior behavior);

    virtual KOVRefusal Choose(const KOVString& item) = 0;
    /// What Choose takes: all of it, or a few examples.
    virtual std::vector<KOVString> GetSampleChoices() const = 0;

private:
    void NotifyChoice();

    bool _sensitive = true;
};

/// An option bar: one of several items. Their identifiers count from 0, and the first is current to begin with.
class KOVICmdSwitchAgent : public KOVOptionAgent
{
    KOV_HOST_CLASS(KOVICmdSwitchAgent, KOVOptionAgent);

    int AddChoice(KOVString name);
    /// Nothing when no item is current.
    std::optional<int> GetCurrentChoice() const;
    /// Fails for an identifier of no item. The item need not be available to the user.
    KOVResult SetCurrentChoice(int item);
    void ClearCurrentChoice() { _current.reset(); }
    void SetChoiceAvailable(int item, bool available);

protected:
    KOVRefusal Choose(const KOVString& item) override;
    std::vector<KOVString> GetSampleChoices() const override;

private:
    friend class KOVSktAgentFactory;

    struct Item
    {
        KOVString name;
        bool available = true;
    };

    KOVICmdSwitchAgent(const KOVString& name, AgentBehavior behavior) : KOVOptionAgent(name, behavior) {}

    bool HasItem(int item) const { return item >= 0 && item < static_cast<int>(_items.size()); }

    std::vector<Item> _items;
    std::optional<int> _current = 0;
};

/// An option that is on or off. The user chooses "on", "off", or its one item "Check", which toggles it.
class KOVSktCheckAgent : public KOVOptionAgent
{
    KOV_HOST_CLASS(KOVSktCheckAgent, KOVOptionAgent);

    explicit KOVSktCheckAgent(const KOVString& name, AgentBehavior behavior = AgentBehavior::NoUndo)
        : KOVOptionAgent(name, behavior)
    {}

    void SetState(bool checked) { _checked = checked; }
    bool GetState() const { return _checked; }

protected:
    KOVRefusal Choose(const KOVString& item) override;
    std::vector<KOVString> GetSampleChoices() const override { return {"on", "off"}; }

private:
    bool _checked = false;
};

/// A field for a length in millimetres or an angle in degrees. It is read-only while it is insensitive.
class KOV2DDimension : public KOVOptionAgent
{
    KOV_HOST_CLASS(KOV2DDimension, KOVOptionAgent);

    enum class Type
    {
        Length,
        Angle
    };

    KOV2DDimension(Type type, const KOVString& name, double value, AgentBehavior behavior = AgentBehavior::NoUndo);

    void SetValue(double value) { _value = value; }
    double GetValue() const { return _value; }
    void ChangeType(Type type, double value);
    Type GetType() const { return _type; }

protected:
    KOVRefusal Choose(const KOVString& item) override;
    std::vector<KOVString> GetSampleChoices() const override { return {"0", "12.5", "30", "-45"}; }

private:
    Type _type;
    double _value;
};

class KOVSktAgentFactory
{
public:
    /// Empty when no editor is open.
    static KOVOwned<KOVICmdSwitchAgent> CreateSwitchAgent(const KOVString& name, const KOVString& resource,
                                                          AgentBehavior behavior = AgentBehavior::NoUndo |
                                                                                   AgentBehavior::Repeat);
};
