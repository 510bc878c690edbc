#pragma once

#include "framework/core/datatypes/Option.h"

namespace Dravo::Utilities {

// An Option without a value.
template <class T>
class None final : public Option<T> {
public:
    None() = default;
};

}  // namespace Dravo::Utilities
