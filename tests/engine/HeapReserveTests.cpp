#include "engine/platform/HeapReserve.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <vector>

namespace Brindax::Engine {
namespace {

long pageFaultsOnThisThread() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

TEST(HeapReserve, LeavesItsPagesMappedForTheThreadThatMadeIt) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "The sanitizers bring an allocator of their own.";
#endif
    constexpr std::size_t MEGABYTE = std::size_t{1} << 20;
    { const HeapReserve reserve(32 * MEGABYTE, 3 * MEGABYTE); }

    // Buffers the size of a map's, made and filled one after another as a new map does: 24 MB of pages that the
    // thread has not touched would fault 6,144 times.
    const long before = pageFaultsOnThisThread();
    std::vector<std::vector<std::uint8_t>> buffers;
    for (int buffer = 0; buffer < 12; ++buffer) buffers.emplace_back(2 * MEGABYTE, std::uint8_t{1});
    EXPECT_LT(pageFaultsOnThisThread() - before, 100);
}

} // namespace
} // namespace Brindax::Engine
