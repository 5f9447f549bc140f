/*
 * Funnels each way of ending a weapon through stop, which forgets the callback and calls OnStop
 * only if the weapon was active.
 */
#include "weapons/Weapon.h"

#include "engine/scene/Object.h"

#include <utility>

namespace Brindax::Gameplay {

void Weapon::Cancel() {
    stop();
    GetObject().Remove();
}

void Weapon::Start(Callback finished) {
    mFinished = std::move(finished);
    mbActive = true;
}

void Weapon::Finish() {
    // Taken out beforehand, as Cancel clears mFinished before the report is made.
    FinishWith(std::exchange(mFinished, nullptr));
}

void Weapon::FinishWith(const Callback& report) {
    if (!mbActive) return;
    Cancel();
    if (report) report();
}

void Weapon::OnFixedStep(float deltaTime) {
    if (mbActive) Advance(deltaTime);
}

void Weapon::OnDestroy() {
    stop();
}

void Weapon::stop() {
    mFinished = nullptr;
    if (std::exchange(mbActive, false)) OnStop();
}

} // namespace Brindax::Gameplay
