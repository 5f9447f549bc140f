#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace Brindax::Engine {

/// Calls its handlers at once, in the order of subscription. A handler may subscribe (the newcomer is called from the
/// next raise on), unsubscribe (effective at once), raise the event again, or destroy it.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    /// The subscription ends with `owner`.
    void Subscribe(const Tracked& owner, Handler handler) { add({std::move(handler), owner.GetLifetime(), true}); }

    /// For a handler that needs nothing shorter-lived than the event itself.
    void Subscribe(Handler handler) { add({std::move(handler), {}, false}); }

    void Unsubscribe(const Tracked& owner) {
        if (!mSubscriptions) return;
        for (const auto& subscription : *mSubscriptions) {
            if (subscription->Owner == owner.GetLifetime()) subscription->End();
        }
    }

    void Clear() {
        if (!mSubscriptions) return;
        for (const auto& subscription : *mSubscriptions) subscription->End();
        mSubscriptions.reset();
    }

    void Raise(Args... args) const {
        const auto subscriptions = mSubscriptions;
        if (!subscriptions) return;
        for (const auto& subscription : *subscriptions) {
            if (subscription->IsLive()) subscription->Call(args...);
        }
    }

private:
    struct Subscription {
        Handler Call;
        Lifetime Owner;
        bool HasOwner;

        bool IsLive() const { return !HasOwner || Owner.IsAlive(); }
        void End() {
            Owner = {};
            HasOwner = true;
        }
    };
    using List = std::vector<std::shared_ptr<Subscription>>;

    // The list is replaced, never edited, so that a raise in progress keeps the one that it started with.
    void add(Subscription added) {
        auto list = mSubscriptions ? std::make_shared<List>(*mSubscriptions) : std::make_shared<List>();
        std::erase_if(*list, [](const auto& subscription) { return !subscription->IsLive(); });
        list->push_back(std::make_shared<Subscription>(std::move(added)));
        mSubscriptions = std::move(list);
    }

    std::shared_ptr<const List> mSubscriptions;
};

} // namespace Brindax::Engine
