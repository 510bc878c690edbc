#include "framework/presentation/display/Area.h"

#include <charconv>
#include <cmath>

namespace Dravo::Utilities::Cameras {

namespace {

// The engine's clamp: below the minimum gives the minimum, else above the maximum the maximum, so
// an inverted range yields the minimum below it and the maximum otherwise.
float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

// The shortest text that reads back as the same single-precision value ("8", "-4", "0.5").
std::string Text(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

}  // namespace

Area::Area(float top, float bottom, float left, float right, float widthAspect, float heightAspect)
    : Top_(top),
      Bottom_(bottom),
      Left_(left),
      Right_(right),
      WidthAspect_(widthAspect),
      HeightAspect_(heightAspect) {}

Area::Area(float widthAspect, float heightAspect)
    : Area(std::fabs(heightAspect), -std::fabs(heightAspect), -std::fabs(widthAspect), std::fabs(widthAspect),
           widthAspect, heightAspect) {}

Area::Area(engine::Rect rect, float widthAspect, float heightAspect)
    : Area(rect.height - std::fabs(rect.y), rect.y, rect.x, rect.width - std::fabs(rect.x), widthAspect,
           heightAspect) {}

engine::Rect Area::Rect() const { return {Left_, Bottom_, 2 * WidthAspect_, 2 * HeightAspect_}; }

engine::Vector3 Area::ModifyCameraInRange(engine::Vector3 position, float size) const {
    const float halfWidth = Clamp(WidthAspect_ * (size / HeightAspect_), 0, 9);
    const float x = Clamp(position.x, Left_ + halfWidth, Right_ - halfWidth);
    const float halfHeight = Clamp(HeightAspect_ * (size / HeightAspect_), 0, 16);
    const float y = Clamp(position.y, Bottom_ + halfHeight, Top_ - halfHeight);
    return {x, y, position.z};
}

std::string Area::ToString() const {
    return "top:" + Text(Top_) + " bottom:" + Text(Bottom_) + " left:" + Text(Left_) +
           " right:" + Text(Right_) + " withAspect:" + Text(WidthAspect_) +
           " heightAspect:" + Text(HeightAspect_);
}

}  // namespace Dravo::Utilities::Cameras
