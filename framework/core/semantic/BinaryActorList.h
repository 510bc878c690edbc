#pragma once

#include <memory>
#include <string>

#include "framework/core/actor/CommonInformation.h"
#include "framework/core/datatypes/MultiDictionary.h"

namespace Dravo::Semantic {

// Texts filed under actor information; the information objects themselves are the keys.
class BinaryActorList {
public:
    Utilities::MultiDictionary<std::shared_ptr<Actor::CommonInformation>, std::string> MultiDictionary;
};

}  // namespace Dravo::Semantic
