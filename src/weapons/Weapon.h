#pragma once

#include "Gameplay.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Brindax::Gameplay {

/// A shot in progress, on an object of its own. One call starts it, and it ends exactly once: it removes its object
/// and then reports, so a callback may clear the weapon or start the next. It stays readable for the rest of that
/// frame.
class Weapon : public Component {
public:
    using Callback = std::function<void()>;

    /// Started, and neither finished nor cancelled.
    bool IsActive() const { return mbActive; }
    /// Removes the weapon without a report. Harmless at any time.
    void Cancel();

protected:
    /// For the subclass's start call. `finished` may be empty.
    void Start(Callback finished);
    /// Ends an active weapon and reports to `finished`.
    void Finish();
    /// Ends an active weapon and reports to `report` instead.
    void FinishWith(const Callback& report);

    /// Each fixed step while active.
    virtual void Advance(float deltaTime) = 0;
    /// Runs once as a started weapon ends, before any report, and also when it is cancelled or merely destroyed:
    /// the place to let go of whatever it holds.
    virtual void OnStop() {}

private:
    void OnFixedStep(float deltaTime) final;
    void OnDestroy() final;

    void stop();

    Callback mFinished;
    bool mbActive = false;
};

} // namespace Brindax::Gameplay
