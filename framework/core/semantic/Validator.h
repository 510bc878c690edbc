#pragma once

#include <functional>
#include <string>

namespace Dravo::Semantic {

// One rule; Key names it in the log when it fails.
template <class T>
class Validator {
public:
    std::string Key;
    std::function<bool(const T&)> Validation;
};

}  // namespace Dravo::Semantic
