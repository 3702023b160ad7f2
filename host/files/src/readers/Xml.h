#pragma once

#include "files/LightXml.h"

namespace host {

/// The document of bytes that must outlive it. Throws KOVFileError, which names the line of a corrupt document.
std::unique_ptr<KOVLightXmlDocument> ReadXml(std::string_view bytes);

} // namespace host
