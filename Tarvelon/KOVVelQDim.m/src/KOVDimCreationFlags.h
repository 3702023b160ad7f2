#pragma once

#include "KOVDimStyle.h"

/// A creation option of "DraftingOptions", and the manipulator's handles that it adds when it is not 0.
struct KOVDimCreationFlag
{
    const char* key;
    KOVDimStyle handles;
};

/// What the dimension commands read at each creation, each with the default 0.
inline constexpr KOVDimCreationFlag KOVDimCreationFlags[] = {
    {"ORunCre", KOVDimStyle::OverRunHandles},
    {"BlankingCre", KOVDimStyle::BlankingHandles},
    {"BeforeCre", KOVDimStyle::TextBeforeHandle},
    {"AfterCre", KOVDimStyle::TextAfterHandle},
    {"MoveValueCre", KOVDimStyle::ValueHandle},
    {"MoveDimLineCre", KOVDimStyle::LineHandle},
    {"Move2dPartCre", KOVDimStyle::SecondaryPartHandle},
};
