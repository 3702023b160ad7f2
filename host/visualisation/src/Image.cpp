/*
 * Finds an SVG icon by name among the resource files, reads it whole and keeps it for later calls.
 */
#include "visualisation/Image.h"

#include "system/Environment.h"

#include <fstream>
#include <iterator>

std::shared_ptr<const KOVEncodedImage> KOVReadIcon(std::string_view name)
{
    // Icons are asked for at each move of the pointer.
    static std::map<std::string, std::shared_ptr<const KOVEncodedImage>, std::less<>> icons;
    if (const auto known = icons.find(name); known != icons.end())
        return known->second;

    // The entry is made before the search, so a name without a readable file stays null and is not
    // searched for again.
    std::shared_ptr<const KOVEncodedImage>& icon = icons[std::string(name)];
    for (const KOVString& path : KOVFindResources("icons/" + std::string(name) + ".svg")) {
        if (std::ifstream file(path, std::ios::binary); file) {
            icon = std::make_shared<KOVEncodedImage>(
                KOVEncodedImage{"image/svg+xml", {std::istreambuf_iterator<char>(file), {}}, std::string(name)});
            // The first path that opens wins.
            break;
        }
    }
    return icon;
}
