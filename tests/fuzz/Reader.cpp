// One libFuzzer target for each value of FORMAT. See docs/import.md.

#include "Require.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        fuzz::Require(KOVReadVectorImage(FORMAT, {reinterpret_cast<const char*>(data), size}));
    } catch (const KOVFileError&) {
    }
    return 0;
}
