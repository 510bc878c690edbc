#pragma once

#include <string_view>

namespace Selvora::Scripts::Sound {

// The resource folders of the music and effect clips. The sound manager takes its clips from its
// clip table; nothing reads these.
struct Path {
    static constexpr std::string_view Bgm = "Sounds/BGM";
    static constexpr std::string_view Se = "Sounds/SE";
};

}  // namespace Selvora::Scripts::Sound
