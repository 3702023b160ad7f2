/*
 * Keeps the undo and redo history of model changes. Recorded changes gather in an open set until
 * Cut takes them out; SetAside then keeps them loose until a Commit or an Undo absorbs them into
 * an entry. Undo and Redo move entries between the done and undone stacks and swap their changes,
 * while new changes that leave a trace empty the undone stack.
 */
#include "frame/Undo.h"

#include "Shield.h"
#include "frame/Editor.h"
#include "frame/Engine.h"
#include "system/Prefetch.h"

#include <algorithm>
#include <ranges>
#include <unordered_set>

namespace {

/// Asks for a change ahead of its use, as KOVPrefetchAhead steps do: the change, then its subject, then what the
/// subject's reference count and lifetime read.
void PrefetchChange(const KOVModelChange& change, int step)
{
    if (step == 0)
        __builtin_prefetch(&change);
    else if (const KOVBaseUnknown* subject = change.GetSubject())
        subject->Prefetch(step - 1);
}

/// Swaps each change, in that order: the changes of a large edit lie far apart in memory.
template <class Changes>
void SwapAll(const Changes& changes)
{
    for (std::size_t index = 0; index < changes.size(); ++index) {
        KOVPrefetchAhead(index, changes.size(),
                         [&](std::size_t ahead, int step) { PrefetchChange(*changes[ahead], step); });
        changes[index]->Swap();
    }
}

} // namespace

void KOVChangeSet::Append(KOVChangeSet later)
{
    std::move(later._changes.begin(), later._changes.end(), std::back_inserter(_changes));
}

void KOVChangeSet::Prepend(KOVChangeSet earlier)
{
    // [c, d].Prepend([a, b]) gives [a, b, c, d], so the set stays in the order the changes were
    // made.
    earlier.Append(std::move(*this));
    *this = std::move(earlier);
}

// True for an empty set, or when each change's subject is now null and was created in this set, at
// or before that change. Creating, editing and deleting one object leaves no trace; editing an
// older object does.
bool KOVChangeSet::LeavesNoTrace() const
{
    std::unordered_set<const KOVBaseUnknown*> made;
    for (const auto& change : _changes) {
        const KOVBaseUnknown* subject = change->GetSubject();
        if (change->IsCreation())
            made.insert(subject);
        if (!subject->IsNull() || !made.contains(subject))
            return false;
    }
    return true;
}

void KOVChangeSet::Undo()
{
    // Later changes may build on earlier ones, so the last is swapped back first.
    SwapAll(_changes | std::views::reverse);
}

void KOVChangeSet::Redo()
{
    SwapAll(_changes);
}

KOVUndoRequest::KOVUndoRequest(KOVUnicodeString undoTitle, KOVUnicodeString redoTitle)
    : _undoTitle(std::move(undoTitle)), _redoTitle(std::move(redoTitle))
{
    if (KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor())
        editor->GetJournal()._requests.emplace_back(this);
    // The cleaner takes charge of deletion, so a request is made with new and not deleted by its
    // maker, as in Record.
    KOVCleaner::DeleteOnTransactionEnd(this);
}

KOVUndoRequest::KOVUndoRequest(KOVUnicodeString undoTitle, KOVUnicodeString redoTitle, KOVDiaNoEngine* engine,
                               Flag flag)
    : _undoTitle(std::move(undoTitle)), _redoTitle(std::move(redoTitle)), _flag(flag)
{
    if (engine)
        engine->_journal._requests.emplace_back(this);
    else if (KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor())
        editor->GetJournal()._requests.emplace_back(this);
    KOVCleaner::DeleteOnTransactionEnd(this);
}

void KOVUndoRequest::Record(const KOVUnicodeString& title)
{
    new KOVUndoRequest(title, title);
}

void KOVUndoJournal::Record(std::unique_ptr<KOVModelChange> change)
{
    if (IsRecording())
        _open.Add(std::move(change));
}

std::vector<KOVUnicodeString> KOVUndoJournal::GetUndoTitles() const
{
    std::vector<KOVUnicodeString> titles;
    for (const Entry& entry : _done)
        titles.push_back(entry.title);
    return titles;
}

KOVChangeSet KOVUndoJournal::Cut()
{
    ++_period;
    return std::exchange(_open, {});
}

void KOVUndoJournal::SetAside(KOVChangeSet changes)
{
    if (changes.LeavesNoTrace())
        return;
    _loose.Append(std::move(changes));
    // Hence loose changes never coexist with undone entries, and Redo has none to merge.
    _undone.clear();
}

void KOVUndoJournal::Commit(Entry entry, bool setAsideSuffice)
{
    // With setAsideSuffice, an entry without a trace of its own is still kept when loose changes
    // are waiting for it.
    if (entry.changes.LeavesNoTrace() && !(setAsideSuffice && !_loose.IsEmpty()))
        return;
    entry.changes.Prepend(std::exchange(_loose, {}));
    _done.push_back(std::move(entry));
    _undone.clear();
}

bool KOVUndoJournal::Undo()
{
    SetAside(Cut());
    if (_done.empty() && _loose.IsEmpty())
        return false;
    // Loose changes can be undone without any committed entry; a default one is made to carry
    // them.
    if (_done.empty())
        _done.emplace_back();

    Entry& entry = _undone.emplace_back(std::move(_done.back()));
    _done.pop_back();
    // Loose changes came after this entry, so they go at its end and are undone first, in the same
    // step.
    entry.changes.Append(std::exchange(_loose, {}));
    const Suspension suspension(*this);
    entry.changes.Undo();
    for (const auto& request : entry.requests)
        host::Shielded([&] { request->AfterUndoCommand(); });
    return true;
}

bool KOVUndoJournal::Redo()
{
    // Open changes that leave a trace clear _undone here, so Redo then returns false.
    SetAside(Cut());
    if (_undone.empty())
        return false;

    Entry& entry = _done.emplace_back(std::move(_undone.back()));
    _undone.pop_back();
    const Suspension suspension(*this);
    entry.changes.Redo();
    for (const auto& request : entry.requests)
        host::Shielded([&] { request->AfterRedoCommand(); });
    return true;
}
