#pragma once

#include "system/Strings.h"

/// A font of the print generators. Fonts last as long as the host.
struct KOVFont
{
    /// Null when no font has that file.
    static const KOVFont* sGetFont(std::string_view fileName);

    /// "NAME.pfb" for an outline font, "NAME.font" for one of strokes.
    std::string_view fileName;
    /// The height of the capitals, by which a drawing's texts are sized, then the top and the foot of the body.
    double referenceSize = 0;
    double upperExtent = 0;
    double lowerExtent = 0;

    struct Outline
    {
        std::string_view familyName;
        bool bold = false;
        bool italic = false;
    };
    /// Nothing for a font of strokes.
    std::optional<Outline> outline;
};
