/*
 * Finds the winch's sheets in the PrototypeVisuals on the same object, where Get puts this
 * component; the lookup dereferences it without a test.
 */
#include "weapons/WinchArtwork.h"

#include "engine/core/Errors.h"
#include "engine/scene/Object.h"
#include "presentation/PrototypeVisuals.h"

#include <array>

namespace Brindax::Gameplay {

WinchArtwork& WinchArtwork::Get(PrototypeVisuals& visuals) {
    return visuals.GetObject().FindOrAdd<WinchArtwork>();
}

const SpriteSheet& WinchArtwork::CharacterFrames(CharacterType type) const {
    // In the order of `CharacterType`.
    static constexpr std::array SHEETS{&Cuts::SLUG_WINCH, &Cuts::GRUB_WINCH, &Cuts::ZLARP_WINCH, &Cuts::MAGGOT_WINCH};
    const auto index = static_cast<std::size_t>(type);
    // A negative value turns into a huge index in the cast, so this one test rejects it too.
    if (index >= SHEETS.size()) throw ArgumentOutOfRangeError("type");
    return visuals().Frames(*SHEETS[index]);
}

const SpriteSheet& WinchArtwork::ClawFrames() const {
    return visuals().Frames(Cuts::WINCH_CLAW);
}

PrototypeVisuals& WinchArtwork::visuals() const {
    return *GetObject().Find<PrototypeVisuals>();
}

} // namespace Brindax::Gameplay
