#pragma once

#include <string>
#include <string_view>

#include "platform/lang/Exceptions.h"

namespace Dravo::URP::DIalog::detail {

// An element the dialog cannot work without; its absence is a fault of the template, told by
// name rather than found as a null dereference.
template <class T>
T& Required(T* element, std::string_view what) {
    if (element == nullptr)
        throw lang::NullReferenceException("the dialog template has no " + std::string(what));
    return *element;
}

}  // namespace Dravo::URP::DIalog::detail
