/*
 * Pairs a text with its name as two owned strings.
 */
#pragma once

#include <string>

namespace engine {

struct TextAsset {
    std::string name;
    std::string text;
};

}  // namespace engine
