#pragma once

#include "dialog/Memorising.h"
#include "drawing/Standard.h"

#include <string_view>
#include <vector>

/// A drafting character that a panel offers: the text that it puts in an annotation, and the icon that shows it.
struct KOVDrwCstTxt
{
    KOVUnicodeString text;
    KOVString iconName;
};

/// The drafting characters of the text panels, in the order in which they are offered.
extern const KOVDrwCstTxt SymbolList[];
extern const int SymbolListSize;
extern const KOVDrwCstTxt DiameterSymbolStruct;
extern const KOVDrwCstTxt SquareStruct;

/// The named symbols of the characteristics of geometric tolerances, in the order in which the tolerance panel offers
/// them: straightness, flatness, circularity, cylindricity, the profiles of a line and of a surface, parallelism,
/// perpendicularity, angularity, position, concentricity, symmetry, and the circular and total run-outs.
extern const std::vector<KOVUnicodeString> ToleranceCharacteristicNames;
/// The named symbols of the welds that a welding symbol draws: the fillet weld's.
extern const std::vector<KOVUnicodeString> WeldSymbolNames;

/// The character that every standard of this host writes for a named symbol, such as "⌖" for "<POSITION>"; empty
/// for a name that none of them knows.
KOVUnicodeString KOVDrwNamedSymbolCharacter(std::string_view name);

/// The characters of a standard's named symbols, such as "<LOWEROREQUAL>".
class KOVDrwEngineeringSymbolToolbox
{
public:
    /// Fails, leaving `character` empty, without a standard or for a name that it does not know.
    static KOVResult GetUCFromSymbolName(const KOVIDftStandard_var& standard, const KOVUnicodeString& name,
                                         KOVUnicodeString& character);
    /// Each named symbol that the standard knows becomes its character; any other name stays as it is.
    static KOVUnicodeString ShowSymbols(const KOVIDftStandard_var& standard, const KOVUnicodeString& text);
};

/// A memorising box whose buttons are named symbols of a standard, each shown by its icon.
class KOVDrwEngineeringSymbolsIconBox : public KOVDrwMemIconBox
{
public:
    using KOVDrwMemIconBox::KOVDrwMemIconBox;

    /// Replaces the buttons by one for each name, in order, called after the name; a name that the standard does not
    /// know gets a button without icon. `flag` is kept for hosts that draw the symbols' images; this one ignores it.
    void UpdateWithSymbolList(const KOVIDftStandard_var& standard, const std::vector<KOVUnicodeString>& names,
                              int flag);
};

/// What GetEngineeringSymbolImage answers when the symbol is to be shown by its icon, with no pixels.
inline constexpr KOVResult KOVDrwUseSymbolIcon = 0x40201;

class KOVDrwEngineeringSymbolsUIServices
{
public:
    /// An image of a symbol of the standard, such as "<DIAMETER>", "<SQUARE>" or "<PERPENDICULAR>", for a panel's
    /// button: 22 pixels square when `large` is set, else 16. This host draws no pixels, so for the symbols that it
    /// knows it answers KOVDrwUseSymbolIcon and leaves the pixels empty; for any other it fails.
    static KOVResult GetEngineeringSymbolImage(const KOVIDftStandard_var& standard, const KOVUnicodeString& symbol,
                                               std::vector<unsigned char>& pixels, unsigned int& size, bool& large,
                                               int mode);
};
