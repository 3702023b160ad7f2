#pragma once

#include "dimensions/Dimension.h"

namespace host::dimensions {

using Dimensions = std::vector<Dimension*>;

/// The unit vector that leads from the geometry through the line of a length or an angle, at the line's middle.
Direction Outward(const Dimension& dimension);

/// The first of those with the least value; the list is not empty.
Dimension& Shortest(const Dimensions& dimensions);

/// Sets the ends of cumulated dimensions aside wherever their values would overlap.
void PartWithFunnels(Dimensions dimensions);

} // namespace host::dimensions
