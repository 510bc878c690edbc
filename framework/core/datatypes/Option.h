#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/lang/Exceptions.h"

namespace Dravo::Utilities {

template <class T>
class Option;
template <class T>
class Some;
template <class T>
class None;

namespace detail {
// The Option type of a function's result, a Some or None of S being an Option of S.
template <class S>
Option<S> AsOption(const Option<S>&);
template <class R>
using OptionResult = decltype(AsOption(std::declval<R>()));
}  // namespace detail

// An optional value: a Some holding a T (which may itself be an empty pointer or object), or a
// None. A value type: Some<T> and None<T> only construct one, they add nothing to it. The static
// factories of the language's non-generic Option live here as Option<T>::Return and
// Option<T>::Bind, since C++ cannot give a class and a class template one name.
template <class T>
class Option {
public:
    // Some: the held value. None: lang::InvalidOperationException "not existed value".
    const T& Value() const {
        if (!value_) throw lang::InvalidOperationException("not existed value");
        return *value_;
    }

    T GetOrDefault(T def) const { return value_ ? *value_ : std::move(def); }

    // Calls some(value) or none(); an empty function is skipped.
    void Match(const std::function<void()>& none, const std::function<void(const T&)>& some) const {
        if (value_) {
            if (some) some(*value_);
        } else if (none) {
            none();
        }
    }

    // Returns some(value) or none(); the empty function of the case that applies raises
    // lang::ArgumentNullException "some is null" / "none is null". Call it as Match<S>(...).
    template <class S>
    S Match(const std::function<S()>& none, const std::function<S(const T&)>& some) const {
        if (value_) {
            if (!some) throw lang::ArgumentNullException("some is null");
            return some(*value_);
        }
        if (!none) throw lang::ArgumentNullException("none is null");
        return none();
    }

    // f(value) for a Some; a None of the result's type, without calling f, for a None.
    template <class F>
    auto Bind(F&& f) const -> detail::OptionResult<std::invoke_result_t<F&, const T&>> {
        using Result = detail::OptionResult<std::invoke_result_t<F&, const T&>>;
        if (!value_) return Result::Return();
        return f(*value_);
    }

    // Bind(x -> Return(f(x))): a Some of f(value), also when that is empty.
    template <class F>
    auto Map(F&& f) const -> Option<std::invoke_result_t<F&, const T&>> {
        using S = std::invoke_result_t<F&, const T&>;
        return Bind([&f](const T& x) { return Option<S>::Return(f(x)); });
    }

    // A new Some holding the value (also an empty one); a new None.
    static Option Return(T value) { return Option(std::in_place, std::move(value)); }
    static Option Return() { return Option(); }
    template <class F>
    static auto Bind(const Option& m, F&& f) {
        return m.Bind(std::forward<F>(f));
    }

private:
    friend class Some<T>;
    friend class None<T>;

    Option() = default;
    Option(std::in_place_t, T value) : value_(std::in_place, std::move(value)) {}

    std::optional<T> value_;
};

}  // namespace Dravo::Utilities
