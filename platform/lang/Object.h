#pragma once

#include <any>
#include <memory>
#include <string>

// The game passes "any object" around (navigation arguments, hook presents, dialog payloads).
// One form for all of them: a shared, type-erased reference. Empty means none; As<T> is the
// checked cast that yields null when the held type differs.
namespace lang {

class Object {
public:
    Object() = default;
    Object(std::nullptr_t) {}

    template <typename T>
    static Object Make(T value) {
        Object o;
        o.value_ = std::make_shared<std::any>(std::move(value));
        return o;
    }

    bool HasValue() const { return value_ && value_->has_value(); }
    explicit operator bool() const { return HasValue(); }

    template <typename T>
    const T* As() const {
        return value_ ? std::any_cast<T>(value_.get()) : nullptr;
    }
    template <typename T>
    T* As() {
        return value_ ? std::any_cast<T>(value_.get()) : nullptr;
    }
    template <typename T>
    bool Is() const {
        return As<T>() != nullptr;
    }

    // Same instance (reference equality), as the source language compares objects.
    bool SameAs(const Object& other) const { return value_ == other.value_; }

    const std::type_info& Type() const { return value_ ? value_->type() : typeid(void); }

private:
    std::shared_ptr<std::any> value_;
};

}  // namespace lang
