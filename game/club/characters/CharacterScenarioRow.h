#pragma once

#include <cstdint>

#include "game/data/manager/Held.h"
#include "game/data/master/characters/Chapter.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// Saves the stored settings, so that the replay hand-off survives a kill, and moves to PlayStory.
void MoveToPlayStory();

// A chapter of the character page's story tab. "All" replays the chapter from its first episode
// up to the levels the player has played without a gap, and is open once one is; "Last" plays its
// last episode, open once the chapter is cleared (every level played; a chapter without levels
// counts as cleared). A player without the character has neither: there is no id to hand off.
// Each writes the replay hand-off, saves the stored settings and moves to PlayStory.
class CharacterScenarioRow : public engine::Component {
public:
    static constexpr std::int32_t LastEpisode = 10;

    struct Widgets {
        ui::RichText* TxtChapter = nullptr;  // optional
        ui::RichText* TxtTitle = nullptr;    // optional
        ui::Button* BtnFirstPlay = nullptr;
        ui::Button* BtnLastPlay = nullptr;
        engine::GameObject* ObjClear = nullptr;        // optional
        engine::GameObject* ObjFirstUnLock = nullptr;  // optional
        engine::GameObject* ObjLastUnLock = nullptr;   // optional
    };
    struct Progress {
        std::int32_t Played = 0;
        bool Cleared = false;
        bool Held = false;
    };

    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::Chapter>> ChapterProperty{nullptr};

    void SetWidgets(const Widgets& widgets);
    // The chapter's levels (the master levels of its number, shared by every character) in table
    // order that the player has played without a gap; none without the character.
    static Progress PlayedLevels(const VxModule::Database::Chapter& chapter);

protected:
    void Start() override;

private:
    void Play(std::string_view type, std::int32_t episode);

    engine::Handle<ui::RichText> _txtChapter;
    engine::Handle<ui::RichText> _txtTitle;
    engine::Handle<ui::Button> _btnFirstPlay;
    engine::Handle<ui::Button> _btnLastPlay;
    engine::Handle<engine::GameObject> _objClear;
    engine::Handle<engine::GameObject> _objFirstUnLock;
    engine::Handle<engine::GameObject> _objLastUnLock;
};

}  // namespace Selvora::Scripts::Ui
