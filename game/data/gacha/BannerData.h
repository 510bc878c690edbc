#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/gacha/Banner.h"

namespace Selvora::VxModule::Database {

// The home screen's banners, shown at once and not kept.
class BannerData {
public:
    static constexpr std::string_view RootKey = "Banners";

    // No list.
    BannerData() = default;
    // Reads "Banners" of a whole answer: missing or null is an empty list, a failed reading none.
    explicit BannerData(const Dravo::Json::JsonNode& root);

    const std::optional<std::vector<Banner>>& Banners() const { return banners_; }
    // False when the list could not be built, so the holder can refuse it.
    bool IsReadCompleted() const { return banners_.has_value(); }
    // False when the answer left the key out (null counts as sent): the holders keep what they hold.
    bool IsKeyPresent() const { return keyPresent_; }

private:
    std::optional<std::vector<Banner>> banners_;
    bool keyPresent_ = false;
};

}  // namespace Selvora::VxModule::Database
