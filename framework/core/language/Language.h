#pragma once

#include <string>

#include "framework/core/language/Context.h"

namespace Dravo::Language {

// An entry of a language table: its language code and its text.
struct Language {
    std::string LangCode;
    Dravo::Language::Context Context;
};

}  // namespace Dravo::Language
