#pragma once

#include "drawing/Generated.h"

namespace host {

class Drawing;

struct ProductAndFeature
{
    KOVIProduct_var product;
    KOVBaseUnknown_var feature;
};

/// Of the drawing's assembly. Each is made when it is first named, and is empty for an empty name.
ProductAndFeature FindInAssembly(Drawing& drawing, const KOVUnicodeString& product, const KOVUnicodeString& feature);

} // namespace host
