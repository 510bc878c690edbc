#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Selvora::Scripts::Shop {

// A notice of the language text of `key`; `onClosed`, when given, runs once it has closed (by the
// player or by itself). It outlives the screen that opened it, so `onClosed` must not reach a
// screen that may have gone: moves home are what the shop's screens hand it.
void ShowNotice(std::string_view key, std::function<void()> onClosed = nullptr);
// The same for a fixed text of the game's own.
void ShowNoticeText(std::string text, std::function<void()> onClosed = nullptr);

}  // namespace Selvora::Scripts::Shop
