/*
 * Collects shown messages and failed checks in one log that lives as long as the process.
 */
#include "system/Log.h"

#include "system/Catalog.h"
#include "system/Check.h"
#include "system/Environment.h"

#include <cstdio>

namespace {

/// A source file's path from the library's folder, or from the host's.
const char* RelativePath(const char* file)
{
    const std::string_view path = file;
    constexpr std::string_view library = "Tarvelon/";
    // Keeps the folder that ends in ".m": "/a/B.m/src/C.cpp" becomes "B.m/src/C.cpp". The results
    // point into the given path, so nothing is allocated.
    if (const std::size_t module = path.rfind(".m/src/"); module != path.npos)
        return file + (path.rfind('/', module) + 1);
    if (const std::size_t host = path.rfind("/host/"); host != path.npos)
        return file + host + 1;
    const std::size_t folder = path.rfind(library);
    return folder == path.npos ? file : file + folder + library.size();
}

} // namespace

KOVLog& KOVLog::Get()
{
    static KOVLog log;
    return log;
}

void KOVLog::Show(const KOVUnicodeString& text)
{
    messages.push_back(KOVMsgCatalog::Identify(text));
}

bool KOVSysCheckFailure(const char* kind, const char* text, const char* file, int line)
{
    char message[288];
    // The precisions cap the three texts at 32, 40 and 128 bytes; with the fixed parts and a line
    // number of up to 11 characters that makes at most 247, which fits the buffer.
    std::snprintf(message, sizeof message, ">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n", kind, text,
                  RelativePath(file), line);
    KOVLog::Get().failedChecks.emplace_back(message);
    if (KOVIsDevelopmentStage()) {
        std::fputs(message, stderr);
        KOVLog::Get().abends.emplace_back(message);
    }
    // The constant false lets a failed check serve directly as its condition's value.
    return false;
}
