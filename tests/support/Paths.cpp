/*
 * Resolves paths against PROJECT_FOLDER, except absolute ones, which replace it.
 */
#include "support/Paths.h"

std::filesystem::path ProjectPath(const std::filesystem::path& relative)
{
    return PROJECT_FOLDER / relative;
}
