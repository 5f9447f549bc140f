#pragma once

#include "engine/ui/Clickable.h"
#include "engine/ui/Label.h"

namespace Brindax::Engine {

/// A row of a ".toggle-label" and a ".toggle-track" with its ".toggle-knob". It is `:checked` while it is on.
class Toggle final : public Element {
public:
    Toggle(std::string_view text, bool value) {
        Add<Label>({.Classes = "toggle-label"}, text);
        Add({.Classes = "toggle-track"}).Add({.Classes = "toggle-knob"});
        SetValueWithoutNotify(value);
    }

    std::string_view TypeName() const override { return "toggle"; }
    bool IsFocusable() const override { return true; }

    bool Value() const { return HasState(ElementState::Checked); }
    void SetValueWithoutNotify(bool value) { SetState(ElementState::Checked, value); }

    /// Raised when the player has switched it.
    Event<bool> Changed;

private:
    void flip() {
        SetValueWithoutNotify(!Value());
        Changed.Raise(Value());
    }

    Clickable mClickable{*this, [this] { flip(); }};
};

} // namespace Brindax::Engine
