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

    bool IsPressed() const { return mClickable->IsPressed(); }
    /// Ends the press, if there is one, without a click.
    void CancelPress() { mClickable->Cancel(); }

    /// Puts another manipulator, made as `T(*this, args...)`, in the place of the one that raises `Clicked`, which is
    /// then raised no more. A press under way ends without a click.
    template <typename T, typename... Args>
    T& SetClickable(Args&&... args) {
        mClickable->Cancel();
        auto clickable = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& result = *clickable;
        mClickable = std::move(clickable);
        return result;
    }

    Event<> Clicked;

private:
    std::unique_ptr<Clickable> mClickable = std::make_unique<Clickable>(*this, [this] { Clicked.Raise(); });
};

} // namespace Brindax::Engine
