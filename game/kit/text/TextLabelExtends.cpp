/*
 * Looks up a key in the current language, fills its placeholders where a caller gives values, and
 * puts the finished string into a label. The setters are thin wrappers: each builds its text
 * through the matching Return function, and the formatting ones meet in FormatKey, where faults in
 * the content are logged. Nothing here keeps the key with the label, so a label has to be set
 * again to show another language.
 */
#include "game/kit/text/TextLabelExtends.h"

#include <span>

#include "platform/engine/log/Debug.h"
#include "platform/lang/CompositeFormat.h"
#include "platform/scenario/LanguageManager.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/Text.h"

namespace Selvora::Scripts::Settings {

namespace {

// The span only borrows the arguments, so the caller's array has to live until this returns.
// However many faults a text has, one call logs one warning.
std::string FormatKey(std::string_view key, std::span<const std::string> arguments) {
    auto result = lang::CompositeFormat::Format(TextLabelExtends::ReturnTextKey(key), arguments);
    if (result.HasFaults()) {
        // The arguments stay out of the line: only the content is at fault.
        engine::Debug::LogWarning("TextLabelExtends: the text of '" + std::string(key) + "' has " +
                                  std::to_string(result.MissingArguments) + " placeholder(s) without an argument and " +
                                  std::to_string(result.Malformed) + " malformed; shown as far as it goes");
    }
    // A member of a local is not moved implicitly on return, so without the move the text would be
    // copied.
    return std::move(result.Text);
}

}  // namespace

std::string TextLabelExtends::ReturnTextKey(std::string_view key) {
    return scenario::LanguageManager::Current().LocalizeText(key);
}

std::string TextLabelExtends::ReturnTextKeyFormat(std::string_view key, const std::string& value) {
    // A single entry means only "{0}" has a value; a "{1}" in the text counts as missing.
    const std::string arguments[] = {value};
    return FormatKey(key, arguments);
}

std::string TextLabelExtends::ReturnTextKeyFormatSecond(std::string_view key, const std::string& first,
                                                        const std::string& second) {
    // The position in the array is the placeholder's number: first fills "{0}" and second "{1}",
    // in whatever order the text places them.
    const std::string arguments[] = {first, second};
    return FormatKey(key, arguments);
}

void TextLabelExtends::SetTextKey(ui::RichText& label, std::string_view key) { label.SetText(ReturnTextKey(key)); }

void TextLabelExtends::SetTextKey(ui::Text& label, std::string_view key) { label.SetText(ReturnTextKey(key)); }

void TextLabelExtends::SetTextKeyFormat(ui::RichText& label, std::string_view key, const std::string& value) {
    label.SetText(ReturnTextKeyFormat(key, value));
}

void TextLabelExtends::SetTextKeyFormatSecond(ui::RichText& label, std::string_view key, const std::string& first,
                                              const std::string& second) {
    label.SetText(ReturnTextKeyFormatSecond(key, first, second));
}

}  // namespace Selvora::Scripts::Settings
