#pragma once

#include <string>
#include <string_view>

namespace ui {
class RichText;
class Text;
}  // namespace ui

namespace Selvora::Scripts::Settings {

// Localised texts from the language table (the scenario engine's language manager) into labels.
// The formatting operations fill the composite-format placeholders "{0}" and "{1}" of the text.
// A line of content that asks for more arguments than are given, or has a malformed placeholder,
// still shows: a placeholder without an argument reads as nothing, a malformed one as written, and
// the call logs one warning naming the key.
struct TextLabelExtends {
    TextLabelExtends() = delete;

    static std::string ReturnTextKey(std::string_view key);
    static std::string ReturnTextKeyFormat(std::string_view key, const std::string& value);
    static std::string ReturnTextKeyFormatSecond(std::string_view key, const std::string& first,
                                                 const std::string& second);

    static void SetTextKey(ui::RichText& label, std::string_view key);
    static void SetTextKey(ui::Text& label, std::string_view key);
    static void SetTextKeyFormat(ui::RichText& label, std::string_view key, const std::string& value);
    static void SetTextKeyFormatSecond(ui::RichText& label, std::string_view key, const std::string& first,
                                       const std::string& second);
};

}  // namespace Selvora::Scripts::Settings
