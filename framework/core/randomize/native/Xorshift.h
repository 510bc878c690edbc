#pragma once

#include <cstdint>

namespace Dravo::Utilities::Randomize::Native {

// Seedable xorshift128 generator: every draw is reproducible from the seed alone, on any machine.
// Each draw takes one fresh output per number it needs, in the order documented on the draw.
class Xorshift {
public:
    // x, y, z from the fixed starting values, w = seed.
    explicit Xorshift(std::uint32_t seed);
    // w = the millisecond part (0 to 999) of the current time (the running engine's clock when
    // there is one): one of 1000 sequences.
    Xorshift();

    // The next raw output.
    std::uint32_t ValueNative();
    // The next output scaled to [0, 1]; outputs from 4294967168 up round to exactly 1.
    float Value();
    // min + output mod (max - min), the difference taken as unsigned 32-bit; callers pass max > min
    // (max == min raises lang::DivideByZeroException after taking the output).
    std::int32_t Range(std::int32_t min, std::int32_t max);
    // (max - min) * Value() + min in single precision.
    float Range(float min, float max);

    // One output: the angle.
    void OnUnitCircle(float& outX, float& outY);
    // Two outputs: the angle, then the radius (not square-rooted, so points gather at the centre).
    void InsideUnitCircle(float& outX, float& outY);
    // Two outputs: angles a and b; (sin a cos b, sin a sin b, cos a).
    void OnUnitSphere(float& outX, float& outY, float& outZ);
    // Three outputs: OnUnitSphere, then the radius.
    void InsideUnitSphere(float& outX, float& outY, float& outZ);

protected:
    static constexpr std::uint32_t SEED_X = 123456789U;
    static constexpr std::uint32_t SEED_Y = 362436069U;
    static constexpr std::uint32_t SEED_Z = 521288629U;
    static constexpr float RADIAN_MIN = 0.0F;
    static constexpr float RADIAN_MAX = 6.2831855F;

private:
    std::uint32_t x;
    std::uint32_t y;
    std::uint32_t z;
    std::uint32_t w;
};

}  // namespace Dravo::Utilities::Randomize::Native
