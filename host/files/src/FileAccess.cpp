/*
 * Loads whole files into memory under a size limit, and gives file names as UTF-8.
 */
#include "FileAccess.h"

#include "files/FileError.h"
#include "readers/Text.h"

#include <filesystem>
#include <fstream>

std::string host::ReadWholeFile(const std::string& path)
{
    constexpr std::uintmax_t maxSize = 256u << 20;

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        throw KOVFileError{KOVFileFault::Unreadable};
    // Checked before the buffer is allocated; exactly 268,435,456 bytes still pass.
    if (size > maxSize)
        throw KOVFileError{KOVFileFault::TooComplex};

    std::string bytes(size, '\0');
    // A short read fails the stream, so a file that shrank since it was measured throws.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw KOVFileError{KOVFileFault::Unreadable};
    return bytes;
}

std::string host::FileNameOf(const std::string& path)
{
    return ToUtf8(std::filesystem::path(path).filename().string());
}
