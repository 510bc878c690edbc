#pragma once

#include <string_view>

namespace Selvora::Scripts::Settings {

// How a story replay plays, the value of the stored "SelectPlayType".
struct PlayStoryMode {
    static constexpr std::string_view All = "All";
    static constexpr std::string_view Last = "Last";
    static constexpr std::string_view BillingEpisode = "BillingEpisode";
};

}  // namespace Selvora::Scripts::Settings
