/*
 * Selects whether a canvas scaler uses its set factor or computes one.
 */
#pragma once

namespace ui {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

}  // namespace ui
