#pragma once

#include <chrono>
#include <cstdint>

namespace Brindax::Engine {

using Timestamp = std::chrono::steady_clock::time_point;

inline Timestamp TimestampNow() {
    return std::chrono::steady_clock::now();
}

inline double MillisecondsBetween(Timestamp start, Timestamp end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

/// The bytes that this thread has asked `new` for so far. Freeing does not lower it.
std::int64_t AllocatedBytesOnThisThread();

} // namespace Brindax::Engine
