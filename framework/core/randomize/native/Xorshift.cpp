/*
 * Produces numbers from four 32-bit words of state, which every draw advances through ValueNative.
 * Value scales an output to a float, the float Range stretches that, and the circle and sphere
 * draws build on these two. Results depend on the starting words and the calls made so far, so
 * adding or dropping a draw shifts all that follow.
 */
#include "framework/core/randomize/native/Xorshift.h"

#include <chrono>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/lang/Exceptions.h"

namespace Dravo::Utilities::Randomize::Native {
namespace {

// The running engine's clock when there is one, so that runs on the fixed clock repeat.
std::uint32_t CurrentMillisecond() {
    const engine::Engine* running = engine::Engine::TryCurrent();
    const auto now = running ? running->UtcNow() : std::chrono::system_clock::now();
    const auto sinceEpoch = now.time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    // 12345 ms since the epoch gives 345.
    return static_cast<std::uint32_t>(ms % 1000);
}

}  // namespace

// The nonzero fixed words keep the state from being all zero, which would yield zeros forever,
// even when the seed is 0.
Xorshift::Xorshift(std::uint32_t seed) : x(SEED_X), y(SEED_Y), z(SEED_Z), w(seed) {}

Xorshift::Xorshift() : Xorshift(CurrentMillisecond()) {}

std::uint32_t Xorshift::ValueNative() {
    // Computed before x is overwritten, since the old x leaves the state here; w ends up holding
    // the newest output.
    const std::uint32_t t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    w = w ^ (w >> 19) ^ t ^ (t >> 8);
    return w;
}

float Xorshift::Value() {
    // The float conversion rounds outputs from 4294967168 up to 2^32, so 1 itself can come out.
    return static_cast<float>(static_cast<double>(ValueNative())) * 2.3283064e-10F;
}

std::int32_t Xorshift::Range(std::int32_t min, std::int32_t max) {
    const std::uint32_t output = ValueNative();
    // Unsigned subtraction keeps wide ranges from overflowing. With min -5 and max 5 the span is
    // 10, and an output of 23 gives 3 + (-5) = -2.
    const std::uint32_t span = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
    if (span == 0) throw lang::DivideByZeroException();
    return static_cast<std::int32_t>(output % span + static_cast<std::uint32_t>(min));
}

float Xorshift::Range(float min, float max) { return (max - min) * Value() + min; }

void Xorshift::OnUnitCircle(float& outX, float& outY) {
    const float a = Range(RADIAN_MIN, RADIAN_MAX);
    outX = static_cast<float>(std::cos(static_cast<double>(a)));
    outY = static_cast<float>(std::sin(static_cast<double>(a)));
}

void Xorshift::InsideUnitCircle(float& outX, float& outY) {
    OnUnitCircle(outX, outY);
    const float r = Value();
    outX *= r;
    outY *= r;
}

void Xorshift::OnUnitSphere(float& outX, float& outY, float& outZ) {
    const double a = Range(RADIAN_MIN, RADIAN_MAX);
    const double b = Range(RADIAN_MIN, RADIAN_MAX);
    outX = static_cast<float>(std::sin(a) * std::cos(b));
    outY = static_cast<float>(std::sin(a) * std::sin(b));
    outZ = static_cast<float>(std::cos(a));
}

void Xorshift::InsideUnitSphere(float& outX, float& outY, float& outZ) {
    OnUnitSphere(outX, outY, outZ);
    const float r = Value();
    outX *= r;
    outY *= r;
    outZ *= r;
}

}  // namespace Dravo::Utilities::Randomize::Native
