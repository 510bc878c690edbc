#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine/ClockMode.h"
#include "platform/engine/device/RuntimePlatform.h"

namespace engine {

struct EngineOptions {
    // Where the stored settings and the game's files live; created on first use.
    std::filesystem::path PersistentDataPath = "persistent";
    double FixedDeltaTime = 1.0 / 60.0;
    ClockMode Clock = ClockMode::Fixed;
    std::string Version = "1.0.0";
    RuntimePlatform Platform = RuntimePlatform::Other;
    bool DebugBuild = false;
    std::uint32_t RandomSeed = 0;
    // Static initialisers run in registration order unless a seed is given, in which case each
    // phase's order is shuffled with it: the program must not depend on the order.
    std::optional<std::uint32_t> InitializerShuffleSeed;
};

}  // namespace engine
