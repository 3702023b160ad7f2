/*
 * Replaces the global `new` and `delete` so that the bytes held by the program, and their highest
 * total, can be read at any time. The allocating forms end in Counted, which adds a block's
 * footprint and raises the peak; the deallocating forms end in Release, which subtracts that
 * footprint and frees the block. Both totals are atomics shared by all threads.
 */
#include "Allocation.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant initialisation makes both counters ready before any constructor of a global allocates.
std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> peak{0};

/// A block takes its usable size and the allocator's header in front of it.
std::size_t Footprint(void* block)
{
    return malloc_usable_size(block) + sizeof(std::size_t);
}

void* Counted(void* block)
{
    if (!block)
        throw std::bad_alloc();
    // fetch_add answers the total before the addition, so the footprint is added again to include
    // this block.
    const std::size_t now = inUse.fetch_add(Footprint(block), std::memory_order_relaxed) + Footprint(block);
    std::size_t high = peak.load(std::memory_order_relaxed);
    // A failed exchange reloads `high`, so the loop ends once this total is stored or another
    // thread's peak is at least as high.
    while (now > high && !peak.compare_exchange_weak(high, now, std::memory_order_relaxed)) {
    }
    return block;
}

void Release(void* block) noexcept
{
    // Deleting null is legal, and must not subtract a header that was never counted.
    if (!block)
        return;
    // The block has to be measured before it is freed, as its size cannot be asked for afterwards.
    inUse.fetch_sub(Footprint(block), std::memory_order_relaxed);
    std::free(block);
}

std::size_t Aligned(std::size_t size, std::align_val_t alignment)
{
    const auto align = static_cast<std::size_t>(alignment);
    // Rounds up to a multiple of the alignment, for aligned_alloc: 20 bytes at 16 become (20 + 15)
    // / 16 * 16 = 32.
    return (size + align - 1) / align * align;
}

} // namespace

namespace Allocation {

std::size_t InUse()
{
    return inUse.load(std::memory_order_relaxed);
}

std::size_t Peak()
{
    return peak.load(std::memory_order_relaxed);
}

void ForgetPeak()
{
    peak.store(InUse(), std::memory_order_relaxed);
}

} // namespace Allocation

void* operator new(std::size_t size)
{
    // malloc may answer null for zero bytes, which Counted would take for a failure.
    return Counted(std::malloc(size == 0 ? 1 : size));
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    return Counted(std::aligned_alloc(static_cast<std::size_t>(alignment), Aligned(size == 0 ? 1 : size, alignment)));
}

void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return operator new(size, alignment);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return operator new(size, std::nothrow);
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    try {
        return operator new(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return operator new(size, alignment, std::nothrow);
}

void operator delete(void* block) noexcept
{
    Release(block);
}

void operator delete[](void* block) noexcept
{
    Release(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    // The size passed in is not needed, since Release reads the footprint from the block itself.
    Release(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    Release(block);
}

void operator delete(void* block, std::align_val_t) noexcept
{
    Release(block);
}

void operator delete[](void* block, std::align_val_t) noexcept
{
    Release(block);
}

void operator delete(void* block, std::size_t, std::align_val_t) noexcept
{
    Release(block);
}

void operator delete[](void* block, std::size_t, std::align_val_t) noexcept
{
    Release(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept
{
    Release(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    Release(block);
}

void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept
{
    Release(block);
}

void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept
{
    Release(block);
}
