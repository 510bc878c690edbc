#pragma once

#include <string>

namespace Common::Ads {

// The implementer's settings of the two ad SDKs. The defaults are placeholders, no real ids;
// a build installs its own for as long as its Installation lives.
struct AdsSettings {
    std::string GameId = "0000000";            // the rewarded-video SDK's game id
    std::string SdkKey = "placeholder_sdk_key";  // the incentivised-interstitial SDK's key

    // The installed settings, else the defaults.
    static const AdsSettings& Current();
    class Installation;
};

// Installs a build's settings for its lifetime; the previous ones come back afterwards.
class AdsSettings::Installation {
public:
    explicit Installation(AdsSettings settings);
    ~Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

private:
    AdsSettings settings_;
    const AdsSettings* previous_;
};

}  // namespace Common::Ads
