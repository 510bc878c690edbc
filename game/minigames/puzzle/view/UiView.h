/*
 * Holds the battle scene's widgets, objects and templates in one plain struct, with no logic of
 * its own. Scene objects are held through handles, which have to be resolved and tested for null
 * at each use, while templates are raw pointers that this struct does not own. LinkMatchTileUi
 * keeps a pointer to the struct instead of a copy, so it must stay alive and in place for as long
 * as that object uses it.
 */
#pragma once

#include <vector>

#include "game/minigames/puzzle/board/Cell.h"
#include "platform/anim/StatePlayer.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/ui/camera/Camera.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Slider.h"

namespace Puzzle::Scripts {

// Declared only, as the handles below just name these types; code that calls into them needs their
// full headers.
class Board;
namespace Ui {
class GamePausePanel;
}

// Every reference of the battle scene, set by the scene's content. Templates are the resource
// registry's and live as long as it does.
struct UiView {
    Cell TilesNum;
    Cell TileSize;
    engine::Handle<ui::RichText> GoldLabel;
    engine::Handle<ui::RichText> CashLabel;
    engine::Handle<ui::RichText> ScoreLabel;
    engine::Handle<ui::RichText> EnemyLabel;
    engine::Handle<ui::RichText> TxtEnemyLevel;
    engine::Handle<ui::RichText> TxtEnemyHp;
    engine::Handle<ui::RichText> DescriptLabel;
    engine::Handle<ui::RichText> StageLabel;
    engine::Handle<ui::RichText> TurnLabel;
    engine::Handle<ui::RichText> TxtTurn;
    engine::Handle<ui::RichText> TxtLimitTime;
    engine::Handle<engine::GameObject> HintPanel;
    const engine::Template* HintTemplate = nullptr;
    engine::Handle<engine::GameObject> Panel;
    engine::Handle<engine::GameObject> Line;
    // The qualified type is needed because the member has the same name as the class and hides it
    // inside the struct.
    engine::Handle<Scripts::Board> Board;
    std::vector<const engine::Template*> BlocksTemplate;
    engine::Handle<ui::Slider> PlayerHpSlider;
    engine::Handle<ui::Slider> EnemyHpSlider;
    engine::Handle<ui::Slider> LimitTimeSlider;
    engine::Handle<anim::StatePlayer> TopField;
    engine::Handle<anim::StatePlayer> TextAnime;
    engine::Handle<ui::Camera> Camera;
    std::vector<engine::Handle<engine::Transform>> EnemySpawnPositionList;
    engine::Handle<ui::Button> PauseButton;
    engine::Handle<Ui::GamePausePanel> GamePausePanel;
};

}  // namespace Puzzle::Scripts
