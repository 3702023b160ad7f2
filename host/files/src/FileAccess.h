#pragma once

#include <string>

namespace host {

/// Throws KOVFileError.
std::string ReadWholeFile(const std::string& path);
/// The last part of a path, by which messages name a file.
std::string FileNameOf(const std::string& path);

} // namespace host
