#pragma once

#include "engine/platform/InputEvent.h"

#include <bitset>

namespace Brindax::Engine {

/// The state of the keys in the current frame.
class Keyboard {
public:
    bool IsHeld(Key key) const { return mHeld[index(key)]; }
    /// Went down in this frame, even if it has come up again since.
    bool WasPressed(Key key) const { return mPressed[index(key)]; }
    /// -1, 0 or 1 from a pair of held keys.
    float Axis(Key negative, Key positive) const {
        return (IsHeld(positive) ? 1.0f : 0.0f) - (IsHeld(negative) ? 1.0f : 0.0f);
    }

    void BeginFrame() { mPressed.reset(); }
    void Apply(KeyInput input) {
        mHeld[index(input.Code)] = input.IsDown;
        if (input.IsDown) mPressed.set(index(input.Code));
    }
    void ReleaseAll() { mHeld.reset(); }

private:
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }

    Keys mHeld;
    Keys mPressed;
};

} // namespace Brindax::Engine
