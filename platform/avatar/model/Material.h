#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace avatar {

// A material as the stand-in keeps it: nothing is drawn, so a name and a tint say which one an
// instance wears. Loaded materials are shared and never changed.
struct Material {
    std::string Name;
    std::string Color;

    // {"Name": ..., "Color": ...}; a file without "Name" is named after `fallbackName`. Throws
    // lang::FormatException for bytes that are not such an object.
    static std::shared_ptr<const Material> Parse(std::string fallbackName, std::string_view bytes);
};

}  // namespace avatar
