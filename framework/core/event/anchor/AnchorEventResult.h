#pragma once

#include <functional>
#include <utility>

#include "framework/core/event/anchor/AnchorEvent.h"

namespace Dravo::Event {

// An anchor whose publish also answers: the function applied to the argument the caller passed,
// whatever the receivers wrote into the record meanwhile.
template <class T1, class T2, class TResult>
class AnchorEventResult : public AnchorEvent<T1, T2> {
public:
    AnchorEventResult(T1 key, std::function<TResult(const T2&)> func)
        : AnchorEvent<T1, T2>(std::move(key)), _func(std::move(func)) {}

    TResult Publish(T2 argument, bool doLoging) {
        T2 passed = argument;
        AnchorEvent<T1, T2>::Publish(std::move(argument), doLoging);
        return _func(passed);
    }

private:
    std::function<TResult(const T2&)> _func;
};

}  // namespace Dravo::Event
