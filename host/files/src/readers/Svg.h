#pragma once

#include "files/LightXml.h"
#include "files/VectorImage.h"

namespace host {

/// The SVG elements under `holder`, whose user units are already a view's: millimetres, y up. Throws KOVFileError.
KOVVectorImage ReadSvgFragment(const KOVLightXmlElementItf& holder);

} // namespace host
