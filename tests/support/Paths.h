#pragma once

#include <filesystem>

/// A file of the source tree, such as "tests/import/data/plate.svg".
std::filesystem::path ProjectPath(const std::filesystem::path& relative);
