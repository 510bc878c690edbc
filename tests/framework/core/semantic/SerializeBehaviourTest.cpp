#include "framework/core/semantic/SerializeBehaviour.h"

#include <type_traits>

namespace Dravo::Semantic {
namespace {

// A marker without members or behaviour; nothing derives from it.
static_assert(std::is_empty_v<SerializeBehaviour> && std::is_trivially_copyable_v<SerializeBehaviour>);

}  // namespace
}  // namespace Dravo::Semantic
