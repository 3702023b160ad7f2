/*
 * Turns pointer gestures and selections into the values of dialog agents. A gesture is decoded
 * into a trial value, put through the filter, and then looked at, marked or accepted according to
 * the agent's reaction; unless that valued the agent, the state saved beforehand is put back. The
 * path agent adds type matching, a precheck and highlighting in the editor's sets, while point
 * agents take the position of the pointer. The filter judges the agent itself, so a candidate has
 * to be stored as its value before the filter runs.
 */
#include "frame/Acquisition.h"

#include "frame/Editor.h"
#include "system/Prefetch.h"
#include "visualisation/PathObject.h"

#include <algorithm>
#include <unordered_set>

namespace {

/// Each element once, as a selection holds it, where it first came. Two paths seldom end in one element, and a flat
/// sort finds out at once, where a set of a whole large selection would be a walk through scattered memory.
void KeepFirstOfEach(std::vector<KOVHandle<KOVPathElement>>& paths, const std::vector<const KOVBaseUnknown*>& leaves)
{
    // The copy is sorted, so `leaves` keeps its order and still matches `paths` entry for entry.
    // With the leaves A, B, A the sorted copy has two equal neighbours, and the loop below keeps
    // the first two paths.
    std::vector<const KOVBaseUnknown*> sorted = leaves;
    std::ranges::sort(sorted);
    if (std::ranges::adjacent_find(sorted) == sorted.end())
        return;
    std::unordered_set<const KOVBaseUnknown*> seen;
    std::vector<KOVHandle<KOVPathElement>> first;
    for (std::size_t index = 0; index < paths.size(); ++index) {
        if (seen.insert(leaves[index]).second)
            first.push_back(std::move(paths[index]));
    }
    paths = std::move(first);
}

/// Asks for a path's memory ahead of its use, a step at a time, as KOVBaseUnknown::Prefetch does: the path, the list
/// of its objects, then its leaf.
void PrefetchPath(const KOVPathElement& path, int step)
{
    // The steps build on one another: the buffer's address can be read only from the vector's
    // header, and the leaf's only from the buffer. A step taken too early would wait for the
    // memory it was meant to fetch ahead.
    const std::vector<KOVBaseUnknown_var>& objects = path.Elements();
    if (step == 0)
        __builtin_prefetch(&objects);
    else if (step == 1)
        __builtin_prefetch(objects.data());
    else if (!objects.empty() && objects.back())
        objects.back()->Prefetch(0);
}

} // namespace

KOVNotifPropagationMode KOVAcquisitionAgent::AnalyseNotification(KOVCommand* sender, KOVNotification* notification)
{
    const auto* gesture = KOVSysDynamicCast<KOVPointerNotification>(notification);
    if (!gesture)
        return KOVDialogAgent::AnalyseNotification(sender, notification);
    const Reaction reaction = ReactionTo(*gesture);
    if (reaction == Reaction::None)
        return KOVNotifPropagationMode::TransmitToFather;

    // Decoding overwrites the agent's value with the candidate, so the earlier valuation is
    // captured first.
    const std::function<void()> dropCandidate = SaveValuation();
    // A count is compared, not the valued flag, because an agent with Repeat may already have been
    // valued before this gesture.
    const int valuationsBefore = _valuations;
    const bool passes = DecodeNotification(sender, notification) && PassesFilter();
    // A look is reported even when the candidate fails, so that the override can take away the
    // prehighlight of the element before it.
    if (reaction == Reaction::Look)
        OnLook(passes);
    else if (reaction == Reaction::Mark && passes)
        MarkModified();
    else if (reaction == Reaction::Take && passes)
        Accept(sender, notification);

    // A filter may have valued the agent itself.
    if (_valuations != valuationsBefore)
        return KOVNotifPropagationMode::DontTransmit;
    // After a look the trial value goes, but the prehighlight stays, since the path agent keeps
    // that path in a member of its own.
    dropCandidate();
    return KOVNotifPropagationMode::TransmitToFather;
}

namespace {

// Lets a plain function serve where a filter object is expected, so that PassesFilter need not
// know two kinds of filter.
class FunctionFilter final : public KOVAcquisitionFilter
{
public:
    explicit FunctionFilter(std::function<bool(KOVDialogAgent*)> test) : _test(std::move(test)) {}

    bool CheckCandidate() override { return _test(GetCommand()); }

private:
    std::function<bool(KOVDialogAgent*)> _test;
};

} // namespace

void KOVAcquisitionAgent::SetFilter(std::function<bool(KOVDialogAgent* agent)> filter)
{
    // An empty function becomes a null filter, which removes the present one; wrapped, it would
    // throw when called.
    SetFilter(filter ? std::make_unique<FunctionFilter>(std::move(filter)) : nullptr);
}

void KOVAcquisitionAgent::SetFilter(std::unique_ptr<KOVAcquisitionFilter> filter)
{
    _filter = std::move(filter);
    // The filter gets its way back to the agent here, so it must be installed through this method
    // before it is used.
    if (_filter)
        _filter->_agent = this;
}

void KOVAcquisitionAgent::Accept(KOVCommand* from, KOVNotification* notification)
{
    // Counted before the command is told. AnalyseNotification thereby notices a valuation whether
    // it came from its own call or from inside a filter.
    ++_valuations;
    _hovered = false;
    KOVDialogAgent::Accept(from, notification);
}

void KOVAcquisitionAgent::InitializeAcquisition()
{
    _hovered = false;
    KOVDialogAgent::InitializeAcquisition();
}

// Reports a value taken by hovering without setting the valued flag as Accept does. Offer would
// turn away a valued agent that lacks Repeat, so this leaves the agent open to the click that
// follows.
void KOVAcquisitionAgent::MarkModified()
{
    ++_valuations;
    _hovered = true;
    MarkAsLastModified();
}

// An activation is taken whatever the behaviour. A mouse event needs Hover to count at all;
// AcceptOnHover then turns the look into a mark.
KOVAcquisitionAgent::Reaction KOVAcquisitionAgent::ReactionTo(const KOVPointerNotification& notification) const
{
    if (dynamic_cast<const KOVActivate*>(&notification))
        return Reaction::Take;
    if (!dynamic_cast<const KOVMouseEvent*>(&notification) || !HasAny(GetBehavior(), AgentBehavior::Hover))
        return Reaction::None;
    return HasAny(GetBehavior(), AgentBehavior::AcceptOnHover) ? Reaction::Mark : Reaction::Look;
}

KOVPathElementAgent::KOVPathElementAgent(const KOVString& id, const char* elementType, AgentBehavior behavior)
    : KOVAcquisitionAgent(id, behavior)
{
    SetElementType(elementType ? elementType : "");
}

void KOVPathElementAgent::SetElementType(const KOVString& type)
{
    _types.RemoveAll();
    AddElementType(type);
}

void KOVPathElementAgent::AddElementType(const KOVString& type)
{
    // An empty name is dropped, not stored: a list without types means to MatchType that any
    // element will do.
    if (!type.empty())
        _types.Append(type);
}

KOVBaseUnknown* KOVPathElementAgent::GetElementValue() const
{
    return _values.empty() ? nullptr : _values.front()->Leaf().Get();
}

// The list is built on first demand and kept until the values change. Without MultiPick the answer
// is null even when there is a value; GetElementValue serves that case.
KOVSO* KOVPathElementAgent::GetListOfValues() const
{
    if (_values.empty() || !HasAny(GetBehavior(), AgentBehavior::MultiPick))
        return nullptr;
    if (!_list) {
        _list = KOVMake<KOVSO>();
        for (const Path& path : _values)
            _list->AddElement(path);
    }
    return _list.Get();
}

void KOVPathElementAgent::SetValues(std::vector<Path> paths)
{
    _values = std::move(paths);
    // An action may re-arm the agent while it still walks the list.
    if (_list)
        KOVCleaner::DeleteOnTransactionEnd(_list.Detach());
}

// Tries the paths in order and returns whether at least one was taken. On success the agent holds
// those paths and is accepted; otherwise it holds its former values again.
bool KOVPathElementAgent::AcceptPaths(const std::vector<Path>& paths)
{
    // Each candidate in turn replaces the agent's values, so these are kept for the case that none
    // passes.
    const std::vector<Path> before = _values;
    std::vector<Path> taken;
    std::vector<const KOVBaseUnknown*> leaves;
    if (HasAny(GetBehavior(), AgentBehavior::MultiPick)) {
        taken.reserve(paths.size());
        leaves.reserve(paths.size());
    }
    for (std::size_t index = 0; index < paths.size(); ++index) {
        // A large selection lies far apart in memory: the next paths are fetched while this one is matched.
        KOVPrefetchAhead(index, paths.size(), [&](std::size_t ahead, int step) {
            if (paths[ahead])
                PrefetchPath(*paths[ahead], step);
        });
        const Path& path = paths[index];
        const Path typed = MatchType(path);
        const Path candidate = typed ? PrecheckPath(typed.Get()) : Path();
        if (!candidate)
            continue;
        // The filter sees the candidate as the agent's sole value, not together with those already
        // taken.
        SetValues({candidate});
        if (!PassesFilter())
            continue;
        if (const KOVBaseUnknown_var leaf = candidate->Leaf()) {
            taken.push_back(candidate);
            leaves.push_back(leaf.Impl());
        }
        // Without MultiPick the first candidate that passes the filter ends the search.
        if (!HasAny(GetBehavior(), AgentBehavior::MultiPick))
            break;
    }
    KeepFirstOfEach(taken, leaves);
    const bool any = !taken.empty();
    // The values must be complete before Accept, which copies them for the highlight and then
    // tells the command.
    SetValues(any ? std::move(taken) : before);
    if (any)
        Accept();
    return any;
}

KOVBaseUnknown_var KOVPathElementAgent::DecodeNotification(KOVCommand*, KOVNotification* notification)
{
    // Cleared first, so that a gesture that finds nothing can't pass off the former value as its
    // own.
    SetValues({});
    const auto* gesture = KOVSysDynamicCast<KOVPointerNotification>(notification);
    if (!gesture)
        return {};
    _mousePoint = gesture->pointer.inSheet;
    for (const Path& path : gesture->pointer.paths) {
        // The first path of a fitting type decides. If PrecheckPath refuses it, the result is
        // empty and the paths behind it aren't tried; OnNothingToPrecheck is for gestures in which
        // no path fitted.
        if (const Path typed = MatchType(path)) {
            const Path candidate = PrecheckPath(typed.Get());
            if (candidate)
                SetValues({candidate});
            return candidate;
        }
    }
    OnNothingToPrecheck();
    return {};
}

KOVNotifPropagationMode KOVPathElementAgent::AnalyseNotification(KOVCommand* sender, KOVNotification* notification)
{
    const auto* drag = KOVSysDynamicCast<KOVDrag>(notification);
    // A drag whose trap yields nothing isn't used up here: it goes on to the base like other
    // notifications.
    if (drag && HasAny(GetBehavior(), AgentBehavior::MultiPick) && AcceptPaths(drag->Trap()))
        return KOVNotifPropagationMode::DontTransmit;
    return KOVAcquisitionAgent::AnalyseNotification(sender, notification);
}

// Lets the path through unchanged. An override may return another path, which then becomes the
// candidate, or null to refuse.
KOVPathElementAgent::Path KOVPathElementAgent::PrecheckPath(KOVPathElement* path)
{
    return path;
}

void KOVPathElementAgent::InitializeAcquisition()
{
    KOVAcquisitionAgent::InitializeAcquisition();
    SetValues({});
    ClearHighlight();
}

void KOVPathElementAgent::Accept(KOVCommand* from, KOVNotification* notification)
{
    ClearPrehighlight();
    ClearHighlight();
    if (KOVFrmEditor* editor = GetEditor(); editor && HasAny(GetBehavior(), AgentBehavior::Highlight)) {
        // A copy is kept because the values may change while the highlight stands, and
        // ClearHighlight must remove the very paths that were added.
        _highlighted = _values;
        for (const Path& path : _highlighted)
            editor->GetSO(KOVSOKind::Highlighted).AddElement(path);
    }
    KOVAcquisitionAgent::Accept(from, notification);
}

void KOVPathElementAgent::OnListening(bool)
{
    ClearPrehighlight();
}

void KOVPathElementAgent::OnLook(bool wouldTake)
{
    ClearPrehighlight();
    KOVFrmEditor* editor = GetEditor();
    if (editor && wouldTake && HasAny(GetBehavior(), AgentBehavior::Prehighlight)) {
        _prehighlighted = GetValue();
        editor->GetSO(KOVSOKind::Prehighlighted).AddElement(_prehighlighted);
    }
}

std::function<void()> KOVPathElementAgent::SaveValuation()
{
    // The function holds a bare pointer to the agent and must not outlive it. Restoring through
    // SetValues also discards a list that a filter had built from the trial value.
    return [this, restoreBase = KOVAcquisitionAgent::SaveValuation(), values = _values] {
        restoreBase();
        SetValues(values);
    };
}

// Finds the deepest object of a wanted type and returns the path cut off there, or null when there
// is none. The picked path itself is left as it is.
KOVPathElementAgent::Path KOVPathElementAgent::MatchType(const Path& picked) const
{
    // What takes any element takes a placed instance, not what it shows.
    const bool anyElement = _types.IsEmpty() || _types.Locate(KOVBaseUnknown::ClassName());
    const Path path = anyElement ? KOVPathToInstance(picked) : picked;
    if (_types.IsEmpty())
        return path;
    const auto wanted = [&](const KOVBaseUnknown_var& object) {
        return std::any_of(_types.begin(), _types.end(),
                           [&](const KOVString& type) { return object->Implements(type); });
    };
    const auto typedPath = [&](std::vector<KOVBaseUnknown_var> objects) {
        const Path typed = KOVMake<KOVPathElement>(objects);
        // The brothers belong to the whole pick, so the shortened or lengthened path must carry
        // them too.
        for (const KOVBaseUnknown_var& brother : path->Brothers())
            typed->AddBrotherElement(brother);
        return typed;
    };
    const std::vector<KOVBaseUnknown_var>& objects = path->Elements();
    // A path object inside the leaf counts as one more step below it.
    if (_types.Locate(KOVIPathObject::ClassName())) {
        const KOVIPathObject_var inner = path->FindElement<KOVIPathObject>();
        if (inner && inner != path->Leaf() && wanted(inner)) {
            std::vector<KOVBaseUnknown_var> longer = objects;
            longer.emplace_back(inner);
            return typedPath(std::move(longer));
        }
    }
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        if (wanted(*object))
            return typedPath({objects.begin(), object.base()});
    }
    return {};
}

void KOVPathElementAgent::ClearPrehighlight()
{
    // The member is emptied before the editor's set is touched, so a second call finds nothing to
    // remove.
    const Path path = std::exchange(_prehighlighted, {});
    if (KOVFrmEditor* editor = GetEditor(); editor && path)
        editor->GetSO(KOVSOKind::Prehighlighted).RemoveElement(path.Get());
}

void KOVPathElementAgent::ClearHighlight()
{
    for (const Path& path : std::exchange(_highlighted, {})) {
        if (KOVFrmEditor* editor = GetEditor())
            editor->GetSO(KOVSOKind::Highlighted).RemoveElement(path.Get());
    }
}

KOVBaseUnknown_var KOVPointAgent::DecodeNotification(KOVCommand*, KOVNotification* notification)
{
    const auto* gesture = KOVSysDynamicCast<KOVPointerNotification>(notification);
    if (!gesture)
        return {};
    _inSheet = gesture->pointer.inSheet;
    _inActiveView = gesture->pointer.inActiveView;
    _modifiers = gesture->pointer.modifiers;
    _onElement = gesture->pointer.onElement;
    // Any pointer gesture gives an object, so a point agent's candidate can be refused only by the
    // filter.
    return KOVMake<KOV2DIndication>(_inActiveView);
}

KOV2DPointIndication::KOV2DPointIndication(KOVHandle<KOVICoordinateSpace> view)
    : KOVPointAgent("PointIndication"), _view(std::move(view))
{}

KOVMathPoint2D KOV2DPointIndication::GetPoint() const
{
    // The matrix leads from view to sheet, hence the inverse. If the view is shifted by (10, 0),
    // the sheet point (12, 5) is (2, 5) in the view. Without a view the point stays in sheet
    // coordinates.
    return _view ? _view->GetViewToSheetMatrix().Inverse() * GetPointInSheet() : GetPointInSheet();
}

KOV2DPointIndication::Reaction KOV2DPointIndication::ReactionTo(const KOVPointerNotification& notification) const
{
    // Outside Clicks mode a mouse event is a full take, without regard to Hover. In Moves mode
    // everything else is ignored; the remaining cases follow the base.
    if (_mode != Mode::Clicks && dynamic_cast<const KOVMouseEvent*>(&notification))
        return Reaction::Take;
    return _mode == Mode::Moves ? Reaction::None : KOVPointAgent::ReactionTo(notification);
}

void KOVIndicatePathElement::SetMode(Mode mode)
{
    _mode = mode;
    if (KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor(); editor && mode == Mode::Refused)
        editor->GetViewer().SetCursor(KOVCursor::NoEntry);
}

KOVNotifPropagationMode KOVIndicatePathElement::AnalyseNotification(KOVCommand* sender, KOVNotification* notification)
{
    // Each gesture is judged afresh: the filter sets the mode again if it still refuses.
    if (KOVSysDynamicCast<KOVPointerNotification>(notification))
        _mode = Mode::Select;
    return KOVPathElementAgent::AnalyseNotification(sender, notification);
}
