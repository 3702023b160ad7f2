/*
 * Finds the host's own folder and the resource files beside it, and reads environment variables.
 */
#include "system/Environment.h"

#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>

const char* KOVGetEnv(const char* name)
{
    return std::getenv(name);
}

bool KOVIsDevelopmentStage()
{
    return KOVGetEnv("TARVELON_DEVELOPMENT") != nullptr;
}

KOVString KOVHostFolder()
{
    static const KOVString folder = [] {
        // Its address lies in the binary that holds this code, which is how dladdr finds that
        // binary's path.
        static const char insideTheHost = 0;
        Dl_info library{};
        dladdr(&insideTheHost, &library);
        return std::filesystem::absolute(library.dli_fname).parent_path().string();
    }();
    return folder;
}

std::vector<KOVString> KOVFindResources(const KOVString& fileName)
{
    std::vector<KOVString> files;
    std::error_code absent;
    for (const auto& folder : std::filesystem::directory_iterator(KOVHostFolder() + "/../resources", absent)) {
        const std::filesystem::path file = folder.path() / fileName;
        if (std::filesystem::is_regular_file(file, absent))
            files.push_back(file.string());
    }
    // Directory order is unspecified; sorting makes it repeatable which file a catalog reads last.
    std::sort(files.begin(), files.end());
    return files;
}
