#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace host {

/// Runs a PostScript program in Ghostscript's sandbox, after a prologue of ours, and answers what both wrote to the
/// standard output. Throws KOVFileError when the interpreter is missing, fails or outlasts the time limit.
std::string RunGhostscript(std::string_view prologue, std::string_view program, std::chrono::milliseconds timeLimit);

} // namespace host
