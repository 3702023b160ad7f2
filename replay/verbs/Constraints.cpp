#include "Script.h"

#include "drawing/Constraint.h"
#include "drawing/EditorToolbox.h"

namespace replay {

namespace {

/// The elements named by the rest of the line, at least `least` and at most `most`.
std::vector<KOVBaseUnknown_var> Elements(User& user, Words& words, std::size_t least, std::size_t most)
{
    std::vector<KOVBaseUnknown_var> elements;
    while (!words.AtEnd() && elements.size() < most)
        elements.push_back(user.Find(words.Word("ELEMENT")));
    if (elements.size() < least)
        throw Refusal("too few elements; expected at least " + std::to_string(least));
    words.End();
    return elements;
}

KOVI2DConstraintFactory_var Factory()
{
    return KOVI2DConstraintFactory_var(KOVDftEditorToolbox::GetActiveWorkingView());
}

void Constraint(User& user, Words& words)
{
    const std::string name = words.Word("NAME");
    const std::string kind = words.Word("KIND");
    const std::optional<KOVCstType> type = KOVCstTypeNamed(kind);
    if (!type)
        throw Unknown("constraint kind", kind, KOVCstTypeNames());
    constexpr std::size_t mostLegs = 3;
    std::vector<KOVCstLeg> legs;
    for (const KOVBaseUnknown_var& element : Elements(user, words, 1, mostLegs))
        legs.push_back({element, std::nullopt});
    user.Declare([&] {
        const KOVICst_var constraint = Factory() ? Factory()->CreateConstraint(*type, legs) : nullptr;
        if (!constraint)
            throw Refusal("the view takes no such constraint; expected elements of the active view");
        user.Name(name, constraint);
    });
}

void FixTogether(User& user, Words& words)
{
    const std::string name = words.Word("NAME");
    const std::vector<KOVBaseUnknown_var> elements = Elements(user, words, 2, std::numeric_limits<std::size_t>::max());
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
