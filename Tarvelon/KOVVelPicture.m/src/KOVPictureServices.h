#pragma once

#include "system/Object.h"
#include "visualisation/Image.h"

#include <memory>

/// What the picture commands and extensions share.
namespace KOVPictureServices {

/// A raster picture when the file holds one that can be read, else a vector picture; null for neither.
std::shared_ptr<const KOVImage> Open(const KOVUnicodeString& path);
/// In millimetres, each side reckoned in single precision as the file gives it.
KOVMathVector2D SizeOf(const KOVImage& image);
/// The picture as a feature, unless it belongs to a view generated from a 3D model, whose pictures are neither edited
/// nor handled; empty then, and after a check when it is no feature.
KOVBaseUnknown_var OutsideGeneratedViews(KOVBaseUnknown* picture);

} // namespace KOVPictureServices
