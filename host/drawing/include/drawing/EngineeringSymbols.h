#pragma once

#include "drawing/Standard.h"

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

/// What GetEngineeringSymbolImage answers when the symbol is to be shown by its icon, with no pixels.
inline constexpr KOVResult KOVDrwUseSymbolIcon = 0x40201;

class KOVDrwEngineeringSymbolsUIServices
{
public:
    /// An image of a symbol of the standard, such as "<DIAMETER>" or "<SQUARE>", for a panel's button: 22 pixels square
    /// when `large` is set, else 16. This host draws no pixels, so for the symbols that it knows it answers
    /// KOVDrwUseSymbolIcon and leaves the pixels empty; for any other it fails.
    static KOVResult GetEngineeringSymbolImage(const KOVIDftStandard_var& standard, const KOVUnicodeString& symbol,
                                               std::vector<unsigned char>& pixels, unsigned int& size, bool& large,
                                               int mode);
};
