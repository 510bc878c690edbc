#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// The master rows' own reads, beside RecordReading's: the same values and failures, built where
// the row keeps them. The master holds thousands of texts; one built in its field is copied once.
struct MasterReading {
    // RecordReading::Text into `field`: absent for a missing or null key; a value that is not a
    // string fails before the field is touched.
    static void Text(const Dravo::Json::JsonNode& row, std::string_view key, std::optional<std::string>& field) {
        if (const std::optional<std::string_view> text = row.Get<std::optional<std::string_view>>(key)) {
            field.emplace(*text);
        } else {
            field.reset();
        }
    }
};

}  // namespace Selvora::VxModule::Database
