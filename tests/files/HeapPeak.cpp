/*
 * Measures how far the heap grows while a piece of work runs, by counting bytes in hooks that the
 * sanitizer calls on allocation and release. The hooks keep a running total and push up a shared
 * high-water mark, which a measurement first resets to the total at its start. Both counters are
 * global, so measurements must not nest or overlap.
 */
#include "HeapPeak.h"

#include <atomic>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                              void (*onFree)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* block);
}
#endif

namespace {

// Signed: blocks taken before the hooks were set are freed under them, and can take the count below zero.
std::atomic<std::int64_t> heapInUse{0};
std::atomic<std::int64_t> heapPeak{0};

} // namespace

std::optional<std::size_t> HeapPeakOf(const std::function<void()>& work)
{
#if defined(__SANITIZE_ADDRESS__)
    static const bool watched = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t size) {
            const std::int64_t now = heapInUse += static_cast<std::int64_t>(size);
            std::int64_t peak = heapPeak.load();
            // A failed exchange reloads peak, so the loop also ends when another thread has stored
            // a higher mark.
            while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
            }
        },
        [](const volatile void* block) {
            heapInUse -= static_cast<std::int64_t>(__sanitizer_get_allocated_size(block));
        });
    if (!watched)
        return std::nullopt;
    const std::int64_t before = heapInUse.load();
    heapPeak = before;
    work();
    return static_cast<std::size_t>(heapPeak.load() - before);
#else
    static_cast<void>(work);
    return std::nullopt;
#endif
}
