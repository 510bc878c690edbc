/*
 * Writes a dictionary as one line of text, with Append choosing the form of each key and value
 * from its static type at compile time. For example, 1 mapped to true and 2 to an empty optional
 * give "{1=True,2=}".
 */
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Dravo::Utilities::Extends {

struct DictionaryExtentions {
    // "{key=value,key=value}" in the dictionary's enumeration order; "{}" when empty. Keys and
    // values are texts, characters, integers or flags ("True"/"False"); an empty optional or a
    // null text writes nothing.
    template <class Dictionary>
    static std::string ToStringKeyValue(const Dictionary& dictionary) {
        std::string text = "{";
        bool first = true;
        for (const auto& [key, value] : dictionary) {
            if (!first) text += ',';
            first = false;
            Append(text, key);
            text += '=';
            Append(text, value);
        }
        text += '}';
        return text;
    }

private:
    template <class V>
    static void Append(std::string& text, const V& value) {
        // bool and char are integral types too, so they are tested before the integer branch;
        // otherwise true would print as 1 and 'a' as 97.
        if constexpr (std::is_same_v<V, bool>) {
            text += value ? "True" : "False";
        } else if constexpr (std::is_same_v<V, char>) {
            text += value;
        } else if constexpr (std::is_integral_v<V>) {
            text += std::to_string(value);
        } else if constexpr (std::is_convertible_v<const V&, const char*>) {
            // Pointers are handled before string_view, which must not be built from a null
            // pointer.
            if (const char* chars = value) text += chars;
        } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
            text += std::string_view(value);
        } else if constexpr (requires {
                                 value.has_value();
                                 *value;
                             }) {
            // Recurses so that the held value is written by its own type's rule.
            if (value.has_value()) Append(text, *value);
        } else {
            // The condition depends on V, so it fails only when an unsupported type reaches this
            // branch.
            static_assert(sizeof(V) == 0, "ToStringKeyValue writes texts, characters, integers and flags");
        }
    }
};

}  // namespace Dravo::Utilities::Extends
