#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace Brindax::Engine {

/// Names one lifetime: an index into the table of living things, and that entry's generation.
struct Lifetime {
    std::uint32_t Index = 0;
    std::uint32_t Generation = 0;

    bool IsAlive() const;
    bool operator==(const Lifetime&) const = default;
};

/// The base of whatever a `Ref` can point to or an `Event` subscription can belong to. Main thread only.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime GetLifetime() const { return mLifetime; }

protected:
    Tracked();
    ~Tracked();

private:
    Lifetime mLifetime;
};

/// A pointer that does not own its target and reads as none once the target is gone.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : mTarget(target), mLifetime(target ? target->GetLifetime() : Lifetime{}) {}
    template <typename U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return mTarget && mLifetime.IsAlive() ? mTarget : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* mTarget = nullptr;
    Lifetime mLifetime;
};

} // namespace Brindax::Engine
