/*
 * Shows one chapter with its play state and starts the story from it. A chapter arriving in
 * ChapterProperty is measured by PlayedLevels, and the result sets the clear mark, the two play
 * buttons and their locks. A tap writes the choice to PlayerPrefs and changes scene; the scene
 * move itself carries no argument, so the prefs must be written first.
 */
#include "game/club/characters/CharacterScenarioRow.h"

#include <string>

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/master/MasterData.h"
#include "game/data/shared/PrefKey.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/kit/settings/PlayStoryMode.h"
#include "game/kit/text/TextLabelExtends.h"
#include "platform/engine/PlayerPrefs.h"

namespace Selvora::Scripts::Ui {

namespace {
namespace Db = VxModule::Database;
using Settings::PrefKey;
using Utility::NuvelaData;
}  // namespace

void MoveToPlayStory() {
    // Writes the stored choice out before the scene changes.
    engine::PlayerPrefs::Save();
    SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_PlayStory);
}

void CharacterScenarioRow::SetWidgets(const Widgets& widgets) {
    _txtChapter = widgets.TxtChapter;
    _txtTitle = widgets.TxtTitle;
    _btnFirstPlay = widgets.BtnFirstPlay;
    _btnLastPlay = widgets.BtnLastPlay;
    _objClear = widgets.ObjClear;
    _objFirstUnLock = widgets.ObjFirstUnLock;
    _objLastUnLock = widgets.ObjLastUnLock;
}

// Counts the chapter's levels in table order up to the first one not played. With levels 1, 2, 3
// of which 1 and 3 are played, it stops at 2 and gives Played = 1, Cleared = false. Without a user
// record the first matching level ends the count at 0. A chapter with no matching level counts as
// cleared with 0 played.
CharacterScenarioRow::Progress CharacterScenarioRow::PlayedLevels(const Db::Chapter& chapter) {
    const auto user = NuvelaData::UserCharacterData(chapter.CharacterID());
    const auto master = NuvelaData::MasterDataManager().Data();
    Progress progress;
    progress.Held = static_cast<bool>(user);
    progress.Cleared = true;
    if (!master || !master->ScenarioLevels()) return progress;
    for (const auto& level : *master->ScenarioLevels()) {
        if (level.Chapter() != chapter.ChapterNum()) continue;
        if (!user || !user->CheckPlayScenario(level.ID())) {
            progress.Cleared = false;
            break;
        }
        ++progress.Played;
    }
    return progress;
}

void CharacterScenarioRow::Start() {
    // Both locks show until a chapter arrives, as the first notification may be null and leaves
    // the row untouched.
    if (auto* lock = _objFirstUnLock.Get()) lock->SetActive(true);
    if (auto* lock = _objLastUnLock.Get()) lock->SetActive(true);
    ChapterProperty
        .Subscribe([this](const Db::Held<Db::Chapter>& chapter) {
            if (!chapter) return;
            if (auto* number = _txtChapter.Get())
                Settings::TextLabelExtends::SetTextKeyFormat(*number, "ChapterTitle", std::to_string(chapter->ChapterNum()));
            if (auto* title = _txtTitle.Get()) title->SetText(chapter->Title().value_or(""));
            const Progress progress = PlayedLevels(*chapter);
            // The first button needs one played level, the last button needs them all. For a held
            // character with 2 of 3 levels played, first is true and last is false, so only the
            // second lock stays.
            const bool first = progress.Held && progress.Played > 0;
            const bool last = progress.Held && progress.Cleared;
            if (auto* clear = _objClear.Get()) clear->SetActive(progress.Cleared);
            if (auto* button = _btnFirstPlay.Get()) button->SetInteractable(first);
            if (auto* lock = _objFirstUnLock.Get()) lock->SetActive(!first);
            if (auto* button = _btnLastPlay.Get()) button->SetInteractable(last);
            if (auto* lock = _objLastUnLock.Get()) lock->SetActive(!progress.Cleared || !progress.Held);
        })
        .AddTo(*this);
    if (auto* button = _btnFirstPlay.Get())
        button->OnClickAsObservable()
            .Subscribe([this](const rx::Unit&) {
                // Measured again on the tap, so the episode passed on is the count at that moment,
                // not the one from when the row was filled: 2 of 3 played passes 2.
                if (const auto& chapter = ChapterProperty.Value())
                    Play(Settings::PlayStoryMode::All, PlayedLevels(*chapter).Played);
            })
            .AddTo(*this);
    if (auto* button = _btnLastPlay.Get())
        button->OnClickAsObservable()
            .Subscribe([this](const rx::Unit&) { Play(Settings::PlayStoryMode::Last, LastEpisode); })
            .AddTo(*this);
}

// Does nothing without a chapter, so a tap on an unfilled row leaves the stored choice as it was.
// The four keys are written together, so no part of an earlier choice is mixed into this one.
void CharacterScenarioRow::Play(std::string_view type, std::int32_t episode) {
    const auto& chapter = ChapterProperty.Value();
    if (!chapter) return;
    engine::PlayerPrefs::SetString(PrefKey::SelectPlayType, type);
    engine::PlayerPrefs::SetInt(PrefKey::SelectCharacterProf, chapter->CharacterID());
    engine::PlayerPrefs::SetInt(PrefKey::SelectPlayChapter, chapter->ChapterNum());
    engine::PlayerPrefs::SetInt(PrefKey::SelectPlayEpisode, episode);
    MoveToPlayStory();
}

}  // namespace Selvora::Scripts::Ui
