/*
 * Names the ways an image can show its sprite, with explicit numeric values.
 */
#pragma once

namespace ui {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

}  // namespace ui
