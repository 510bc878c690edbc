#pragma once

namespace Dravo::URP::Creator {

// Kept as the framework declares it: a class with no members, which nothing uses.
class Console {};

}  // namespace Dravo::URP::Creator
