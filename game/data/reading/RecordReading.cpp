/*
 * Holds the less frequent parts of record reading: the failure log, required texts, date parsing
 * and id lists. Errors thrown by the reads here end the caller's Run step, which hands their
 * message to the log.
 */
#include "game/data/reading/RecordReading.h"

#include "platform/engine/log/Debug.h"
#include "platform/lang/Exceptions.h"

namespace Selvora::VxModule::Database {

void RecordReading::LogFailure(std::string_view message) noexcept {
    try {
        engine::Debug::Log(message);
    } catch (...) {
        // A log that cannot take the line must not turn a record's failure into the caller's.
    }
}

std::string RecordReading::RequiredText(const JsonNode& row, std::string_view key) {
    std::optional<std::string> text = Text(row, key);
    if (!text) throw lang::NullReferenceException();
    // The move is needed to avoid a copy, since the text inside the optional is not moved out by a
    // plain return.
    return std::move(*text);
}

lang::DateTime RecordReading::DateOf(std::string_view text) {
    // Tested first so that an empty text is not handed to the parser.
    if (text.empty()) return lang::DateTime::MinValue();
    return lang::DateTime::Parse(text);
}

std::vector<std::int32_t> RecordReading::IntList(std::string_view text) {
    std::vector<std::int32_t> ids;
    while (true) {
        const std::size_t comma = text.find(',');
        // Without a further comma the count is npos and the piece is the whole rest, so the last
        // id is taken before the loop ends: "3,,7" gives 3 and 7.
        const auto piece = ObjectExtends::ToInt(text.substr(0, comma));
        if (piece.IsSuccess) ids.push_back(piece.Result);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return ids;
}

}  // namespace Selvora::VxModule::Database
