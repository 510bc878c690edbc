/*
 * Stops the build if Console ever gains state or a non-trivial copy.
 */
#include "framework/presentation/ui/Console.h"

#include <type_traits>

namespace Dravo::URP::Creator {
namespace {

static_assert(std::is_empty_v<Console> && std::is_trivially_copyable_v<Console>);

}  // namespace
}  // namespace Dravo::URP::Creator
