#pragma once

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Brindax::Engine {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float DEGREES_TO_RADIANS = PI / 180.0f;
inline constexpr float RADIANS_TO_DEGREES = 180.0f / PI;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped: `t` outside 0..1 extrapolates.
template <typename T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

/// 3t² − 2t³, with `t` clamped to 0..1.
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

/// -1 for a negative value, otherwise 1.
constexpr int SignOf(float value) {
    return value < 0.0f ? -1 : 1;
}

/// The floor-based remainder, in 0..length.
inline float Repeat(float value, float length) {
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}
inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

/// 32-bit arithmetic that wraps around instead of overflowing.
constexpr int WrappingAdd(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr int WrappingSubtract(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

inline bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float LengthSquared(Vec2 v) {
    return Dot(v, v);
}
inline float Length(Vec2 v) {
    return std::sqrt(LengthSquared(v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    constexpr float SHORTEST = 1e-5f;
    const float length = Length(v);
    return length > SHORTEST ? v / length : Vec2(0.0f);
}

/// Angles are in degrees, counter-clockwise from the positive x axis.
inline Vec2 DirectionOf(float degrees) {
    return {std::cos(degrees * DEGREES_TO_RADIANS), std::sin(degrees * DEGREES_TO_RADIANS)};
}
inline float DegreesOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * RADIANS_TO_DEGREES;
}
inline Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 axis = DirectionOf(degrees);
    return {v.x * axis.x - v.y * axis.y, v.x * axis.y + v.y * axis.x};
}

/// Moves by at most `maxStep`, and lands exactly on a target that is within reach.
inline float MoveTowards(float from, float target, float maxStep) {
    return std::abs(target - from) <= maxStep ? target : from + std::copysign(maxStep, target - from);
}
inline Vec2 MoveTowards(Vec2 from, Vec2 target, float maxStep) {
    const float distance = Distance(from, target);
    return distance <= maxStep ? target : from + (target - from) / distance * maxStep;
}

} // namespace Brindax::Engine
