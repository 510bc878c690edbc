#pragma once

namespace rx {

// A value with the time, in seconds, since the previous value (or the subscription).
template <class T>
struct TimeInterval {
    T Value;
    double Interval = 0;
    friend bool operator==(const TimeInterval&, const TimeInterval&) = default;
};

}  // namespace rx
