#pragma once

#include <exception>

namespace Selvora::Scripts::Ui {

// The notice of the localised text of `key`, opened and left to the player.
void ShowTextNotice(const char* key);

// What a screen shows when a rewarded video ends without its reward: a cancelled one
// "Message_AdWatch_Cancel", any other failure "Message_AdWatch_Error".
void ShowRewardVideoFailure(std::exception_ptr error);

}  // namespace Selvora::Scripts::Ui
