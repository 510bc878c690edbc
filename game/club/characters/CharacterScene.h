#pragma once

#include "game/data/manager/Held.h"
#include "game/data/master/characters/Character.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {
class CharacterContentsPanel;
class SceneTitleBar;
}  // namespace Selvora::Scripts::Ui

namespace Selvora::Scripts::Scene {

// One character's page, for the character named by the argument (its ID as decimal text); any
// other argument sends the player to the roster. A character the player lacks can be released:
// with the item "CharacterChange" in hand the release panel opens, else the item-empty panel, and
// a purchase there presses the release button again.
class CharacterScene : public engine::Component {
public:
    struct Widgets {
        Ui::SceneTitleBar* TitleBar = nullptr;
        Ui::CharacterContentsPanel* Panel = nullptr;
        ui::Button* BtnRelease = nullptr;
        engine::Transform* MenuCanvas = nullptr;
        const engine::Template* CharacterReleasePanel = nullptr;
    };

    void SetWidgets(const Widgets& widgets);

protected:
    void Start() override;

private:
    void Arrival();
    void Release();

    engine::Handle<Ui::SceneTitleBar> _titleBar;
    engine::Handle<Ui::CharacterContentsPanel> _panel;
    engine::Handle<ui::Button> _btnRelease;
    engine::Handle<engine::Transform> _menuCanvas;
    const engine::Template* _characterReleasePanel = nullptr;
    VxModule::Database::Held<VxModule::Database::Character> character_;
};

// The profile stub: the fixed character's name as its title and its model.
class CharacterProfileScene : public engine::Component {
public:
    void SetWidgets(Ui::SceneTitleBar* titleBar) { _titleBar = titleBar; }

protected:
    void Start() override;

private:
    engine::Handle<Ui::SceneTitleBar> _titleBar;
};

}  // namespace Selvora::Scripts::Scene
