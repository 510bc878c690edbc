#include "framework/presentation/ui/StackHandle.h"

namespace Dravo::URP::Ui {

std::int32_t StackHandle::GetHashCode() const {
    if (TemplateName_.empty()) return Uuid_;
    const auto nameHash = static_cast<std::uint32_t>(std::hash<std::string>{}(TemplateName_));
    // Unsigned arithmetic wraps like the 32-bit product it stands for.
    return static_cast<std::int32_t>((nameHash * 397u) ^ static_cast<std::uint32_t>(Uuid_));
}

}  // namespace Dravo::URP::Ui
