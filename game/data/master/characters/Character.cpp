/*
 * Reads a character row from its JSON node and derives a colour from one of its texts. The
 * constructors fill the fields and record whether the read completed. ThemeColor later parses the
 * stored text on each call, caching nothing, and gives the clear colour when the text is absent or
 * does not parse.
 */
#include "game/data/master/characters/Character.h"

#include <optional>
#include <string_view>

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

namespace {

// The value 0 to 15 of a digit in either case, or nullopt, which makes the whole parse fail.
std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// The channels of hexadecimal digits in one of the four HTML forms, without the '#'.
std::optional<engine::Color> ParseHtmlDigits(std::string_view digits) {
    const std::size_t size = digits.size();
    if (size != 3 && size != 4 && size != 6 && size != 8) return std::nullopt;
    const std::size_t width = size <= 4 ? 1 : 2;
    // Alpha starts at 1 and stays so when the loop runs only three times, for sizes 3 and 6.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t c = 0; c < size / width; ++c) {
        int value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const std::optional<int> digit = HexDigit(digits[c * width + i]);
            if (!digit) return std::nullopt;
            // The high digit comes first: "80" gives 8 * 16 + 0 = 128. In the short form a lone 8
            // becomes 8 * 17 = 136, the same as "88".
            value = value * 16 + *digit;
        }
        // A short form doubles its digit: f stands for ff.
        if (width == 1) value *= 17;
        channels[c] = static_cast<float>(value) / 255.0f;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

Character::Character(Dravo::Json::JsonNode& node) : Character(node, nullptr) {}

Character::Character(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        name_.Read(fields, "Name", texts);
        nickname_.Read(fields, "Nickname", texts);
        spell_.Read(fields, "Spell", texts);
        modelName_.Read(fields, "PrefabName", texts);
        htmlColor_.Read(fields, "HtmlColor", texts);
        selectablePeriod_ = RecordReading::Int(fields, "SelectablePeriod");
        startDays_ = RecordReading::OptionalDate(fields, "StartDays");
        endDays_ = RecordReading::OptionalDate(fields, "EndDays");
    });
    node.Dispose();
}

engine::Color Character::ThemeColor() const {
    // View leaves the text in the store, so asking for the colour makes no string.
    const std::optional<std::string_view> color = htmlColor_.View();
    if (!color) return engine::Color::clear();
    return ParseHtmlDigits(*color).value_or(engine::Color::clear());
}

}  // namespace Selvora::VxModule::Database
