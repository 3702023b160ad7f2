#pragma once

#include "drawing/SimpleText.h"

namespace host {

/// What a drawing's KOVIDrwAccessContainer gives.
KOVIContainer_var NewAnnotationContainer();

} // namespace host
