#include "engine/platform/HeapReserve.h"

#include "engine/core/Errors.h"
#include "engine/platform/Background.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <climits>
#include <memory>
#include <vector>

namespace Brindax::Engine {

namespace {

constexpr std::size_t PAGE_BYTES = 4096;

void keepBlocksBelow(std::size_t largestKeptBlock) {
    if (largestKeptBlock > INT_MAX) throw ArgumentOutOfRangeError("largestKeptBlock");
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(largestKeptBlock));
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
#endif
}

} // namespace

HeapReserve::HeapReserve(std::size_t bytes, std::size_t largestKeptBlock) {
    keepBlocksBelow(largestKeptBlock);
    // The blocks are made here, on the thread whose heap they are to warm, one after another, so that once freed
    // they join into one free stretch.
    const std::size_t blockBytes = largestKeptBlock / 2;
    std::vector<std::unique_ptr<std::byte[]>> blocks;
    for (std::size_t made = 0; blockBytes > 0 && made < bytes; made += blockBytes) {
        blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(blockBytes));
    }
    mTouching = InBackground([blocks = std::move(blocks), blockBytes]() mutable {
        for (const auto& block : blocks) {
            // Volatile, so that writes to memory about to be freed are not optimised away.
            volatile std::byte* pages = block.get();
            for (std::size_t offset = 0; offset < blockBytes; offset += PAGE_BYTES) pages[offset] = std::byte{0};
        }
        blocks.clear();
    });
}

} // namespace Brindax::Engine
