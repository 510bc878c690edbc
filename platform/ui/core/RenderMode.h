#pragma once

namespace ui {

// Overlay canvases are drawn over every camera canvas.
enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

}  // namespace ui
