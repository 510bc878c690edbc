#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/answers/GetItem.h"

namespace Selvora::VxModule::Database {

// The items received for a cleared puzzle stage; the result screen lists them.
class StageClearData {
public:
    static constexpr std::string_view RootKey = "GetItems";

    // No list.
    StageClearData() = default;
    // Reads "GetItems" of the whole stage-clear answer: missing or null is an empty list.
    explicit StageClearData(const Dravo::Json::JsonNode& root);

    const std::optional<std::vector<GetItem>>& GetItems() const { return getItems_; }
    bool IsReadCompleted() const { return getItems_.has_value(); }
    // False when the answer left the key out (null counts as sent): the holders keep what they hold.
    bool IsKeyPresent() const { return keyPresent_; }

private:
    std::optional<std::vector<GetItem>> getItems_;
    bool keyPresent_ = false;
};

}  // namespace Selvora::VxModule::Database
