#pragma once

#include <cstdint>
#include <vector>

#include "game/data/manager/Held.h"
#include "game/data/master/characters/Character.h"
#include "game/data/master/characters/CharacterProfile.h"
#include "game/data/users/UserCharacter.h"
#include "game/data/users/UserTalk.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Toggle.h"

namespace Selvora::Scripts::Ui {

// The character page's contents: four tabs (profile, story, stills, voices), each rebuilt from
// scratch whenever its toggle reports, on or off, and a button to the 3D viewer. The profile
// masks what the club talks have not released and marks a character the player lacks; the story
// lists a row per master chapter, then the held paid episodes; the still and voice tabs list the
// character's story entries (locked until released) and the other entries once held. The page
// pushes its character once; none is ignored.
class CharacterContentsPanel : public engine::Component {
public:
    enum class TabMenu { Profile = 0, Scenario = 1, Still = 2, Voice = 3 };
    static constexpr std::int32_t FirstProfileRows = 3;
    static constexpr std::int32_t DummyProfileRows = 7;

    struct Widgets {
        ui::ScrollRect* ScrollRect = nullptr;                   // optional
        std::vector<ui::Toggle*> Toggles;                       // in TabMenu order
        std::vector<engine::GameObject*> TabSelectables;        // per tab, optional entries
        std::vector<engine::GameObject*> Contents;              // per tab, optional entries
        engine::GameObject* LockObject = nullptr;
        ui::Image* ImgChara = nullptr;
        ui::Button* BtnViewer = nullptr;
        engine::Transform* Prof1ContentsParent = nullptr;
        engine::Transform* Prof2ContentsParent = nullptr;
        const engine::Template* ProfileContentsRow = nullptr;
        engine::Transform* ScenarioContentsParent = nullptr;
        const engine::Template* CharacterScenarioRow = nullptr;
        const engine::Template* BillingEpisodeRow = nullptr;
        engine::Transform* StillContentsParent = nullptr;
        const engine::Template* StillContentsRow = nullptr;
        engine::Transform* VoiceContentsParent = nullptr;
        const engine::Template* VoiceContentsRow = nullptr;
    };

    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::Character>> CharacterProperty{nullptr};

    void SetWidgets(const Widgets& widgets);
    // Rebuilds that tab's list for the character.
    void SelectedToggle(TabMenu tab, const VxModule::Database::Character& character);

protected:
    void Start() override;

private:
    void Bind(const VxModule::Database::Held<VxModule::Database::Character>& character);
    void ShowProfile(const VxModule::Database::Character& character);
    void ShowScenario(const VxModule::Database::Character& character);
    void ShowStillVoice(TabMenu tab, const VxModule::Database::Character& character);

    Widgets w_;
    engine::Handle<ui::ScrollRect> _scrollRect;
    std::vector<engine::Handle<ui::Toggle>> _toggles;
    std::vector<engine::Handle<engine::GameObject>> _tabSelectables;
    std::vector<engine::Handle<engine::GameObject>> _contents;
    engine::Handle<engine::GameObject> _lockObject;
    engine::Handle<ui::Image> _imgChara;
    engine::Handle<ui::Button> _btnViewer;
    engine::Handle<engine::Transform> _prof1ContentsParent;
    engine::Handle<engine::Transform> _prof2ContentsParent;
    engine::Handle<engine::Transform> _scenarioContentsParent;
    engine::Handle<engine::Transform> _stillContentsParent;
    engine::Handle<engine::Transform> _voiceContentsParent;

    VxModule::Database::Held<VxModule::Database::Users::UserCharacter> userCharacter;
    VxModule::Database::Held<VxModule::Database::Users::UserTalk> userTalk;
    VxModule::Database::HeldRows<VxModule::Database::CharacterProfile> characterProfiles;
    bool bound_ = false;
};

}  // namespace Selvora::Scripts::Ui
