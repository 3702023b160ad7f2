/*
 * Turns symbol names written in angle brackets into characters, for a single name or throughout a
 * text, and fills an icon box with a button per name. SymbolCharacters is the one table behind
 * these lookups, and GetUCFromSymbolName() adds the condition that there must be a standard.
 * Requests for an image are answered with a reference to the icon instead of pixels.
 */
#include "drawing/EngineeringSymbols.h"

#include "dialog/Controls.h"

#include <algorithm>

// This and SquareStruct must stay above the tables that copy them, since objects in one source
// file are initialised in the order of their definitions.
const KOVDrwCstTxt DiameterSymbolStruct{"Ø", "I_DrwDiameter"};
const KOVDrwCstTxt SquareStruct{"□", "I_DrwSquare"};

const KOVDrwCstTxt SymbolList[] = {
    DiameterSymbolStruct, SquareStruct,      {"°", "I_DrwDegree"}, {"±", "I_DrwPlusMinus"},
    {"∠", "I_DrwAngle"},  {"⌒", "I_DrwArc"}, {"↧", "I_DrwDepth"},  {"⌴", "I_DrwCounterbore"},
};
const int SymbolListSize = static_cast<int>(std::size(SymbolList));

KOVResult KOVDrwEngineeringSymbolsUIServices::GetEngineeringSymbolImage(const KOVIDftStandard_var& standard,
                                                                        const KOVUnicodeString& symbol,
                                                                        std::vector<unsigned char>& pixels,
                                                                        unsigned int& size, bool& /*large*/,
                                                                        int /*mode*/)
{
    constexpr const char* known[] = {"<DIAMETER>", "<SQUARE>", "<PERPENDICULAR>"};
    // The outputs are emptied first and never filled: on success the returned code tells the
    // caller to use the icon, and on failure no old pixels remain.
    pixels.clear();
    size = 0;
    const bool characteristic =
        std::ranges::find(ToleranceCharacteristicNames, symbol) != ToleranceCharacteristicNames.end();
    if (!standard || (std::ranges::find(known, symbol) == std::end(known) && !characteristic))
        return E_FAIL;
    return KOVDrwUseSymbolIcon;
}

namespace {

struct NamedSymbol
{
    // Includes the angle brackets, because lookups compare the whole name. The view stays valid
    // because it points at a string literal.
    std::string_view name;
    KOVUnicodeString character;
};

/// Every standard of this host writes its named symbols alike. The characteristics of geometric tolerances follow
/// the symbols that came before them, and the welds follow those.
const NamedSymbol SymbolCharacters[] = {
    {"<LOWEROREQUAL>", "\u2264"},
    {"<GREATEROREQUAL>", "\u2265"},
    {"<PERPENDICULAR>", "\u22a5"},
    {"<DIAMETER>", DiameterSymbolStruct.text},
    {"<SQUARE>", SquareStruct.text},
    {"<STRAIGHTNESS>", "⏤"},
    {"<FLATNESS>", "⏥"},
    {"<CIRCULARITY>", "○"},
    {"<CYLINDRICITY>", "⌭"},
    {"<LINEPROFILE>", "⌒"},
    {"<SURFACEPROFILE>", "⌓"},
    {"<PARALLELISM>", "∥"},
    {"<ANGULARITY>", "∠"},
    {"<POSITION>", "⌖"},
    {"<CONCENTRICITY>", "◎"},
    {"<SYMMETRY>", "⌯"},
    {"<CIRCULARRUNOUT>", "↗"},
    {"<TOTALRUNOUT>", "⌰"},
    {"<FILLETWELD>", "◺"},
};

} // namespace

// Each name here also has a row in SymbolCharacters. A name added without one would be refused by
// GetUCFromSymbolName() and would get a button without an icon.
const std::vector<KOVUnicodeString> ToleranceCharacteristicNames = {
    "<STRAIGHTNESS>",   "<FLATNESS>",    "<CIRCULARITY>",    "<CYLINDRICITY>", "<LINEPROFILE>",
    "<SURFACEPROFILE>", "<PARALLELISM>", "<PERPENDICULAR>",  "<ANGULARITY>",   "<POSITION>",
    "<CONCENTRICITY>",  "<SYMMETRY>",    "<CIRCULARRUNOUT>", "<TOTALRUNOUT>",
};

const std::vector<KOVUnicodeString> WeldSymbolNames = {"<FILLETWELD>"};

KOVUnicodeString KOVDrwNamedSymbolCharacter(std::string_view name)
{
    // Compares exactly, case included; an unknown name gives an empty text, which callers take as
    // a failure.
    const auto found = std::ranges::find(SymbolCharacters, name, &NamedSymbol::name);
    return found == std::end(SymbolCharacters) ? KOVUnicodeString() : found->character;
}

KOVResult KOVDrwEngineeringSymbolToolbox::GetUCFromSymbolName(const KOVIDftStandard_var& standard,
                                                              const KOVUnicodeString& name, KOVUnicodeString& character)
{
    // The output is overwritten in any case, so it is empty after a failure. Without a standard
    // even a known name fails.
    character = standard ? KOVDrwNamedSymbolCharacter(name) : KOVUnicodeString();
    return character.empty() ? E_FAIL : S_OK;
}

KOVUnicodeString KOVDrwEngineeringSymbolToolbox::ShowSymbols(const KOVIDftStandard_var& standard,
                                                             const KOVUnicodeString& text)
{
    KOVUnicodeString shown;
    // Each pass copies the text before a name, then the name's character, and goes on after the
    // closing bracket. In "2x <DIAMETER>8" the brackets are at 3 and 12, so "2x " is copied, ten
    // characters are looked up, and the next pass starts at 13 with "8", giving "2x Ø8".
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t open = text.find('<', at);
        // When there is no opening bracket, the closing one counts as missing too, so the single
        // test below covers both cases and copies the rest unchanged.
        const std::size_t close = open == KOVUnicodeString::npos ? open : text.find('>', open);
        if (close == KOVUnicodeString::npos) {
            shown += text.substr(at);
            break;
        }
        KOVUnicodeString character;
        const KOVUnicodeString name = text.substr(open, close + 1 - open);
        shown += text.substr(at, open - at);
        // An unknown name stays in the text as it was written, brackets included.
        shown += Succeeded(GetUCFromSymbolName(standard, name, character)) ? character : name;
        at = close + 1;
    }
    return shown;
}

void KOVDrwEngineeringSymbolsIconBox::UpdateWithSymbolList(const KOVIDftStandard_var& standard,
                                                           const std::vector<KOVUnicodeString>& names, int /*flag*/)
{
    for (KOVDialog* button : GetChildren())
        button->RequestDelayedDestruction();
    for (const KOVUnicodeString& name : names) {
        // The button is made even for a name without a character, so that the box still offers it;
        // it just gets no icon.
        auto* button = new KOVDlgPushButton(this, name);
        KOVUnicodeString character;
        // The brackets are cut off for the icon: "<FLATNESS>" has 10 characters, of which the 8
        // from index 1 give "I_DrwFLATNESS".
        if (Succeeded(KOVDrwEngineeringSymbolToolbox::GetUCFromSymbolName(standard, name, character)))
            button->SetIconName("I_Drw" + name.substr(1, name.size() - 2));
    }
}
