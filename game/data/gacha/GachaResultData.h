#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/gacha/GachaResult.h"

namespace Selvora::VxModule::Database {

// The prizes of one gacha draw.
class GachaResultData {
public:
    static constexpr std::string_view RootKey = "GachaResults";

    // No list.
    GachaResultData() = default;
    // Reads "GachaResults" of a whole answer: missing or null is an empty list, a failed reading none.
    explicit GachaResultData(const Dravo::Json::JsonNode& root);

    const std::optional<std::vector<GachaResult>>& GachaResults() const { return gachaResults_; }
    // False when the list could not be built, so the holder can refuse it.
    bool IsReadCompleted() const { return gachaResults_.has_value(); }
    // False when the answer left the key out (null counts as sent): the holders keep what they hold.
    bool IsKeyPresent() const { return keyPresent_; }

private:
    std::optional<std::vector<GachaResult>> gachaResults_;
    bool keyPresent_ = false;
};

}  // namespace Selvora::VxModule::Database
