/*
 * Turns a thickness index into millimetres, from a table that starts at index 1 and by even steps
 * beyond its end.
 */
#include "visualisation/GraphicAttributes.h"

#include <algorithm>
#include <array>

double KOVGetMMThickness(int thickness)
{
    constexpr std::array standardWidths{0.18, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};
    constexpr int standardCount = standardWidths.size();
    constexpr double furtherStep = 0.25;

    const int index = std::clamp(thickness, KOVThickness::Thin, KOVThickness::Last);
    if (index <= standardCount)
        return standardWidths[index - 1];
    // Index 9, where Last allows it, gives 2.0 + 2 * 0.25 = 2.5.
    return standardWidths.back() + (index - standardCount) * furtherStep;
}
