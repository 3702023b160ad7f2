/*
 * Words the refusal of an unrecognised name, listing the accepted names up to the first 80 and
 * ending in an ellipsis when there are more.
 */
#include "Refusal.h"

#include <algorithm>

namespace replay {

Refusal Unknown(const std::string& kind, const std::string& name, const std::vector<std::string>& known)
{
    constexpr std::size_t mostListed = 80;
    std::string text =
        "unknown " + kind + " \"" + name + "\"; " + (known.empty() ? "there is none yet" : "expected one of: ");
    for (std::size_t i = 0; i < std::min(known.size(), mostListed); ++i)
        text += (i ? ", " : "") + known[i];
    return Refusal(known.size() > mostListed ? text + ", ..." : text);
}

} // namespace replay
