/*
 * Keeps an image's fill amount within range: 1.5 is stored as 1 and -0.2 as 0.
 */
#include "platform/ui/graphics/Image.h"

#include <algorithm>

namespace ui {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

}  // namespace ui
