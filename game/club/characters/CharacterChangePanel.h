#pragma once

#include "platform/engine/objects/Component.h"

namespace Selvora::Scripts::Ui {

// The roster's two menu panels, made from their templates with no input from their creator. They
// stay under the roster's menu parent rather than opening windows of their own, so that opening
// one replaces the other. The changes themselves are club management's to add.

// Changes the active character.
class CharacterChangePanel : public engine::Component {};

// Changes the favourite character.
class UrgeChangePanel : public engine::Component {};

}  // namespace Selvora::Scripts::Ui
