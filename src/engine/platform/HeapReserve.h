#pragma once

#include <cstddef>
#include <future>

namespace Brindax::Engine {

/// Heap memory made ready before it is needed. A page costs a fault the first time it is touched, and buffers that are
/// made for each new map are large enough for those faults to be half of the first map's frame; later maps reuse
/// memory that is already mapped.
///
/// Making a reserve touches `bytes` of heap on a background thread and then frees them. From then on, blocks smaller
/// than `largestKeptBlock` come from the heap and stay with it when freed, ready for the next map; larger ones are
/// mapped on their own and go back to the system when freed, so that pictures decoded once don't linger as free heap.
/// Destroying the reserve waits for the touching to finish.
class HeapReserve {
public:
    HeapReserve(std::size_t bytes, std::size_t largestKeptBlock);

private:
    std::future<void> mTouching;
};

} // namespace Brindax::Engine
