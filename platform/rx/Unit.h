#pragma once

namespace rx {

// The value of a stream that only tells that something happened.
struct Unit {
    friend constexpr bool operator==(Unit, Unit) { return true; }
};

}  // namespace rx
