/*
 * Verbs that tie elements of the active view together, by a constraint of a given kind or by
 * fixing them to each other. Elements turns the rest of the line into Legs, which are then
 * checked, and only after that does the view's factory make the object within User::Declare. The
 * checks before it exist for their messages: they name the element at fault or list what the kind
 * would accept.
 */
#include "Script.h"

#include "drawing/Constraint.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Model.h"

namespace replay {

namespace {

/// The elements named by the rest of the line, at least `least` and at most `most`, with their names.
struct Legs
{
    // Runs parallel to elements: names[i] is how the script called elements[i], for use in
    // messages.
    std::vector<std::string> names;
    std::vector<KOVBaseUnknown_var> elements;
};

Legs Elements(User& user, Words& words, std::size_t least, std::size_t most)
{
    Legs legs;
    // The name is stored first and then looked up, which keeps both lists in step.
    while (!words.AtEnd() && legs.elements.size() < most)
        legs.elements.push_back(user.Find(legs.names.emplace_back(words.Word("ELEMENT"))));
    if (legs.elements.size() < least)
        throw Refusal("too few elements; expected at least " + std::to_string(least));
    // Refuses a word beyond `most`, such as a fourth leg of a constraint, before anything is
    // checked or made.
    words.End();
    return legs;
}

KOVI2DConstraintFactory_var Factory()
{
    // Empty when the active view offers no such factory, so callers test it before use.
    return KOVI2DConstraintFactory_var(KOVDftEditorToolbox::GetActiveWorkingView());
}

/// "a, b or c".
std::string Alternatives(const std::vector<std::string>& choices)
{
    std::string text;
    // The last choice is joined by "or", the others by commas; two choices give "a or b", and one
    // stands alone.
    for (std::size_t i = 0; i < choices.size(); ++i)
        text += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + choices[i];
    return text;
}

KOVIView_var ViewOf(const KOVBaseUnknown_var& element)
{
    // An element that belongs to no view gives an empty handle.
    const KOVIDrwEltInView_var inView = element;
    return inView ? inView->GetView() : nullptr;
}

/// Refuses an element named twice, and one of another view than the first.
void CheckDistinctInOneView(const Legs& legs)
{
    const auto& [names, elements] = legs;
    // Needs at least one element, which the callers ensure through the `least` they give to
    // Elements.
    const KOVIView_var view = ViewOf(elements.front());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // Compares each element with those before it, so each pair is met once and the later name
        // is the one reported.
        for (std::size_t j = 0; j < i; ++j) {
            if (elements[i]->IsEqual(elements[j].Get()))
                throw Refusal(names[i] + " is named twice; expected different elements");
        }
        const KOVIView_var other = ViewOf(elements[i]);
        // If the first element has no view, the others must have none either.
        if (view ? !view->IsEqual(other.Get()) : other.IsAlive())
            throw Refusal(names[i] + " lies in another view than " + names.front() + "; expected elements of one view");
    }
}

/// "one element", "one or two elements".
std::string Counted(const std::array<std::vector<std::string>, 3>& suits)
{
    constexpr const char* numbers[] = {"one", "two", "three"};
    std::vector<std::string> counts;
    // suits[i] lists what the kind accepts for i + 1 elements. With only the first two filled, the
    // result is "one or two elements".
    for (std::size_t i = 0; i < suits.size(); ++i) {
        if (!suits[i].empty())
            counts.emplace_back(numbers[i]);
    }
    return Alternatives(counts) + (counts.size() == 1 && counts.front() == numbers[0] ? " element" : " elements");
}

/// Refuses a kind that the view's analysis does not offer for the elements, saying what it takes.
void CheckLegs(const std::string& kind, KOVCstType type, const Legs& legs)
{
    CheckDistinctInOneView(legs);
    const auto& [names, elements] = legs;
    const KOVI2DConstraintAnalysis_var analysis = KOVDftEditorToolbox::GetActiveWorkingView();
    // The analysis takes three legs, so those that the line did not give are passed as empty
    // handles.
    const auto leg = [&](std::size_t i) { return i < elements.size() ? elements[i] : KOVBaseUnknown_var(); };
    const std::vector<KOVCstType> possible =
        analysis ? analysis->GetPossibleTypes(leg(0), leg(1), leg(2)) : std::vector<KOVCstType>();
    // The view's analysis alone decides. Everything below merely finds the most telling refusal:
    // for a kind that never applies, for a wrong number of elements, or for elements of the wrong
    // sort.
    if (std::ranges::find(possible, type) != possible.end())
        return;
    const std::array<std::vector<std::string>, 3> suits = KOVCstTypeSuits(type);
    std::vector<std::string> choices;
    for (const std::vector<std::string>& ofACount : suits)
        choices.insert(choices.end(), ofACount.begin(), ofACount.end());
    if (choices.empty())
        throw Refusal(kind + " is never applied here; expected another kind");
    // Elements let one to three through, so the index lies within 0 to 2; two elements look at
    // suits[1].
    if (suits[elements.size() - 1].empty())
        throw Refusal(kind + " takes " + Counted(suits) + "; expected " + Alternatives(choices));
    std::string given;
    for (const std::string& each : names)
        given += (given.empty() ? "" : " ") + each;
    throw Refusal(kind + " does not fit " + given + "; expected " + Alternatives(choices));
}

void Constraint(User& user, Words& words)
{
    const std::string name = words.Word("NAME");
    const std::string kind = words.Word("KIND");
    const std::optional<KOVCstType> type = KOVCstTypeNamed(kind);
    if (!type)
        throw Unknown("constraint kind", kind, KOVCstTypeNames());
    // Tied to the three legs of the analysis and the three entries of suits in CheckLegs; a larger
    // number would read past the end there.
    constexpr std::size_t mostLegs = 3;
    const Legs given = Elements(user, words, 1, mostLegs);
    CheckLegs(kind, *type, given);
    std::vector<KOVCstLeg> legs;
    for (const KOVBaseUnknown_var& element : given.elements)
        legs.push_back({element, std::nullopt});
    user.Declare([&] {
        // A missing factory and a constraint that could not be made both end in the same refusal.
        const KOVICst_var constraint = Factory() ? Factory()->CreateConstraint(*type, legs) : nullptr;
        if (!constraint)
            throw Refusal("the view takes no such constraint; expected elements of the active view");
        user.Name(name, constraint);
    });
}

void FixTogether(User& user, Words& words)
{
    const std::string name = words.Word("NAME");
    // Without an upper limit, Elements takes the whole line.
    const Legs given = Elements(user, words, 2, std::numeric_limits<std::size_t>::max());
    CheckDistinctInOneView(given);
    const std::vector<KOVBaseUnknown_var>& elements = given.elements;
    user.Declare([&] {
        const KOVI2DFixTogether_var group = Factory() ? Factory()->CreateFixTogether(elements) : nullptr;
        if (!group)
            throw Refusal("these can't be fixed together; expected sketched geometry of the active view");
        user.Name(name, group);
    });
}

const bool added = AddVerbs({
    {"constraint NAME KIND ELEMENT [ELEMENT [ELEMENT]]", Constraint},
    {"fix-together NAME ELEMENT...", FixTogether},
});

} // namespace

} // namespace replay
