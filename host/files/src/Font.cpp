/*
 * Holds the fonts in a table built at compile time and finds them by file name.
 */
#include "files/Font.h"

#include "visualisation/Text.h"

#include <algorithm>

namespace {

/// The viewer draws every font with the same proportions.
constexpr KOVFont Font(std::string_view fileName, std::optional<KOVFont::Outline> outline)
{
    // The two vertical values lie exactly one Em apart, since (Em - Descent) - (-Descent) = Em,
    // whatever the descent is.
    return {fileName, 1, KOVFontMetrics::Em - KOVFontMetrics::Descent, -KOVFontMetrics::Descent, outline};
}

constexpr KOVFont Font(std::string_view fileName, std::string_view family, bool bold = false, bool italic = false)
{
    return Font(fileName, KOVFont::Outline{family, bold, italic});
}

// A font without an outline needs std::nullopt, which picks the first overload; a family name
// picks the second, where bold comes before italic.
constexpr KOVFont Fonts[] = {Font("Coure.pfb", "Courier10 BT"),
                             Font("CoureB.pfb", "Courier10 BT", true),
                             Font("CoureI.pfb", "Courier10 BT", false, true),
                             Font("CoureBI.pfb", "Courier10 BT", true, true),
                             Font("Swiss.pfb", "Swis721 BT"),
                             Font("SwissB.pfb", "Swis721 BT", true),
                             Font("SwissI.pfb", "Swis721 BT", false, true),
                             Font("SwissBI.pfb", "Swis721 BT", true, true),
                             Font("Dutch.pfb", "Dutch801 BT"),
                             Font("DutchB.pfb", "Dutch801 BT", true),
                             Font("DutchI.pfb", "Dutch801 BT", false, true),
                             Font("DutchBI.pfb", "Dutch801 BT", true, true),
                             Font("SymbP.pfb", "SymbolProp BT"),
                             Font("Simplex.font", std::nullopt)};

} // namespace

const KOVFont* KOVFont::sGetFont(std::string_view fileName)
{
    // The whole name must match, case included: "coure.pfb" finds nothing. The pointer leads into
    // the static table, so it stays valid and the caller must not delete it.
    const KOVFont* found = std::ranges::find(Fonts, fileName, &KOVFont::fileName);
    return found == std::end(Fonts) ? nullptr : found;
}
