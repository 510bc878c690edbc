#pragma once

#include <string>

#include "framework/core/datatypes/MultiDictionary.h"
#include "framework/core/language/Language.h"

namespace Dravo::Language {

// Language code to entries.
class LanguageDictionary : public Utilities::MultiDictionary<std::string, Language> {};

}  // namespace Dravo::Language
