#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace Dravo {

// One value of an enumeration with its name as written. An enumeration whose names the program
// needs (state machine keys, scene names, sound keys) declares them once, beside itself, as a
// function found by argument-dependent lookup:
//
//   enum class GameEnum { Start, Gaming };
//   constexpr std::array<Dravo::EnumEntry<GameEnum>, 2> EnumEntries(GameEnum) {
//       return {{{GameEnum::Start, "Start"}, {GameEnum::Gaming, "Gaming"}}};
//   }
//
// (for an enumeration nested in a class, as a friend function of that class).
template <class E>
struct EnumEntry {
    E Value;
    std::string_view Name;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    {EnumEntries(e)};
};

// The value's name; a value without one gives its number, as the language writes it.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& entry : EnumEntries(value))
        if (entry.Value == value) return std::string(entry.Name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

}  // namespace Dravo
