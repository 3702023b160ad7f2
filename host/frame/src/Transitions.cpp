/*
 * Builds compound conditions and actions from simpler ones: operands are copied and left
 * unchanged, and Then chains callbacks slot by slot through InTurn.
 */
#include "frame/StateCommand.h"

namespace {

std::function<void()> InTurn(std::function<void()> first, std::function<void()> second)
{
    // Calling an empty std::function throws, so a lone callback is returned as it is, and two
    // empty ones give an empty result.
    if (!first || !second)
        return first ? first : second;
    return [first = std::move(first), second = std::move(second)] {
        first();
        second();
    };
}

} // namespace

KOVStateCondition operator&&(const KOVStateCondition& first, const KOVStateCondition& second)
{
    return KOVStateCondition([first, second] { return first.Holds() && second.Holds(); });
}

KOVStateCondition operator||(const KOVStateCondition& first, const KOVStateCondition& second)
{
    return KOVStateCondition([first, second] { return first.Holds() || second.Holds(); });
}

KOVStateCondition operator!(const KOVStateCondition& condition)
{
    return KOVStateCondition([condition] { return !condition.Holds(); });
}

KOVDiaAction KOVDiaAction::DeclareNoUndo() const
{
    KOVDiaAction action = *this;
    action._undoable = false;
    return action;
}

KOVDiaAction KOVDiaAction::Then(const KOVDiaAction& next) const
{
    KOVDiaAction both(InTurn(_work, next._work));
    // Undo hooks run in reverse: for A.Then(B), B's come before A's, while work and redo hooks
    // keep the order A, B.
    both._beforeUndo = InTurn(next._beforeUndo, _beforeUndo);
    both._afterUndo = InTurn(next._afterUndo, _afterUndo);
    both._beforeRedo = InTurn(_beforeRedo, next._beforeRedo);
    both._afterRedo = InTurn(_afterRedo, next._afterRedo);
    // One undoable part is enough; only two parts that both declare no undo give an action without
    // it.
    both._undoable = _undoable || next._undoable;
    return both;
}

KOVDiaAction KOVDiaAction::With(Work KOVDiaAction::*slot, const KOVDiaAction& callback) const
{
    KOVDiaAction action = *this;
    // Only the callback's work is taken; its own hooks and undoable flag are dropped.
    action.*slot = callback._work;
    return action;
}
