#include "Paths.h"

#include "dialog/Menus.h"

#include <algorithm>

namespace host {
namespace {

bool Matches(const KOVDialog& control, std::string_view path)
{
    // A name may itself hold a slash, so the path is not split in advance.
    if (!path.ends_with(control.GetName()))
        return false;
    path.remove_suffix(control.GetName().size());
    if (path.empty())
        return true;
    if (!path.ends_with('/'))
        return false;
    path.remove_suffix(1);
    for (const KOVDialog* above = control.GetParent(); above; above = above->GetParent()) {
        if (Matches(*above, path))
            return true;
    }
    return false;
}

std::vector<KOVDialog*> Matching(std::vector<KOVDialog*> controls, std::string_view path)
{
    std::erase_if(controls, [path](const KOVDialog* control) { return !Matches(*control, path); });
    return controls;
}

} // namespace

void CollectControls(const KOVDialog& root, std::vector<KOVDialog*>& controls)
{
    for (KOVDialog* child : root.GetChildren()) {
        if (child->GetWindow() == child || KOVSysDynamicCast<KOVDlgContextualMenu>(child))
            continue;
        controls.push_back(child);
        CollectControls(*child, controls);
    }
}

KOVDialog* FindByPath(const std::vector<KOVDialog*>& controls, const KOVString& path)
{
    if (const std::vector<KOVDialog*> matches = Matching(controls, path); !matches.empty()) {
        const auto usable =
            std::find_if(matches.begin(), matches.end(), [](const KOVDialog* match) { return !WhyUnusable(*match); });
        return usable == matches.end() ? matches.front() : *usable;
    }
    const std::size_t bracket = path.rfind('[');
    if (bracket == path.npos || !path.ends_with(']'))
        return nullptr;
    const int rank = KOVText::ConvertToInt(path.substr(bracket + 1, path.size() - bracket - 2)).value_or(0);
    const std::vector<KOVDialog*> matches = Matching(controls, path.substr(0, bracket));
    return rank >= 1 && rank <= std::ssize(matches) ? matches[rank - 1] : nullptr;
}

KOVString PathOf(const std::vector<KOVDialog*>& controls, const KOVDialog& control)
{
    const std::vector<KOVDialog*> namesakes = Matching(controls, control.GetName());
    if (namesakes.size() < 2)
        return control.GetName();
    const auto rank = std::find(namesakes.begin(), namesakes.end(), &control) - namesakes.begin() + 1;
    return control.GetName() + '[' + std::to_string(rank) + ']';
}

KOVRefusal WhyUnusable(const KOVDialog& control)
{
    for (const KOVDialog* part = &control; part; part = part->GetWindow() == part ? nullptr : part->GetParent()) {
        if (!part->GetVisibility())
            return control.GetName() + " is hidden";
        if (!part->GetSensitivity())
            return control.GetName() + " is insensitive";
    }
    return {};
}

} // namespace host
