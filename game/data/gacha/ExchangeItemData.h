#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/gacha/ExchangeItem.h"

namespace Selvora::VxModule::Database {

// The lines of the exchange shop last opened.
class ExchangeItemData {
public:
    static constexpr std::string_view RootKey = "ExchangeItems";

    // No list.
    ExchangeItemData() = default;
    // Reads "ExchangeItems" of a whole answer: missing or null is an empty list, a failed reading none.
    explicit ExchangeItemData(const Dravo::Json::JsonNode& root);

    const std::optional<std::vector<ExchangeItem>>& ExchangeItems() const { return exchangeItems_; }
    // False when the list could not be built, so the holder can refuse it.
    bool IsReadCompleted() const { return exchangeItems_.has_value(); }
    // False when the answer left the key out (null counts as sent): the holders keep what they hold.
    bool IsKeyPresent() const { return keyPresent_; }

private:
    std::optional<std::vector<ExchangeItem>> exchangeItems_;
    bool keyPresent_ = false;
};

}  // namespace Selvora::VxModule::Database
