/*
 * Keeps the tree of features, makes its changes undoable and puts off redrawing. Creation,
 * deletion and moves go through SetPresent, which enters a feature in its father's map or takes it
 * out, touches it and tells the father. Touch queues a feature in its drawing and goes on to its
 * dependents; UpdateRep later exchanges the representation in the father's bag. A feature must be
 * adopted before it can reach the drawing and its journal.
 */
#include "model/Feature.h"

#include "model/Drawing.h"

#include <algorithm>

namespace host {

/// What most features never have.
struct Feature::Rarities
{
    explicit Rarities(Feature& owner) : alias(owner) {}

    Journaled<KOVUnicodeString> alias;
    // Keyed by serial, so depending twice enters a feature once; weak, so that the entry keeps no
    // dependent alive.
    std::map<std::uint64_t, KOVWeak<Feature>> dependents;
};

class Feature::Presence : public KOVModelChange
{
public:
    Presence(Feature& feature, bool wasPresent)
        : KOVModelChange(&feature), _feature(feature), _other(wasPresent), _isCreation(!wasPresent)
    {}

    // After a creation _other is false: undo takes the feature away and leaves true here for the
    // redo.
    void Swap() override { _feature.SetPresent(std::exchange(_other, _feature._present)); }
    bool IsCreation() const override { return _isCreation; }

private:
    Feature& _feature;
    bool _other;
    bool _isCreation;
};

class Feature::Parentage : public KOVModelChange
{
public:
    explicit Parentage(Feature& feature) : KOVModelChange(&feature), _feature(feature), _other(feature.Father()) {}

    void Swap() override { _feature.SetFather(*std::exchange(_other, _feature.Father())); }

private:
    Feature& _feature;
    KOVHandle<Feature> _other;
};

Feature::Feature()
    : _serial([] {
          static std::uint64_t last = 0;
          return ++last;
      }())
{}

Feature::~Feature() = default;

void Feature::BecomeRoot(Drawing& drawing)
{
    _root = &drawing;
    // Set directly, because SetPresent does nothing without a father.
    _present = true;
}

void Feature::Adopt(Feature& child)
{
    child._father = this;
    child._root = _root;
    child.SetPresent(true);
    if (KOVUndoJournal* journal = child.JournalFor(0)) {
        journal->Record(std::make_unique<Presence>(child, false));
        // From here on JournalFor asks for no record of edits in this period: undoing the creation
        // covers them.
        child._createdIn = journal->GetPeriod();
    }
    child.OnCreated();
}

void Feature::Delete()
{
    if (!_present || !_father)
        return;
    // Leaving the father's map may drop the last other handle, and the code after that still uses
    // the feature.
    const KOVHandle<Feature> keep = this;
    OnDelete();
    // OnDelete may already have led to this deletion, which must not be recorded twice.
    if (!_present)
        return;
    if (Drawing* drawing = GetDrawing(); drawing && drawing->Journal())
        drawing->Journal()->Record(std::make_unique<Presence>(*this, true));
    SetPresent(false);
}

void Feature::MoveTo(Feature& father)
{
    if (!_present || !_father || Father() == &father)
        return;
    if (Drawing* drawing = GetDrawing(); drawing && drawing->Journal())
        drawing->Journal()->Record(std::make_unique<Parentage>(*this));
    SetFather(father);
}

void Feature::SetFather(Feature& father)
{
    const KOVHandle<Feature> keep = this;
    const bool wasPresent = _present;
    // Absent and stale, the feature only leaves the old father's bag in UpdateRep, which must
    // therefore run before _father changes.
    SetPresent(false);
    UpdateRep();
    _father = &father;
    SetPresent(wasPresent);
}

void Feature::SetPresent(bool present)
{
    Feature* father = Father();
    if (!father || std::exchange(_present, present) == present)
        return;
    auto& siblings = father->_children;
    if (!siblings)
        siblings = std::make_unique<std::map<std::uint64_t, KOVHandle<Feature>>>();
    // A new child has the highest serial, so the hint fits; one brought back by undo still lands
    // in its old place by serial.
    if (present)
        siblings->emplace_hint(siblings->end(), _serial, this);
    else
        siblings->erase(_serial);
    Touch();
    father->OnChildrenChanged();
    if (Drawing* drawing = GetDrawing(); drawing && !present)
        drawing->Deselect(*this);
}

bool Feature::IsNull() const
{
    // Deleting a feature leaves _present set in its descendants, so the fathers are asked up to
    // the root.
    return !_present || (_root.Get() != this && (!_father || _father->IsNull()));
}

Drawing* Feature::GetDrawing() const
{
    return static_cast<Drawing*>(_root.Get());
}

std::vector<KOVHandle<Feature>> Feature::Children() const
{
    std::vector<KOVHandle<Feature>> children;
    if (!_children)
        return children;
    children.reserve(_children->size());
    for (const auto& child : *_children)
        children.push_back(child.second);
    return children;
}

void Feature::Dismantle()
{
    const auto children = std::exchange(_children, nullptr);
    if (!children)
        return;
    for (const auto& child : *children) {
        child.second->_present = false;
        child.second->Dismantle();
    }
}

void Feature::DependOn(const KOVBaseUnknown_var& object)
{
    if (const KOVHandle<Feature> parent = object)
        parent->GetRarities().dependents.emplace(_serial, this);
}

std::vector<KOVHandle<Feature>> Feature::Dependents() const
{
    std::vector<KOVHandle<Feature>> dependents;
    if (!_rarities)
        return dependents;
    for (const auto& dependent : _rarities->dependents) {
        if (dependent.second && !dependent.second->IsNull())
            dependents.emplace_back(dependent.second.Get());
    }
    return dependents;
}

void Feature::Touch()
{
    // Ends the round when features depend on each other in a circle.
    if (std::exchange(_touching, true))
        return;
    OnTouch();
    // Queued once until UpdateRep clears the mark, however often it is touched.
    if (Drawing* drawing = GetDrawing(); drawing && !std::exchange(_stale, true))
        drawing->Redraw(*this);
    TouchDependents();
    _touching = false;
}

void Feature::TouchDependents()
{
    if (!_rarities)
        return;
    // Only freed dependents are dropped; a deleted one stays, as undo may bring it back.
    std::erase_if(_rarities->dependents, [](const auto& dependent) { return !dependent.second; });
    // A dependent may touch this feature's dependents in turn, so they are taken before any is touched.
    std::vector<KOVHandle<Feature>> dependents;
    for (const auto& dependent : _rarities->dependents)
        dependents.emplace_back(dependent.second.Get());
    for (const KOVHandle<Feature>& dependent : dependents)
        dependent->Touch();
}

// With 7 as the current period, the first edit gets the journal and the next, passing 7, gets
// null, so one snapshot holds the state from before both.
KOVUndoJournal* Feature::JournalFor(std::uint64_t recordedPeriod) const
{
    const Drawing* drawing = GetDrawing();
    KOVUndoJournal* journal = drawing ? drawing->Journal() : nullptr;
    // What was made in this period has no earlier state to go back to.
    const bool needed = journal && journal->IsRecording() && journal->GetPeriod() != recordedPeriod &&
                        journal->GetPeriod() != _createdIn;
    return needed ? journal : nullptr;
}

void Feature::UpdateRep()
{
    if (!std::exchange(_stale, false))
        return;
    KOV2DBagRep* bag = _father ? _father->BagOfChildren() : nullptr;
    if (bag && _rep)
        bag->RemoveChild(_rep.Get());
    // A deleted feature keeps its last representation, which RenewRep is given again if undo
    // brings the feature back.
    if (!_present)
        return;

    const KOVHandle<KOVRep> old = std::exchange(_rep, RenewRep(_rep));
    if (!_rep)
        return;
    _rep->SetObject(this);
    // RenewRep may have made a new object, so the manipulator is carried over.
    if (old)
        _rep->SetManipulator(old->GetManipulator());
    if (bag)
        bag->AddChild(_rep);
}

void Feature::PrefetchRedraw(int step) const
{
    // The members that UpdateRep reads may lie on other lines than the start of the object. The reference count comes
    // a step later: finding it reads the object's virtual table.
    if (step == 0) {
        __builtin_prefetch(this);
        __builtin_prefetch(&_father);
        __builtin_prefetch(&_rep);
        __builtin_prefetch(&_stale);
        return;
    }
    if (step == 1 && _rep)
        __builtin_prefetch(_rep.Get());
    Prefetch(step - 1);
}

KOVHandle<KOVRep> Feature::GiveRep()
{
    if (Drawing* drawing = GetDrawing())
        drawing->UpdateScene();
    UpdateRep();
    return _rep;
}

KOVISpecObject_var Feature::GetContainer() const
{
    return _root.Get();
}

KOVUnicodeString Feature::GetAlias() const
{
    return _rarities ? *_rarities->alias : KOVUnicodeString();
}

void Feature::SetAlias(const KOVUnicodeString& alias)
{
    // Setting an empty alias on a feature without one makes no Rarities, no record and no redraw.
    if (alias != GetAlias())
        GetRarities().alias.Edit() = alias;
}

Feature::Rarities& Feature::GetRarities()
{
    if (!_rarities)
        _rarities = std::make_unique<Rarities>(*this);
    return *_rarities;
}

} // namespace host
