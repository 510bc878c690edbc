/*
 * Four floats, zero by default, compared exactly member by member.
 */
#pragma once

namespace engine {

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    friend constexpr bool operator==(Vector4, Vector4) = default;
};

}  // namespace engine
