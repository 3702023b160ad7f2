/*
 * Registers the script verbs that stand for a user's own gestures: selecting, starting commands,
 * pointer moves and clicks, undo and waiting. A handler reads its words from left to right and
 * then makes one call on the User. Initialising the static `added` hands the table to AddVerbs, so
 * registration needs no call from elsewhere.
 */
#include "Script.h"

namespace replay {

namespace {

void Select(User& user, Words& words)
{
    // A bare "select" passes an empty list.
    std::vector<std::string> names;
    while (!words.AtEnd())
        names.push_back(words.Word("NAME"));
    user.Select(names);
}

void Start(User& user, Words& words)
{
    const std::string className = words.Word("CLASS");
    const std::optional<std::string> argument = words.AtEnd() ? std::nullopt : std::optional(words.Word("ARGUMENT"));
    words.End();
    user.Start(className, argument);
}

template <void (User::*gesture)(KOVMathPoint2D, KOVModifiers)>
void AtPoint(User& user, Words& words)
{
    // Read before the call, since C++ leaves the order of call arguments open and the point stands
    // before the modifiers.
    const KOVMathPoint2D point = words.Point();
    (user.*gesture)(point, words.Modifiers());
}

void Drag(User& user, Words& words)
{
    const KOVMathPoint2D from = words.Point();
    const std::vector<KOVMathPoint2D> way = words.Points(1);
    user.DragThrough(from, way, words.Modifiers());
}

void Wait(User& user, Words& words)
{
    const int milliseconds = words.Integer("MILLISECONDS");
    if (milliseconds < 0)
        throw Refusal("time does not run backwards; expected 0 milliseconds or more");
    user.Wait(milliseconds);
}

const bool added = AddVerbs({
    {"select NAME...", Select},
    {"start CLASS [ARGUMENT]", Start},
    {"move X Y [shift] [control]", AtPoint<&User::Move>},
    {"click X Y [shift] [control]", AtPoint<&User::Click>},
    {"double-click X Y [shift] [control]", AtPoint<&User::DoubleClick>},
    {"drag X1 Y1 X2 Y2 [X3 Y3 ...] [shift] [control]", Drag},
    {"escape", [](User& user, Words&) { user.Escape(); }},
    {"undo", [](User& user, Words&) { user.Undo(); }},
    {"redo", [](User& user, Words&) { user.Redo(); }},
    {"wait MILLISECONDS", Wait},
});

} // namespace

} // namespace replay
