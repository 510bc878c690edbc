#include "game/data/reading/RecordReading.h"

#include "framework/core/extends/ObjectExtends.h"
#include "platform/engine/log/Debug.h"
#include "platform/lang/Exceptions.h"

namespace Selvora::VxModule::Database {

using Dravo::Utilities::Extends::ObjectExtends;

void RecordReading::LogFailure(std::string_view message) noexcept {
    try {
        engine::Debug::Log(message);
    } catch (...) {
        // A log that cannot take the line must not turn a record's failure into the caller's.
    }
}

std::int32_t RecordReading::Int(const JsonNode& row, std::string_view key) {
    return ObjectExtends::ToInt(row[key].Get<std::int64_t>());
}

std::int32_t RecordReading::OptionalInt(const JsonNode& row, std::string_view key) {
    const JsonNode value = row[key];
    return value.IsNull() ? 0 : ObjectExtends::ToInt(value.Get<std::int64_t>());
}

std::int64_t RecordReading::Int64(const JsonNode& row, std::string_view key) {
    return row[key].Get<std::int64_t>();
}

std::optional<std::string> RecordReading::Text(const JsonNode& row, std::string_view key) {
    return row[key].Get<std::optional<std::string>>();
}

std::string RecordReading::RequiredText(const JsonNode& row, std::string_view key) {
    std::optional<std::string> text = Text(row, key);
    if (!text) throw lang::NullReferenceException();
    return std::move(*text);
}

bool RecordReading::Bool(const JsonNode& row, std::string_view key) { return row[key].Get<bool>(); }

lang::DateTime RecordReading::OptionalDate(const JsonNode& row, std::string_view key) {
    const std::optional<std::string> text = Text(row, key);
    if (!text || text->empty()) return lang::DateTime::MinValue();
    return lang::DateTime::Parse(*text);
}

std::vector<std::int32_t> RecordReading::IntList(std::string_view text) {
    std::vector<std::int32_t> ids;
    while (true) {
        const std::size_t comma = text.find(',');
        const auto piece = ObjectExtends::ToInt(text.substr(0, comma));
        if (piece.IsSuccess) ids.push_back(piece.Result);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return ids;
}

}  // namespace Selvora::VxModule::Database
