#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/math/Rect.h"

namespace engine {

// The screen in pixels, portrait phone by default. The safe area is the whole screen unless set.
class Screen {
public:
    static Screen& Current();

    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    void SetSize(std::int32_t width, std::int32_t height) {
        width_ = width;
        height_ = height;
    }
    Rect safeArea() const {
        return safeArea_.value_or(Rect{0, 0, static_cast<float>(width_), static_cast<float>(height_)});
    }
    void SetSafeArea(Rect area) { safeArea_ = area; }
    // The first display's native height, whatever the rendering size.
    std::int32_t nativeHeight() const { return nativeHeight_.value_or(height_); }
    void SetNativeHeight(std::int32_t height) { nativeHeight_ = height; }

private:
    std::int32_t width_ = 1080;
    std::int32_t height_ = 1920;
    std::optional<Rect> safeArea_;
    std::optional<std::int32_t> nativeHeight_;
};

}  // namespace engine
