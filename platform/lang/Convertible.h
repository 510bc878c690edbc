#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <variant>

// A number or an enumeration value that keeps its type, for keys that mix both kinds. Two are
// equal only when type and value are: the int 1 is not the enumeration value 1, nor the long 1.
namespace lang {

template <class T>
concept ConvertibleValue = std::is_arithmetic_v<T> || std::is_enum_v<T>;

class Convertible {
public:
    template <ConvertibleValue T>
    Convertible(T value) : type_(&typeid(T)) {
        if constexpr (std::is_enum_v<T>) {
            using U = std::underlying_type_t<T>;
            Store(static_cast<U>(value));
        } else {
            Store(value);
        }
    }

    const std::type_info& Type() const { return *type_; }

    friend bool operator==(const Convertible& a, const Convertible& b) {
        return *a.type_ == *b.type_ && a.value_ == b.value_;
    }

private:
    template <class U>
    void Store(U value) {
        if constexpr (std::is_floating_point_v<U>) {
            value_ = static_cast<double>(value);
        } else if constexpr (std::is_signed_v<U>) {
            value_ = static_cast<std::int64_t>(value);
        } else {
            value_ = static_cast<std::uint64_t>(value);
        }
    }

    const std::type_info* type_;
    std::variant<std::int64_t, std::uint64_t, double> value_;
};

}  // namespace lang
