#pragma once

#include <string>

namespace Dravo::Language {

// One localised text.
struct Context {
    std::string Text;
};

}  // namespace Dravo::Language
