#pragma once

#include "files/LightXml.h"

namespace host {

/// The root element of a document. Throws KOVFileError.
KOVLightXmlElementItf ReadXml(std::string_view bytes);

} // namespace host
