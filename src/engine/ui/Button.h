#pragma once

#include "engine/ui/Clickable.h"
#include "engine/ui/Label.h"

namespace Brindax::Engine {

/// Shows a text, or children in place of one.
class Button : public Label {
public:
    /// `action`, when there is one, subscribes to `Clicked`.
    explicit Button(std::string_view text = {}, std::function<void()> action = {}) : Label(text) {
        SetPickable(true);
        if (action) Clicked.Subscribe(std::move(action));
    }

    std::string_view TypeName() const override { return "button"; }
    bool IsFocusable() const override { return true; }

    bool IsPressed() const { return mClickable.IsPressed(); }
    /// Ends the press, if there is one, without a click.
    void CancelPress() { mClickable.Cancel(); }

    Event<> Clicked;

private:
    Clickable mClickable{*this, [this] { Clicked.Raise(); }};
};

} // namespace Brindax::Engine
