#include "engine/core/Profiling.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t gAllocatedBytes = 0;

} // namespace

std::int64_t Brindax::Engine::AllocatedBytesOnThisThread() {
    return gAllocatedBytes;
}

#ifdef __SANITIZE_ADDRESS__

// AddressSanitizer needs its own `new` to find mismatched deletes, and reports each allocation to this hook.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t size) {
    gAllocatedBytes += static_cast<std::int64_t>(size);
}

#else

void* operator new(std::size_t size) {
    gAllocatedBytes += static_cast<std::int64_t>(size);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
