#include "framework/core/device/SafeAreaCanvas.h"

#include "framework/core/device/SafeArea.h"
#include "platform/engine/device/Screen.h"

namespace QuennelFramework::Utilities::iOS {

std::optional<SafeAreaCanvas::Bands> SafeAreaCanvas::CalculateBands() {
    if (!SafeArea::IsSafeAreaPlatform()) return std::nullopt;
    const engine::Rect area = SafeArea::Rect();
    const auto height = static_cast<float>(engine::Screen::Current().nativeHeight());
    return Bands{area.y / height, (area.y + area.height) / height};
}

}  // namespace QuennelFramework::Utilities::iOS
