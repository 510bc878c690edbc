#pragma once

#include <cstdint>

// The usage-statistics service, headless: the game starts it and reads nothing back. What would
// be sent is only counted, for tests.
namespace stats {

class Analytics {
public:
    static Analytics& Instance();
    // Forgets every count (between tests).
    static void Reset();

    // Each call counts as one start of the service.
    void Initialize() { ++initializeCount_; }
    std::int32_t initializeCount() const { return initializeCount_; }

private:
    Analytics() = default;
    std::int32_t initializeCount_ = 0;
};

}  // namespace stats
