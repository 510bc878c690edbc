#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/gacha/Exchange.h"

namespace Selvora::VxModule::Database {

// The exchange shops.
class ExchangeData {
public:
    static constexpr std::string_view RootKey = "Exchanges";

    // No list.
    ExchangeData() = default;
    // Reads "Exchanges" of a whole answer: missing or null is an empty list, a failed reading none.
    explicit ExchangeData(const Dravo::Json::JsonNode& root);

    const std::optional<std::vector<Exchange>>& Exchanges() const { return exchanges_; }
    // False when the list could not be built, so the holder can refuse it.
    bool IsReadCompleted() const { return exchanges_.has_value(); }
    // False when the answer left the key out (null counts as sent): the holders keep what they hold.
    bool IsKeyPresent() const { return keyPresent_; }

private:
    std::optional<std::vector<Exchange>> exchanges_;
    bool keyPresent_ = false;
};

}  // namespace Selvora::VxModule::Database
