#pragma once

#include <utility>

#include "framework/core/datatypes/Option.h"

namespace Dravo::Utilities {

// An Option that holds a value.
template <class T>
class Some final : public Option<T> {
public:
    explicit Some(T value) : Option<T>(std::in_place, std::move(value)) {}
};

}  // namespace Dravo::Utilities
