#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/gacha/Gacha.h"

namespace Selvora::VxModule::Database {

// The gacha line-up, from the gacha list and the home scene's day check.
class GachaData {
public:
    static constexpr std::string_view RootKey = "Gachas";

    // No list.
    GachaData() = default;
    // Reads "Gachas" of a whole answer: missing or null is an empty list, a failed reading none.
    explicit GachaData(const Dravo::Json::JsonNode& root);

    const std::optional<std::vector<Gacha>>& Gachas() const { return gachas_; }
    // False when the list could not be built, so the holder can refuse it.
    bool IsReadCompleted() const { return gachas_.has_value(); }
    // False when the answer left the key out (null counts as sent): the holders keep what they hold.
    bool IsKeyPresent() const { return keyPresent_; }

private:
    std::optional<std::vector<Gacha>> gachas_;
    bool keyPresent_ = false;
};

}  // namespace Selvora::VxModule::Database
