#pragma once

#include <utility>

#include "framework/core/event/anchor/IValueEventAnchor.h"
#include "framework/core/event/anchor/IValueEventReader.h"
#include "framework/core/event/anchor/IValueEventWriter.h"

namespace Dravo::Event {

// The record a keyed event carries. Records travel as shared pointers, so every receiver of one
// publish holds the same record.
template <class T1, class T2>
class ValueEvent final : public IValueEventReader<T1, T2>,
                         public IValueEventWriter<T1, T2>,
                         public IValueEventAnchor<T1, T2> {
public:
    ValueEvent() = default;
    explicit ValueEvent(T1 key) : key_(std::move(key)) {}
    ValueEvent(T1 key, T2 argument) : key_(std::move(key)), argument_(std::move(argument)) {}

    const T1& Key() const override { return key_; }
    void SetKey(T1 key) override { key_ = std::move(key); }
    const T2& Argument() const override { return argument_; }
    void SetArgument(T2 argument) override { argument_ = std::move(argument); }

private:
    T1 key_{};
    T2 argument_{};
};

}  // namespace Dravo::Event
