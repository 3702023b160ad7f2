#include "readers/Ghostscript.h"

// Ghostscript is not ours to fuzz. A program can make it write anything, so here the program is the output, and the
// fuzzer reaches our reading of the records directly.
std::string host::RunGhostscript(std::string_view, std::string_view program, std::chrono::milliseconds)
{
    return std::string(program);
}
