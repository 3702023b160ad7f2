#pragma once

#include "drawing/Model.h"
#include "frame/Undo.h"
#include "visualisation/Representation.h"

#include <map>

namespace host {

class Drawing;

/// The base of every object of a drawing: its place in the tree, its deletion, what depends on it, and its
/// representation, which is rebuilt only when it is next needed.
///
/// A feature owns its children. It may hold handles on what it depends on, and on its fathers; what would close any
/// other circle must be a KOVWeak.
class Feature : public KOVISpecObject, public KOVIAlias, public KOVI2DGeoVisu
{
    KOV_HOST_CLASS(Feature, KOVBaseUnknown);

    /// Makes a child. Its constructor runs outside the drawing; what needs the drawing goes in OnCreated.
    template <class Child, class... Arguments>
    KOVHandle<Child> Create(Arguments&&... arguments)
    {
        KOVHandle<Child> child = KOVMake<Child>(std::forward<Arguments>(arguments)...);
        Adopt(*child);
        return child;
    }
    /// Undoably. Does nothing to a feature that is deleted already.
    void Delete();
    /// Undoably gives it another father in the same drawing.
    void MoveTo(Feature& father);
    bool IsNull() const override;

    Feature* Father() const { return _father.Get(); }
    /// Null outside a drawing.
    Drawing* GetDrawing() const;
    /// Those that are not deleted, oldest first.
    std::vector<KOVHandle<Feature>> Children() const;
    bool HasChildren() const { return _children && !_children->empty(); }
    std::size_t ChildCount() const { return _children ? _children->size() : 0; }
    /// The child made last of those that are not deleted; null when there is none.
    Feature* YoungestChild() const { return HasChildren() ? _children->rbegin()->second.Get() : nullptr; }
    /// Higher for what was made later.
    std::uint64_t Serial() const { return _serial; }

    /// From now on, whatever touches that object touches this feature. Anything but a feature is ignored.
    void DependOn(const KOVBaseUnknown_var& object);
    /// Those that are not deleted.
    std::vector<KOVHandle<Feature>> Dependents() const;
    /// Marks it, and all that depends on it, as changed.
    void Touch();
    /// Marks only what depends on it.
    void TouchDependents();

    /// The journal in which a change must be recorded, given the period of the last record; null when none need be.
    KOVUndoJournal* JournalFor(std::uint64_t recordedPeriod) const;
    /// Brings the representation up to date if it was touched.
    void UpdateRep();
    /// Asks for what UpdateRep reads, a step at a time, as KOVBaseUnknown::Prefetch does.
    void PrefetchRedraw(int step) const;

    KOVISpecObject_var GetFather() const override { return Father(); }
    KOVISpecObject_var GetContainer() const override;
    void Update() override { Touch(); }
    KOVUnicodeString GetAlias() const override;
    void SetAlias(const KOVUnicodeString& alias) override;
    KOVHandle<KOVRep> GiveRep() override;
    bool ModifyRep(const KOVNotification&) override { return false; }

protected:
    Feature();
    ~Feature() override;

    virtual void OnCreated() {}
    /// Runs before Delete takes the feature away, and never for an undo: the place to delete or edit what goes with it.
    virtual void OnDelete() {}
    /// The feature, or something that it depends on, has changed or is about to: forget what was computed from it.
    virtual void OnTouch() {}
    virtual void OnChildrenChanged() {}

    /// The representation as it must be now: the one in use, brought up to date, or a new one.
    virtual KOVHandle<KOVRep> RenewRep(const KOVHandle<KOVRep>& /*inUse*/) { return BuildRep(); }
    /// Where the children's representations go; null when they are not shown that way.
    virtual KOV2DBagRep* BagOfChildren() { return nullptr; }

    void BecomeRoot(Drawing& drawing);
    /// Lets go of all descendants, which frees those that hold their fathers.
    void Dismantle();

private:
    class Parentage;
    class Presence;
    struct Rarities;

    void Adopt(Feature& child);
    void SetPresent(bool present);
    void SetFather(Feature& father);
    Rarities& GetRarities();

    const std::uint64_t _serial;
    KOVWeak<Feature> _father;
    KOVWeak<Feature> _root;
    /// Made for the first child: most features never have one.
    std::unique_ptr<std::map<std::uint64_t, KOVHandle<Feature>>> _children;
    KOVHandle<KOVRep> _rep;
    std::unique_ptr<Rarities> _rarities;
    std::uint64_t _createdIn = 0;
    bool _present = false;
    bool _stale = false;
    bool _touching = false;
};

/// A part of a feature's state that undo restores. It is read through `->`, and changed through Edit, whose result is
/// to be written to at once and not kept.
template <class State>
class Journaled
{
public:
    explicit Journaled(Feature& owner, State initial = {}) : _owner(owner), _state(std::move(initial)) {}
    Journaled(const Journaled&) = delete;
    Journaled& operator=(const Journaled&) = delete;

    const State& operator*() const { return _state; }
    const State* operator->() const { return &_state; }

    State& Edit()
    {
        if (KOVUndoJournal* journal = _owner.JournalFor(_recordedPeriod)) {
            _recordedPeriod = journal->GetPeriod();
            journal->Record(std::make_unique<Snapshot>(*this));
        }
        _owner.Touch();
        return _state;
    }

    /// Edits one field, unless it has that value already.
    template <class Field, class Owner, class Value>
    void Set(Field Owner::*field, Value&& value)
    {
        if (!(_state.*field == value))
            Edit().*field = std::forward<Value>(value);
    }

private:
    class Snapshot : public KOVModelChange
    {
    public:
        explicit Snapshot(Journaled& source) : KOVModelChange(&source._owner), _source(source), _other(source._state) {}

        void Swap() override
        {
            std::swap(_source._state, _other);
            _source._owner.Touch();
        }

    private:
        Journaled& _source;
        State _other;
    };

    Feature& _owner;
    State _state;
    std::uint64_t _recordedPeriod = 0;
};

} // namespace host
