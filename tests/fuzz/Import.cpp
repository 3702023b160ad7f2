// An interchange file as a user imports it, or a script as a user plays it: through the whole host, with the library
// loaded, into a new drawing each time. One target for each value of WHAT.

#include "Script.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    replay::User user;
    try {
        if (std::string_view(WHAT) == "PLAY") {
            replay::Play(user, bytes, "fuzz");
        } else {
            static const std::filesystem::path file =
                std::filesystem::temp_directory_path() / ("tarvelon-fuzz-" + std::to_string(getpid()) + ".kelvo");
            std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(size));
            replay::Play(user, "start KOVImportCmd\nfile " + replay::Quoted(file.string()), "fuzz");
        }
    } catch (const replay::Refusal&) {
    }
    return 0;
}
