/*
 * Stores declared parameters as typed values and converts between text, whole number and flag on
 * the way in and out. The alternative that Declare stores fixes the parameter's type: Set converts
 * later values to it, or logs and keeps the old value. Reads use the same conversion, so a
 * parameter can be read as another type than its own. A name must be declared before it is set if
 * its type matters, since Set gives an undeclared name the type of the value.
 */
#include "platform/scenario/Parameters.h"

#include <charconv>

#include "platform/engine/log/Debug.h"

namespace scenario {

namespace {

std::optional<std::int32_t> ParseInt(std::string_view text) {
    std::int32_t value = 0;
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12a". An empty text, "+5" and 2147483648 are refused through ec.
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    if (text == "true" || text == "True" || text == "TRUE") return true;
    // An empty text counts as false here, while ParseInt refuses one.
    if (text == "false" || text == "False" || text == "FALSE" || text.empty()) return false;
    return std::nullopt;
}

std::string Text(const Parameters::Value& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    return std::get<bool>(value) ? "true" : "false";
}

}  // namespace

void Parameters::Declare(const ParameterDeclaration& declaration) {
    Value initial;
    // A value that does not parse starts as 0 or false without a log; a Type other than these two
    // is kept as text.
    if (declaration.Type == "Int") {
        initial = ParseInt(declaration.Value).value_or(0);
    } else if (declaration.Type == "Bool") {
        initial = ParseBool(declaration.Value).value_or(false);
    } else {
        initial = declaration.Value;
    }
    if (declaration.Count <= 0) {
        values_.try_emplace(declaration.Label, initial);
        return;
    }
    if (declaration.Count > ParameterDeclaration::MaxCount) {
        engine::Debug::LogError("scenario: the parameter table " + declaration.Label + " declares " +
                                std::to_string(declaration.Count) + " entries, above " +
                                std::to_string(ParameterDeclaration::MaxCount) + "; not declared");
        return;
    }
    // "Table.Field" declares "Table[1].Field" .. "Table[Count].Field".
    const std::size_t dot = declaration.Label.find('.');
    // Without a dot, npos makes the whole label the table name: "Tbl" with Count 2 gives "Tbl[1]"
    // and "Tbl[2]".
    const std::string table = declaration.Label.substr(0, dot);
    const std::string field = dot == std::string::npos ? "" : declaration.Label.substr(dot);
    for (int i = 0; i < declaration.Count; ++i)
        values_.try_emplace(table + "[" + std::to_string(i + 1) + "]" + field, initial);
}

// Only the type of declared is used, not its value, so a reader can pass a dummy of the type it
// wants.
std::optional<Parameters::Value> Parameters::Convert(const Value& declared, const Value& given) {
    if (declared.index() == given.index()) return given;
    if (std::holds_alternative<std::string>(declared)) return Value(Text(given));
    const std::string text = Text(given);
    if (std::holds_alternative<std::int32_t>(declared)) {
        // This comes before the parse because a flag's text is "true" or "false", which ParseInt
        // refuses.
        if (const auto* b = std::get_if<bool>(&given)) return Value(std::int32_t{*b ? 1 : 0});
        if (auto parsed = ParseInt(text)) return Value(*parsed);
        return std::nullopt;
    }
    // Any number but 0 is true, so the number 2 gives true, while the text "2" goes to ParseBool
    // and is refused.
    if (const auto* i = std::get_if<std::int32_t>(&given)) return Value(*i != 0);
    if (auto parsed = ParseBool(text)) return Value(*parsed);
    return std::nullopt;
}

void Parameters::Set(std::string_view name, Value value) {
    const auto found = values_.find(name);
    if (found == values_.end()) {
        engine::Debug::LogWarning("scenario: the parameter " + std::string(name) + " was not declared; declared now");
        values_.emplace(std::string(name), std::move(value));
        return;
    }
    if (auto converted = Convert(found->second, value)) {
        found->second = std::move(*converted);
    } else {
        engine::Debug::LogError("scenario: the parameter " + std::string(name) + " cannot take \"" + Text(value) + "\"");
    }
}

bool Parameters::TrySetParameter(std::string_view name, Value value) {
    if (!IsDeclared(name)) return false;
    Set(name, std::move(value));
    return true;
}

std::string Parameters::GetParameterString(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? std::string() : Text(found->second);
}

std::int32_t Parameters::GetParameterInt(std::string_view name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) return 0;
    // A stored text "12" reads as 12 and a true flag as 1; the text "abc" does not convert and
    // reads as 0.
    if (const auto converted = Convert(Value(std::int32_t{0}), found->second)) return std::get<std::int32_t>(*converted);
    return 0;
}

bool Parameters::GetParameterBoolean(std::string_view name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) return false;
    if (const auto converted = Convert(Value(false), found->second)) return std::get<bool>(*converted);
    return false;
}

}  // namespace scenario
