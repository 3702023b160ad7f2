#pragma once

#include "system/Strings.h"

#include <vector>

/// An environment variable's value, or null when it is not set.
const char* KOVGetEnv(const char* name);

/// Whether TARVELON_DEVELOPMENT is set: failed checks are then printed as they happen.
bool KOVIsDevelopmentStage();

/// The folder of the host's shared library.
KOVString KOVHostFolder();

/// Every file of that name among the resources of the host and of its libraries.
std::vector<KOVString> KOVFindResources(const KOVString& fileName);
