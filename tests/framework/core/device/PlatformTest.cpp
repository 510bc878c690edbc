#include "framework/core/device/Platform.h"

#include <gtest/gtest.h>

namespace Dravo::Utilities::Informations {
namespace {

// The build targets Android only: the facts agree with each other and are known at compile time.
static_assert(Platform::IsAndroid() && !Platform::IsIos() && !Platform::IsEditor());
static_assert(Platform::OsLowercasePrefix() == "android");

}  // namespace
}  // namespace Dravo::Utilities::Informations
