#pragma once

#include <cstddef>

/// What the program holds from the allocator through `new`, counted as the allocator counts it, and its high point.
namespace Allocation {

std::size_t InUse();
/// The most that was in use since the last ForgetPeak.
std::size_t Peak();
void ForgetPeak();

} // namespace Allocation
