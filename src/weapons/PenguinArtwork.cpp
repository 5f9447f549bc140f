/*
 * Supplies the penguin's pictures and its impact sound. Poses and foam come from the sprite
 * library on the same object, while the smoke sprite and the sound are computed on first use and
 * then kept. The sound is built from fixed numbers alone, so it is the same in each run.
 */
#include "weapons/PenguinArtwork.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "presentation/PrototypeVisuals.h"
#include "presentation/WeaponSheetCuts.h"

#include <numbers>

namespace Brindax::Gameplay {
namespace {

constexpr int SMOKE_SIZE = 32;
constexpr float SMOKE_PIXELS_PER_UNIT = 32.0f;
/// The share of the puff's opacity that its soft edge keeps at the very centre.
constexpr float SMOKE_EDGE_SHARE = 0.15f;

constexpr int SAMPLE_RATE = 22050;
// Half a second at the sample rate.
constexpr int IMPACT_SAMPLES = 11025;
constexpr float IMPACT_VOLUME = 0.65f;

SpritePtr makeSmoke() {
    Image image = Image::Filled({SMOKE_SIZE, SMOKE_SIZE});
    constexpr float HALF = SMOKE_SIZE / 2.0f;
    for (int row = 0; row < SMOKE_SIZE; ++row) {
        for (int column = 0; column < SMOKE_SIZE; ++column) {
            // Measured from the pixel's centre, which keeps the puff symmetric in an image of even
            // size.
            const float distance = Length(Vec2(float(column) + 0.5f, float(row) + 0.5f) - HALF);
            const float t = Clamp01(distance / HALF);
            const float s = t * t * (3.0f - 2.0f * t);
            // The alpha is about 215 at the centre, 108 at half the radius and 0 from the rim
            // outward.
            const auto alpha = static_cast<std::uint8_t>((1.0f - (s + SMOKE_EDGE_SHARE * (1.0f - s))) * 255.0f);
            image.At(column, row) = {255, 255, 255, alpha};
        }
    }
    return Sprite::Whole(Texture::FromImage("Penguin smoke", std::move(image)), Vec2(0.5f), SMOKE_PIXELS_PER_UNIT,
                         "Penguin smoke");
}

/// A whump that falls from 145 Hz, and a hiss of foam from a tenth of a second on.
AudioClipPtr makeImpact() {
    constexpr float HISS_START = 0.1f;
    std::vector<float> samples(IMPACT_SAMPLES);
    std::uint32_t state = 173;
    for (int i = 0; i < IMPACT_SAMPLES; ++i) {
        // Unsigned overflow wraps by definition, and the generator relies on it. It also advances
        // while the hiss is still silent.
        state = state * 1664525u + 1013904223u;
        const double t = double(i) / SAMPLE_RATE;
        // The phase is the integral of a pitch that falls by 210 Hz per second, from 145 Hz to 40
        // Hz at the end.
        const double tone = std::sin(2.0 * std::numbers::pi * (145.0 * t - 105.0 * t * t)) * std::exp(-24.0 * t);
        const double noise =
            t <= HISS_START ? 0.0 : (double(state >> 8) / 8388607.5 - 1.0) * std::exp(-12.0 * (t - HISS_START));
        // The two weights add up to 0.9, so the sum stays within -1 to 1.
        samples[std::size_t(i)] = static_cast<float>(tone * 0.65 + noise * 0.25);
    }
    return AudioClip::FromSamples("Petty Penguin whump and foam", samples, SAMPLE_RATE);
}

} // namespace

PenguinArtwork& PenguinArtwork::Get(PrototypeVisuals& visuals) {
    return visuals.GetObject().FindOrAdd<PenguinArtwork>();
}

const SpriteSheet& PenguinArtwork::Poses() const {
    return visuals().Frames(Cuts::PENGUIN);
}

const SpriteSheet& PenguinArtwork::Foam() const {
    return visuals().Frames(Cuts::PENGUIN_FOAM);
}

const SpritePtr& PenguinArtwork::Smoke() {
    if (!mSmoke) mSmoke = makeSmoke();
    return mSmoke;
}

void PenguinArtwork::PlayImpact() {
    if (!mImpact) mImpact = makeImpact();
    // One source is added at the first impact and reused, so `StopImpact` has nothing to stop
    // before that.
    if (!mAudio) mAudio = &GetObject().Add<AudioSource>();
    mAudio->PlayOneShot(mImpact, IMPACT_VOLUME);
}

void PenguinArtwork::StopImpact() {
    if (mAudio) mAudio->Stop();
}

PrototypeVisuals& PenguinArtwork::visuals() const {
    // Requires a `PrototypeVisuals` on the same object, which holds for a component obtained
    // through `Get`.
    return *GetObject().Find<PrototypeVisuals>();
}

} // namespace Brindax::Gameplay
