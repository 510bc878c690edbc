#pragma once

#include <functional>

#include "game/data/master/characters/Character.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/graphics/Image.h"

namespace Selvora::Scripts::Ui {

// The character's portrait: the sprite named by its Spell in the characters' atlas (an empty
// name when it has none).
void ShowPortrait(ui::Image* image, const VxModule::Database::Character& character);

// A confirm dialog of language texts with the "Ok" caption; `onClosed` runs once it has closed,
// or at once when it cannot open. The opening ends with `owner`.
void ConfirmThen(const char* titleKey, const char* messageKey, engine::GameObject& owner,
                 std::function<void()> onClosed);

}  // namespace Selvora::Scripts::Ui
