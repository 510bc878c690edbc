#pragma once

namespace ui {

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

}  // namespace ui
