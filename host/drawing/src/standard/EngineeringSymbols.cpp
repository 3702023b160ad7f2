#include "drawing/EngineeringSymbols.h"

#include <algorithm>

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
    constexpr const char* known[] = {"<DIAMETER>", "<SQUARE>"};
    pixels.clear();
    size = 0;
    if (!standard || std::ranges::find(known, symbol) == std::end(known))
        return E_FAIL;
    return KOVDrwUseSymbolIcon;
}
