#include "KOVDrwChamferDimCmd.h"

#include "KOVDrwDimAgent.h"
#include "system/Check.h"

// Undo takes back one pick at a time: the model comes back by itself, the command keeps in step the count of picks
// and which proposal is current. The pick of number `count` made the proposal kept under that count.

KOVDiaAction KOVDrwChamferDimCmd::UndoablePick(bool (KOVDrwChamferDimCmd::*pick)(void*), int count)
{
    const auto callback = [this](void (KOVDrwChamferDimCmd::*step)(int), int count) {
        return KOVDiaAction([this, step, count] { (this->*step)(count); });
    };
    return Action(pick)
        .BeforeUndo(callback(&KOVDrwChamferDimCmd::UR_BeforeUndoPick, count))
        .AfterUndo(callback(&KOVDrwChamferDimCmd::UR_AfterUndoPick, count))
        .BeforeRedo(callback(&KOVDrwChamferDimCmd::UR_BeforeRedoPick, count))
        .AfterRedo(callback(&KOVDrwChamferDimCmd::UR_AfterRedoPick, count));
}

void KOVDrwChamferDimCmd::UR_BeforeUndoPick(int count)
{
    SetCurrentAside();
    _proposals[count] = _currentDim;
    _currentDim = nullptr;
}

void KOVDrwChamferDimCmd::UR_AfterUndoPick(int count)
{
    --_selectionCount;
    if (count > 1)
        Restore(_proposals[count - 1]);
}

void KOVDrwChamferDimCmd::UR_BeforeRedoPick(int count)
{
    if (count > 1) {
        SetCurrentAside();
        _currentDim = nullptr;
    }
}

void KOVDrwChamferDimCmd::UR_AfterRedoPick(int count)
{
    ++_selectionCount;
    Restore(_proposals[count]);
}

void KOVDrwChamferDimCmd::Restore(const KOVIDrwDimDimension_var& dimension)
{
    _currentDim = dimension;
    if (!_currentDim)
        return;
    KOVDrwDimAgent* agent = nullptr;
    if (Succeeded(FindDimAgent(_currentDim, agent))) {
        // The manipulator of a dimension that comes back drags it again.
        _currentDimAgent = agent;
        agent->ShowHandles();
    }
    ToolbarHand();
}

KOVResult KOVDrwChamferDimCmd::FindDimAgent(const KOVIDrwDimDimension_var& dimension, KOVDrwDimAgent*& agent) const
{
    if (!KOV_CHECK_HANDLE(dimension))
        return E_UNEXPECTED;
    if (!KOV_CHECK_TEXT(!agent, "Input parameter is not NULL;"))
        return E_FAIL;
    for (const KOVOwned<KOVDrwDimAgent>& candidate : _dimAgents) {
        if (!KOV_CHECK_TEXT(candidate.Get(), "Null agent in list."))
            continue;
        if (dimension->IsEqual(candidate->GetElement())) {
            agent = candidate;
            return S_OK;
        }
    }
    return E_FAIL;
}
