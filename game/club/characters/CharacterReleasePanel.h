#pragma once

#include "game/data/manager/Held.h"
#include "game/data/master/characters/Character.h"
#include "game/kit/panels/PopupContentsBase.h"

namespace Selvora::Scripts::Ui {

// Releases the character of ValueProperty with the item "CharacterChange". For now it opens with
// its character and closes by its buttons; the release call is club management's to add.
class CharacterReleasePanel : public PopupContentsBase<VxModule::Database::Held<VxModule::Database::Character>> {};

}  // namespace Selvora::Scripts::Ui
