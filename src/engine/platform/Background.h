#pragma once

#include <future>
#include <type_traits>

namespace Brindax::Engine {

/// The media library sets parts of itself up on their first use, which must not happen on two threads at once: this
/// does so on the calling thread.
void PrepareBackgroundWork();
/// Frees what the media library keeps for the calling thread.
void ReleaseThreadState();

/// Runs `work` on a thread of its own; the result is waited for through the future.
template <typename Work>
std::future<std::invoke_result_t<Work&>> InBackground(Work work) {
    PrepareBackgroundWork();
    return std::async(std::launch::async, [work = std::move(work)]() mutable {
        struct AtThreadEnd {
            ~AtThreadEnd() { ReleaseThreadState(); }
        } atEnd;
        return work();
    });
}

} // namespace Brindax::Engine
