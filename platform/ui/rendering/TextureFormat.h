#pragma once

namespace ui {

// How a texture's texels are stored. RGBA32 and ARGB32 hold 8 bits a channel (in different
// orders); RGB24 has no alpha (read as 1).
enum class TextureFormat { RGBA32, ARGB32, RGB24 };

}  // namespace ui
