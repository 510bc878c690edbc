#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/extends/ObjectExtends.h"
#include "framework/core/json/JsonNode.h"
#include "platform/lang/DateTime.h"

namespace Selvora::VxModule::Database {

// How every record of the game data reads itself from one JSON object.
//
// A record's constructor puts its field reads, in the record's fixed order, inside one Run step.
// The first read that fails (a missing or null required key, a value of the wrong JSON kind, an
// integer outside 32 bits, a time text that does not parse) ends the step; the failure's message
// goes to the engine log and the record keeps what it read so far plus its defaults. Run reports
// whether the step got to its end; records keep that answer and expose it as
// `bool IsReadCompleted() const`, the only way a caller can tell a partly read record. So no
// record or collection constructor throws.
class RecordReading {
public:
    using JsonNode = Dravo::Json::JsonNode;

    template <typename Read>
    static bool Run(Read&& read) noexcept {
        try {
            read();
            return true;
        } catch (const std::exception& failure) {
            LogFailure(failure.what());
        } catch (...) {
            LogFailure({});
        }
        return false;
    }

    // Writes one failure line to the engine log; an empty text for a failure without a message.
    static void LogFailure(std::string_view message) noexcept;

    // The keyed reads are inline and take no node of the member: an answer's records read about a
    // thousand fields, and a key known where it is read compares in a load or two.

    // Required 32-bit integer: the JSON integer narrowed with the range test. Missing, null, a
    // fraction, a text or any other kind fails.
    static std::int32_t Int(const JsonNode& row, std::string_view key) {
        return Narrow(row.Get<std::int64_t>(key));
    }
    // 0 when the key is missing or null, otherwise as Int.
    static std::int32_t OptionalInt(const JsonNode& row, std::string_view key) {
        const std::optional<std::int64_t> value = row.Get<std::optional<std::int64_t>>(key);
        return value ? Narrow(*value) : 0;
    }
    // The JSON integer kept at 64 bits.
    static std::int64_t Int64(const JsonNode& row, std::string_view key) { return row.Get<std::int64_t>(key); }
    // Absent for a missing or null key; a value that is not a string fails.
    static std::optional<std::string> Text(const JsonNode& row, std::string_view key) {
        return row.Get<std::optional<std::string>>(key);
    }
    // Text built where the record keeps it: a table of thousands of texts copies each once. A value
    // that is not a string fails before `field` is touched.
    static void Text(const JsonNode& row, std::string_view key, std::optional<std::string>& field) {
        if (const std::optional<std::string_view> text = row.Get<std::optional<std::string_view>>(key)) {
            field.emplace(*text);
        } else {
            field.reset();
        }
    }
    // As Text, but a missing or null key fails too (with the null-reference error): for texts the
    // record goes on to take apart.
    static std::string RequiredText(const JsonNode& row, std::string_view key);
    static bool Bool(const JsonNode& row, std::string_view key) { return row.Get<bool>(key); }
    // The minimum date for a missing or null key and for an empty text; otherwise the server's time
    // text read invariantly. A text that does not parse, or a value that is not text, fails.
    static lang::DateTime OptionalDate(const JsonNode& row, std::string_view key) {
        // Read in place: a time text is longer than a short string and would cost an allocation.
        const std::optional<std::string_view> text = row.Get<std::optional<std::string_view>>(key);
        return text ? DateOf(*text) : lang::DateTime::MinValue();
    }

    // The same reads through a row's cursor (Dravo::Json::JsonFields), for a record that reads
    // many fields of one object: the same values and failures. In line, as the cursor's reads are.
    using JsonFields = Dravo::Json::JsonFields;
    [[gnu::always_inline]] static std::int32_t Int(JsonFields& row, std::string_view key) {
        return Narrow(row.Get<std::int64_t>(key));
    }
    [[gnu::always_inline]] static std::int32_t OptionalInt(JsonFields& row, std::string_view key) {
        const std::optional<std::int64_t> value = row.Get<std::optional<std::int64_t>>(key);
        return value ? Narrow(*value) : 0;
    }
    [[gnu::always_inline]] static std::optional<std::string> Text(JsonFields& row, std::string_view key) {
        return row.Get<std::optional<std::string>>(key);
    }
    [[gnu::always_inline]] static lang::DateTime OptionalDate(JsonFields& row, std::string_view key) {
        const std::optional<std::string_view> text = row.Get<std::optional<std::string_view>>(key);
        return text ? DateOf(*text) : lang::DateTime::MinValue();
    }

    // The ids of a comma list. Pieces that are not 32-bit numbers (empty ones included) are
    // skipped: counting them as 0 would make garbage match id 0.
    static std::vector<std::int32_t> IntList(std::string_view text);

private:
    using ObjectExtends = Dravo::Utilities::Extends::ObjectExtends;

    // ToInt's range test in line, so a row's reads keep their registers: only a value outside 32
    // bits takes the call, which raises as ToInt does.
    static std::int32_t Narrow(std::int64_t value) {
        if (std::in_range<std::int32_t>(value)) [[likely]]
            return static_cast<std::int32_t>(value);
        return ObjectExtends::ToInt(value);
    }

    // The minimum date for an empty text, else the parsed time. The text goes in registers: an
    // optional view would be built in memory and read back whole before its stores land.
    static lang::DateTime DateOf(std::string_view text);
};

}  // namespace Selvora::VxModule::Database
