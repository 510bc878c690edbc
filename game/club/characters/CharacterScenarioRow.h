#pragma once

#include <cstdint>

#include "game/data/manager/Held.h"
#include "game/data/master/characters/Chapter.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// Saves the stored settings, so that the replay hand-off survives a kill, and moves to PlayStory.
void MoveToPlayStory();

// A chapter of the character page's story tab. "All" replays the chapter from its first episode
// up to the levels the player has played; "Last" plays its last episode. Each writes the replay
// hand-off, saves the stored settings and moves to PlayStory.
class CharacterScenarioRow : public engine::Component {
public:
    static constexpr std::int32_t LastEpisode = 10;

    struct Widgets {
        ui::RichText* TxtChapter = nullptr;  // optional
        ui::RichText* TxtTitle = nullptr;    // optional
        ui::Button* BtnFirstPlay = nullptr;
        ui::Button* BtnLastPlay = nullptr;
    };

    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::Chapter>> ChapterProperty{nullptr};

    void SetWidgets(const Widgets& widgets);
    // The chapter's levels in table order the player has played without a gap; 0 without the character.
    static std::int32_t PlayedLevels(const VxModule::Database::Chapter& chapter);

protected:
    void Start() override;

private:
    void Play(std::string_view type, std::int32_t episode);

    engine::Handle<ui::RichText> _txtChapter;
    engine::Handle<ui::RichText> _txtTitle;
    engine::Handle<ui::Button> _btnFirstPlay;
    engine::Handle<ui::Button> _btnLastPlay;
};

}  // namespace Selvora::Scripts::Ui
