#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "platform/lang/DateTime.h"

namespace Selvora::VxModule::Database::Users {

// A present's time, which the server may send as blanks: those are no time as well.
inline lang::DateTime BlankableDate(const Dravo::Json::JsonNode& node, std::string_view key) {
    // Read in place, as RecordReading::OptionalDate reads.
    const std::optional<std::string_view> text = node.Get<std::optional<std::string_view>>(key);
    const bool blank = !text || std::all_of(text->begin(), text->end(),
                                            [](unsigned char c) { return std::isspace(c) != 0; });
    return blank ? lang::DateTime::MinValue() : lang::DateTime::Parse(*text);
}

}  // namespace Selvora::VxModule::Database::Users
