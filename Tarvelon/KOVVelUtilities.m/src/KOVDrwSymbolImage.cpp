#include "KOVDrwSymbolImage.h"

#include "drawing/EngineeringSymbols.h"

namespace {

/// What the image service is asked for: the larger image, in its drafting form.
constexpr bool LargeImage = true;
constexpr int DraftingForm = 1;

} // namespace

KOVResult KOVDrwSetSymbolImage(KOVDialog& button, const KOVIDftStandard_var& standard, const KOVUnicodeString& symbol,
                               const KOVString& icon)
{
    std::vector<unsigned char> pixels;
    unsigned int size = 0;
    bool large = LargeImage;
    const KOVResult image = KOVDrwEngineeringSymbolsUIServices::GetEngineeringSymbolImage(standard, symbol, pixels,
                                                                                          size, large, DraftingForm);
    if (image == KOVDrwUseSymbolIcon)
        button.SetIconName(icon);
    return image;
}
