#pragma once

#include "system/Strings.h"

/// The catalog of the errors and warnings of every module.
inline constexpr const char* KOVVelErrorCatalog = "TarvelonErrorCatalog";

KOVUnicodeString KOVVelErrorText(const KOVString& key);
