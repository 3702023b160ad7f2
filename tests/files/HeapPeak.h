#pragma once

#include <cstddef>
#include <functional>
#include <optional>

/// The most heap that the work takes at once beyond what was in use before it, its own passing needs included, as the
/// sanitizer's hooks see it; nothing where the heap can't be watched.
std::optional<std::size_t> HeapPeakOf(const std::function<void()>& work);
