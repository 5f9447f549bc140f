/*
 * Builds the poses and short performances that the fighters act out, as plain values without any
 * drawing. Still poses fill in only the fields that differ from a default Pose, so the rest means
 * standing on the ground with the fighter's own face. Performances list such poses as keys, and
 * Through picks the two around a time and blends them. Breathing and Crawling instead swing on a
 * sine wave and end where they began, so they can loop. Several still poses double as keys, so a
 * change to one also changes the performances that use it.
 */
#include "bake/fighters/Poses.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace Brindax::Bake::Poses {
namespace {

// These two are the ends of a crawl: from tail to head, BUNCHED spans 0.51 across and REACHING
// 0.78, with STANDING between them at 0.65.
const Backbone BUNCHED{{{-0.38, 0.1}, {-0.23, 0.3}, {0.01, 0.26}, {0.12, 0.5}, {0.13, 0.82}}};
const Backbone REACHING{{{-0.51, 0.09}, {-0.28, 0.15}, {0, 0.21}, {0.18, 0.4}, {0.27, 0.7}}};
const Backbone CROUCHED{{{-0.47, 0.17}, {-0.27, 0.19}, {0, 0.21}, {0.15, 0.33}, {0.22, 0.56}}};
const Backbone REARING{{{-0.44, 0.14}, {-0.22, 0.17}, {0.08, 0.24}, {0.16, 0.5}, {0.03, 0.8}}};
const Backbone LUNGING{{{-0.47, 0.3}, {-0.29, 0.19}, {-0.04, 0.23}, {0.14, 0.42}, {0.28, 0.67}}};
const Backbone LEAPING{{{-0.33, 0.1}, {-0.17, 0.23}, {0, 0.38}, {0.12, 0.59}, {0.18, 0.85}}};
const Backbone SOARING{{{-0.45, 0.2}, {-0.28, 0.34}, {-0.03, 0.32}, {0.15, 0.5}, {0.2, 0.8}}};
const Backbone PLUNGING{{{-0.44, 0.56}, {-0.31, 0.33}, {-0.05, 0.28}, {0.15, 0.47}, {0.2, 0.78}}};
// The tail's tip lies in front of the belly, at 0.24 against -0.2, which closes the body into a
// ball.
const Backbone CURLED{{{0.24, 0.2}, {-0.04, 0.2}, {-0.2, 0.42}, {-0.1, 0.66}, {0.16, 0.68}}};
const Backbone SPRAWLED{{{-0.52, 0.1}, {-0.34, 0.16}, {-0.13, 0.19}, {0.06, 0.22}, {0.27, 0.34}}};
const Backbone KICKING_BACK{{{-0.3, 0.14}, {-0.1, 0.19}, {0.05, 0.35}, {0.05, 0.58}, {0, 0.84}}};
// The counterpart of KICKING_BACK: the tail's tip swings from -0.3 to 0.2 while the head moves by
// only 0.06, so alternating the two kicks the lower body.
const Backbone KICKING_FORTH{{{0.2, 0.1}, {-0.03, 0.18}, {-0.09, 0.37}, {-0.02, 0.59}, {0.06, 0.84}}};
const Backbone HANGING_STRAIGHT{{{0.26, 0.02}, {0.25, 0.17}, {0.26, 0.31}, {0.25, 0.44}, {0.22, 0.6}}};
const Backbone BALLED{{{-0.14, 0.14}, {-0.14, 0.3}, {0.0, 0.33}, {0.1, 0.48}, {0.12, 0.66}}};
const Backbone FLATTENED{{{-0.3, 0.08}, {-0.2, 0.12}, {-0.03, 0.15}, {0.08, 0.2}, {0.18, 0.27}}};
const Backbone TUMBLING_BACK{{{-0.28, 0.34}, {-0.2, 0.22}, {-0.02, 0.2}, {0.13, 0.32}, {0.18, 0.48}}};
const Backbone DANGLING{{{-0.08, 0.12}, {-0.1, 0.35}, {0.04, 0.5}, {0.19, 0.55}, {0.29, 0.76}}};

// The near arm points up and back, the far one up and ahead.
const Point ARMS_UP{150, 40};

// One full swing per unit of time: 0 at time 0, 1 at 0.25, -1 at 0.75 and back to 0 at 1.
double Wave(double time) {
    return std::sin(Radians(360 * time));
}

/// Whatever cannot be blended comes from the nearer pose.
Pose Blend(const Pose& from, const Pose& to, double share) {
    // The copy settles the face, the effect and the flags, which therefore switch at a share of
    // 0.5, where `to` already wins. The fields below are then overwritten with true blends.
    Pose pose = share < 0.5 ? from : to;
    for (std::size_t i = 0; i < pose.Spine.size(); ++i) pose.Spine[i] = glm::mix(from.Spine[i], to.Spine[i], share);
    for (const auto field : {&Pose::HeadTilt, &Pose::Sway, &Pose::Droop, &Pose::Spin})
        pose.*field = glm::mix(from.*field, to.*field, share);
    // Angles are blended as plain numbers and never take the shorter way round. An arm that should
    // pass straight behind the body needs keys on one side of the wrap: 150 to 190 turns it by 40
    // degrees, but 150 to -170 would swing it 320 the other way.
    for (const auto field : {&Pose::Arms, &Pose::Squash}) pose.*field = glm::mix(from.*field, to.*field, share);
    return pose;
}

/// Runs through evenly spaced key poses.
Pose Through(const std::vector<Pose>& keys, double time) {
    const double place = time * double(keys.size() - 1);
    // At time 1 the place is the last key itself, so the cap keeps `key + 1` inside the list and
    // the share becomes 1.
    const std::size_t key = std::min(std::size_t(place), keys.size() - 2);
    Pose pose = Blend(keys[key], keys[key + 1], place - double(key));
    // The phase follows the whole performance, not the key that brings the effect. An effect that
    // first shows halfway through starts at phase 0.5.
    pose.Phase = time;
    return pose;
}

/// Standing, with only the head moved: the outline stays as wide as it was, and the fighter stays put.
Backbone Nodding(Point offset) {
    // The chest follows by 0.4 of the way, which spreads the bend over the neck. An offset of
    // -0.17 lowers the head from 0.78 to 0.61 and the chest from 0.46 to 0.392.
    Backbone spine = STANDING;
    spine[3] += 0.4 * offset;
    spine[4] += offset;
    return spine;
}

} // namespace

// The head tilts and the stalks sway later than the body rises: the peaks come at 0.25 for the
// spine and arms, 0.4 for the tilt and 0.5 for the sway.
Pose Breathing(double time) {
    const double breath = Wave(time);
    return {.Spine = Nodding({0, 0.022 * breath}),
            .HeadTilt = 3 * Wave(time - 0.15),
            .Sway = 9 * Wave(time - 0.25),
            .Arms = Pose{}.Arms + 10 * breath};
}

Pose Blinking() {
    // BLINK names no lips, so the fighter keeps its own mouth.
    return {.Spine = Nodding({0, -0.015}), .Face = Mood::BLINK, .Droop = 5};
}

Pose GlancingBack() {
    return {.Face = {Gaze{.Look = {-1, 0}, .Lid = 0.33}, Mouth{.Smile = -0.3, .Width = 0.6, .Smirk = 0.2}},
            .HeadTilt = 6,
            .Sway = 14};
}

Pose Gloating() {
    return {.Spine = Nodding({0, 0.03}), .Face = Mood::SCHEMING, .HeadTilt = -4, .Sway = -6, .Arms = {10, 30}};
}

Pose Crawling(double time) {
    // The share is a cosine in disguise: 0 at time 0, 1 at 0.5 and 0 again at 1, slowing down at
    // both ends.
    Pose pose =
        Blend({.Spine = BUNCHED, .HeadTilt = 5, .Sway = -8, .Arms = {-20, -60}},
              {.Spine = REACHING, .HeadTilt = -5, .Sway = 16, .Arms = {-120, 0}}, 0.5 - 0.5 * Wave(time + 0.25));
    // The hump travels from the rump to the head.
    pose.Spine[2].y += 0.04 * Wave(time);
    // Times 0.25 and 0.75 share the same blend, and these lifts tell the way out from the way
    // back: the head is at 0.79 in the one and 0.73 in the other.
    pose.Spine[4].y += 0.03 * Wave(time);
    // One crawl is one step. Blend leaves the stride at 0, so it has to be set afterwards.
    pose.Stride = time;
    return pose;
}

Pose Crouching() {
    return {.Spine = CROUCHED, .Face = Mood::STRAINING, .HeadTilt = -6, .Sway = 22, .Arms = {-160, -70}};
}

Pose Rising() {
    return {
        .Spine = LEAPING, .Grounded = false, .Face = Mood::THRILLED, .HeadTilt = 12, .Sway = 20, .Arms = {-115, -50}};
}

Pose Floating() {
    return {.Spine = SOARING,
            .Grounded = false,
            .Face = {Gaze{.Look = {0.7, -0.3}, .Pupil = 0.4}, Mouth{.Smile = 0.6, .Open = 0.75, .Width = 0.8}},
            .HeadTilt = 5,
            .Sway = 12,
            .Droop = 10,
            .Arms = {175, 15}};
}

Pose Falling() {
    return {.Spine = PLUNGING, .Grounded = false, .Face = Mood::UNEASY, .HeadTilt = -8, .Sway = 8, .Arms = ARMS_UP};
}

Pose Landing() {
    return {.Spine = CROUCHED,
            .Face = {Gaze{.State = EyeState::Squeezed}, Mouth{.Open = 0.35, .Width = 0.6}},
            .Droop = 32,
            .Arms = {-170, -10},
            .Squash = {1.05, 0.9}};
}

Pose WindingUp() {
    return {.Spine = REARING, .Face = Mood::SCHEMING, .HeadTilt = 16, .Sway = 12, .Arms = {165, 20}};
}

Pose Hurling() {
    return {.Spine = LUNGING, .Face = Mood::ROARING, .HeadTilt = -8, .Sway = 24, .Arms = {-10, -50}};
}

// The blended keys keep the face of the nearer pose, so the first already schemes and the fourth
// still roars. The roar sets in at 0.375, between wind-up and throw, and lasts until 0.875.
Pose Launching(double time) {
    return Through(
        {Blend({}, WindingUp(), 0.6), WindingUp(), Hurling(), Blend(Hurling(), {}, 0.25), {.Face = Mood::DELIGHTED}},
        time);
}

// The keys fall at 0, 1/3, 2/3 and 1, and effects switch midway between them: sweat from 1/6,
// stars from 1/2, nothing from 5/6.
Pose Flinching(double time) {
    return Through({{.Spine = REARING, .Face = Mood::TERRIFIED, .HeadTilt = 20, .Sway = -20, .Arms = ARMS_UP},
                    {.Spine = CROUCHED, .Face = Mood::HOWLING, .HeadTilt = -8, .Droop = 25, .Extra = Effect::Sweat},
                    {.Spine = Nodding({0, -0.1}), .Face = Mood::DAZED, .HeadTilt = 10, .Extra = Effect::Stars},
                    {.Face = Mood::UNEASY}},
                   time);
}

Pose Tumbling(double time) {
    const Pose arched{
        .Spine = REARING, .Grounded = false, .Face = Mood::THRILLED, .HeadTilt = 20, .Sway = -12, .Arms = ARMS_UP};
    const Pose tucked{.Spine = CURLED,
                      .Grounded = false,
                      .Face = Mood::STRAINING,
                      .HeadTilt = -14,
                      .Sway = 35,
                      .Arms = {-50, -70},
                      .TailTucked = true};
    // The same curl with a merrier face and a lower head, so that the middle of the tumble does
    // not freeze.
    Pose whirling = tucked;
    whirling.Face = Mood::DELIGHTED;
    whirling.HeadTilt = -24;
    whirling.Droop = 10;
    // Time 0.5 is `whirling` exactly, and the end is Floating, so that pose can follow without a
    // jump. The tail stays tucked from 1/12 to 11/12, since the blends on either side of the curl
    // take their flags from it.
    return Through({arched, Blend(arched, tucked, 0.8), tucked, whirling, Blend(whirling, tucked, 0.4),
                    Blend(tucked, Floating(), 0.2), Floating()},
                   time);
}

Pose TakingABow() {
    return {.Spine = CROUCHED, .Face = Mood::DELIGHTED, .HeadTilt = 6, .Droop = 35, .Arms = {165, 25}};
}

Pose Dying(double time) {
    // The last two keys share a spine and a face, so from 2/3 on the body only sags. The stars go
    // out at 1/2 and the ghost appears at 5/6, with the phase already that far along.
    return Through({{.Spine = REARING,
                     .Face = Mood::TERRIFIED,
                     .HeadTilt = 14,
                     .Droop = 10,
                     .Arms = ARMS_UP,
                     .Extra = Effect::Sweat},
                    {.Spine = REACHING,
                     .Face = Mood::DAZED,
                     .HeadTilt = -14,
                     .Droop = 25,
                     .Arms = {-95, -80},
                     .Extra = Effect::Stars},
                    {.Spine = SPRAWLED, .Face = Mood::DEAD, .HeadTilt = 8, .Sway = 15, .Droop = 20, .Arms = {140, 80}},
                    {.Spine = SPRAWLED,
                     .Face = Mood::DEAD,
                     .HeadTilt = 14,
                     .Sway = 22,
                     .Droop = 38,
                     .Arms = {-170, -90},
                     .Squash = {1.03, 0.85},
                     .Extra = Effect::Ghost}},
                   time);
}

Pose Drowning(double time) {
    // The sway runs against the tilt, so stalks and hair trail behind the head: a tilt of 12 gives
    // a sway of -18.
    const auto kick = [](const Backbone& spine, const Expression& face, double tilt, Point arms, Effect extra) {
        return Pose{.Spine = spine,
                    .Grounded = false,
                    .Face = face,
                    .HeadTilt = tilt,
                    .Sway = -1.5 * tilt,
                    .Droop = 12,
                    .Arms = arms,
                    .Extra = extra,
                    .TailTucked = true};
    };
    // The spines alternate until the last two keys, which are both KICKING_BACK, so the kicking
    // stops. Death shows from 11/14 on. The splash lasts only until 1/14, then bubbles take over.
    return Through({kick(KICKING_BACK, Mood::TERRIFIED, 4, ARMS_UP, Effect::Splash),
                    kick(KICKING_FORTH, Mood::HOWLING, -8, {190, 60}, Effect::Bubbles),
                    kick(KICKING_BACK, Mood::TERRIFIED, 12, {125, -5}, Effect::Bubbles),
                    kick(KICKING_FORTH, Mood::BREATHLESS, -5, {175, 55}, Effect::Bubbles),
                    kick(KICKING_BACK, Mood::BREATHLESS, 10, {140, 10}, Effect::Bubbles),
                    kick(KICKING_FORTH, Mood::DAZED, -6, {200, 0}, Effect::Bubbles),
                    kick(KICKING_BACK, Mood::DEAD, 8, {170, 20}, Effect::Bubbles),
                    kick(KICKING_BACK, Mood::DEAD, 16, {150, 35}, Effect::Bubbles)},
                   time);
}

Pose Yawning(double time) {
    // A depth of 0 is the start of the yawn and 1 its height. The near arm goes to -215 rather
    // than 145 so that it rises behind the back. Only depths above 0.9 squeeze the eyes.
    const auto yawn = [](double depth) {
        return Pose{.Spine = Nodding({0, 0.04 * depth}),
                    .Face = {Gaze{.State = depth > 0.9 ? EyeState::Squeezed : EyeState::Shut},
                             Mouth{.Open = 1.15 * depth, .Width = 0.8}},
                    .HeadTilt = 18 * depth,
                    .Sway = 20 * depth,
                    .Arms = glm::mix(Point(-150, -25), Point(-215, 60), depth)};
    };
    const Pose drowsy{.Face = {Gaze{.Lid = 0.55}, Mouth{.Smile = 0.4, .Width = 0.6}}};
    return Through({drowsy, yawn(0.35), yawn(0.7), yawn(1), yawn(0.95), yawn(0.45), drowsy, Blinking()}, time);
}

Pose Sneezing(double time) {
    // The head goes back and up as the depth grows, which gives the sneeze its run-up: the tilt
    // then drops from 26 to -20 within one seventh of the time.
    const auto tickle = [](double depth) {
        return Pose{.Spine = Nodding(Point(-0.04, 0.04) * depth),
                    .Face = {Gaze{.Look = {0, 0.5}, .Lid = 0.2 + 0.45 * depth, .Frown = -18},
                             Mouth{.Smile = -0.4, .Open = 0.2 + 0.6 * depth, .Width = 0.7}},
                    .HeadTilt = 26 * depth,
                    .Sway = 15 * depth,
                    .Arms = {-65 - 90 * depth, -25}};
    };
    // The spray shows from 1/2 to 9/14 of the time, and its phase covers just that range.
    return Through({tickle(0.1),
                    tickle(0.4),
                    tickle(0.7),
                    tickle(1),
                    {.Spine = Nodding({0, -0.17}),
                     .Face = Mood::HOWLING,
                     .HeadTilt = -20,
                     .Sway = -35,
                     .Arms = {-170, -80},
                     .Extra = Effect::Spray},
                    {.Spine = Nodding({-0.02, -0.08}), .Face = Mood::DAZED, .HeadTilt = -6, .Droop = 25},
                    {.Face = Mood::UNEASY, .HeadTilt = 4},
                    {.Face = Mood::DELIGHTED}},
                   time);
}

Pose Scratching(double time) {
    // The near arm rubs between -190 and -135 degrees, and the head dips and tilts along with it.
    // Three rounds of 0 and 1 make three strokes.
    const auto scratch = [](double reach) {
        return Pose{.Spine = Nodding({0, -0.02 * reach}),
                    .Face = {Gaze{.Look = {-0.3, 1}, .Lid = 0.3 + 0.2 * reach},
                             Mouth{.Smile = 1, .Open = 0.3, .Smirk = 0.2, .TongueOut = true}},
                    .HeadTilt = 8 + 5 * reach,
                    .Sway = 25 * reach,
                    .Arms = {-190 + 55 * reach, -25},
                    .Extra = Effect::Itch};
    };
    return Through({GlancingBack(),
                    scratch(0),
                    scratch(1),
                    scratch(0),
                    scratch(1),
                    scratch(0),
                    scratch(1),
                    {.Face = Mood::DELIGHTED}},
                   time);
}

Pose Dozing(double time) {
    const auto asleep = [](double depth) {
        return Pose{.Spine = Nodding({0, -0.17 * depth}),
                    .Face = {Gaze{.State = EyeState::Shut}, Mouth{.Open = 0.4 * depth, .Width = 0.6}},
                    .HeadTilt = -15 * depth,
                    .Sway = -25 * depth,
                    .Arms = {-90, -70},
                    .Extra = Effect::Snores};
    };
    // The head sinks, lifts a little at 0.85 and sinks again, then starts up in a single interval,
    // from 0.17 below its usual height to 0.04 above it. The snores stop halfway through that
    // start.
    return Through({{.Face = {Gaze{.Lid = 0.55}}},
                    asleep(0.4),
                    asleep(0.75),
                    asleep(1),
                    asleep(0.85),
                    asleep(1),
                    {.Spine = Nodding({0, 0.04}), .Face = Mood::TERRIFIED, .Droop = 20, .Arms = {-190, 10}},
                    Blinking()},
                   time);
}

// Four separate stills: nothing here blends them or sets a phase. Only the squashed one is on the
// ground, and only the last is turned.
std::array<Pose, 4> Wedgied() {
    return {{{.Spine = DANGLING,
              .Grounded = false,
              .Face = {Mood::TERRIFIED.Eyes, Mood::STRAINING.Lips},
              .HeadTilt = -4,
              .Sway = -2,
              .Arms = {-100, -75},
              .Underpants = true,
              .TailTucked = true},
             {.Spine = KICKING_BACK,
              .Grounded = false,
              .Face = Mood::TERRIFIED,
              .Arms = {130, 55},
              .Squash = {0.95, 1.06},
              .Underpants = true,
              .TailTucked = true},
             {.Spine = SPRAWLED,
              .Face = Mood::HOWLING,
              .Droop = 50,
              .Arms = {-175, -5},
              .Squash = {1.1, 0.8},
              .Underpants = true},
             {.Spine = PLUNGING,
              .Grounded = false,
              .Face = Mood::DAZED,
              .HeadTilt = 10,
              .Droop = 18,
              .Arms = ARMS_UP,
              .Spin = 12,
              .Extra = Effect::Stars,
              .Underpants = true}}};
}

std::array<Pose, 4> WedgiedCompactly() {
    // Starting from the roomier set keeps faces, effects and flags in step with it. SPINES must
    // follow the same order.
    std::array<Pose, 4> poses = Wedgied();
    const std::array SPINES{HANGING_STRAIGHT, BALLED, FLATTENED, TUMBLING_BACK};
    for (std::size_t i = 0; i < poses.size(); ++i) {
        poses[i].Spine = SPINES[i];
        poses[i].TailTucked = true;
    }
    // The arms hang 15 degrees apart instead of 25.
    poses[0].Arms = {-95, -80};
    // FLATTENED is already low, so the squash no longer widens the body and presses it less.
    poses[2].Squash = {1, 0.85};
    return poses;
}

} // namespace Brindax::Bake::Poses
