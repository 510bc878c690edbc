#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "framework/core/reflection/EnumEntry.h"

namespace Dravo {

// A value of any named enumeration, kept with its type, number and name: what code that accepts
// "any enumeration" holds. Equal when of the same enumeration type and the same number.
class EnumValue {
public:
    EnumValue() = default;

    template <NamedEnum E>
    static EnumValue Of(E value) {
        EnumValue boxed;
        boxed.type_ = std::type_index(typeid(E));
        boxed.number_ = static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value));
        boxed.name_ = EnumName(value);
        return boxed;
    }

    bool HasValue() const { return type_ != std::type_index(typeid(void)); }
    const std::string& Name() const { return name_; }
    std::int64_t Number() const { return number_; }

    template <class E>
    bool Is() const {
        return type_ == std::type_index(typeid(E));
    }
    // The value when it is an E.
    template <class E>
    requires std::is_enum_v<E> std::optional<E> As()
    const {
        if (!Is<E>()) return std::nullopt;
        return static_cast<E>(static_cast<std::underlying_type_t<E>>(number_));
    }

    friend bool operator==(const EnumValue& a, const EnumValue& b) {
        return a.type_ == b.type_ && a.number_ == b.number_;
    }

private:
    std::type_index type_ = std::type_index(typeid(void));
    std::int64_t number_ = 0;
    std::string name_;
};

}  // namespace Dravo
