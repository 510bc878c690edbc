/*
 * Fills the tabs of a character page from master and user data. The first character that is not
 * null gets bound: its user record, talk record and profile rows are fetched once and cached, and
 * each toggle is wired to its mark, its contents and its list. A toggle's current state is
 * reported as soon as it is wired, so the lists are built before the player touches a tab. A
 * report ends in SelectedToggle, which empties the tab's parents and instantiates the rows again.
 * Rows take their data through reactive properties, so they can be filled before their own Start
 * has run.
 */
#include "game/club/characters/CharacterContentsPanel.h"

#include <memory>
#include <string>

#include "framework/core/extends/TransformExtends.h"
#include "game/club/characters/BillingEpisodeRow.h"
#include "game/club/characters/CharacterPortrait.h"
#include "game/club/characters/CharacterProfileRow.h"
#include "game/club/characters/CharacterScenarioRow.h"
#include "game/club/characters/CharacterStillRow.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/master/MasterData.h"
#include "game/kit/scenes/SceneInfo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace Selvora::Scripts::Ui {

namespace {
namespace Db = VxModule::Database;
using Dravo::Utilities::Extends::TransformExtends;
using Utility::NuvelaData;

// Returns null when the template or the parent is missing, and also when the new object has no Row
// component; in that last case the object stays in the grid, unfilled. The search includes
// inactive children, so a template saved as inactive still gives its row.
template <class Row>
Row* Add(const engine::Template* row, engine::Transform* parent) {
    if (row == nullptr || parent == nullptr) return nullptr;
    auto& made = engine::Instantiate(*row, parent);
    ui::PlaceInGrid(*parent, made);
    return made.GetComponentInChildren<Row>(true);
}

void Clear(const engine::Handle<engine::Transform>& parent) {
    if (auto* p = parent.Get()) TransformExtends::RemoveChildrens(*p);
}

// Null for an index past the end as well as for an empty entry, so the mark and contents lists may
// be shorter than the toggle list.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, std::size_t index) {
    return index < list.size() ? list[index].Get() : nullptr;
}
}  // namespace

// Call once, before Start: the lists are appended to, not replaced. Null entries are stored too,
// because the position in each list is the tab number and skipping one would shift the tabs after
// it.
void CharacterContentsPanel::SetWidgets(const Widgets& widgets) {
    w_ = widgets;
    _scrollRect = widgets.ScrollRect;
    for (auto* toggle : widgets.Toggles) _toggles.emplace_back(toggle);
    for (auto* mark : widgets.TabSelectables) _tabSelectables.emplace_back(mark);
    for (auto* contents : widgets.Contents) _contents.emplace_back(contents);
    _lockObject = widgets.LockObject;
    _imgChara = widgets.ImgChara;
    _btnViewer = widgets.BtnViewer;
    _prof1ContentsParent = widgets.Prof1ContentsParent;
    _prof2ContentsParent = widgets.Prof2ContentsParent;
    _scenarioContentsParent = widgets.ScenarioContentsParent;
    _stillContentsParent = widgets.StillContentsParent;
    _voiceContentsParent = widgets.VoiceContentsParent;
}

void CharacterContentsPanel::Start() {
    // Hidden before the subscription, which passes on the current value at once: with a character
    // already set, Bind runs inside Subscribe and ShowProfile may show the lock, which hiding it
    // afterwards would undo.
    if (auto* lock = _lockObject.Get()) lock->SetActive(false);
    CharacterProperty.Subscribe([this](const Db::Held<Db::Character>& character) { Bind(character); }).AddTo(*this);
}

void CharacterContentsPanel::Bind(const Db::Held<Db::Character>& character) {
    // The property starts out null, so the first notification may carry no character; it must not
    // use up the single binding.
    if (!character || bound_) return;
    // The page pushes its character once; the tabs stay bound to it.
    bound_ = true;
    const std::int32_t id = character->ID();
    // These three fields have to be filled before the toggle loop, since the loop already builds
    // lists that read them. They are not fetched again, whereas chapters, paid episodes and story
    // settings are looked up on each rebuild.
    userCharacter = NuvelaData::UserCharacterData(id);
    const auto talks = NuvelaData::UserDataManager().UserTalkData();
    userTalk = Db::HeldLookup::First(talks, &Db::Users::UserTalkData::UserTalks,
                                     [id](const Db::Users::UserTalk& talk) { return talk.CharacterID() == id; });
    characterProfiles = Db::HeldLookup::All(NuvelaData::MasterDataManager().Data(), &Db::MasterData::CharacterProfiles,
                                            [id](const Db::CharacterProfile& row) { return row.CharacterID() == id; });
    for (std::size_t i = 0; i < _toggles.size(); ++i) {
        auto* toggle = _toggles[i].Get();
        if (toggle == nullptr) continue;
        const auto tab = static_cast<TabMenu>(i);
        // Copies the Held instead of referring to the parameter, because the toggle subscription
        // calls this long after Bind has returned.
        const auto report = [this, i, tab, character](bool on) {
            if (auto* mark = At(_tabSelectables, i)) mark->SetActive(on);
            if (auto* contents = At(_contents, i)) {
                contents->SetActive(on);
                // Only the tab being switched on takes over the scroll area. Were the one switched
                // off to do so too, the order of the two reports would decide which contents
                // scroll.
                if (auto* scroll = _scrollRect.Get())
                    if (on) scroll->SetContent(contents->GetComponent<ui::RectTransform>());
            }
            SelectedToggle(tab, *character);
        };
        toggle->OnValueChangedAsObservable().Subscribe(report).AddTo(*this);
        // Its state at once, then every change.
        report(toggle->isOn());
    }
    if (auto* first = At(_toggles, 0)) first->SetIsOn(true);
    // Without toggles nothing ever reports, so the story list is built directly.
    if (_toggles.empty()) SelectedToggle(TabMenu::Scenario, *character);
    if (auto* viewer = _btnViewer.Get())
        viewer->OnClickAsObservable()
            .Subscribe([id](const rx::Unit&) {
                SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_CharacterView, lang::Object::Make(std::to_string(id)));
            })
            .AddTo(*this);
}

void CharacterContentsPanel::SelectedToggle(TabMenu tab, const Db::Character& character) {
    switch (tab) {
        case TabMenu::Profile:
            ShowProfile(character);
            break;
        case TabMenu::Scenario:
            ShowScenario(character);
            break;
        case TabMenu::Still:
        case TabMenu::Voice:
            ShowStillVoice(tab, character);
            break;
    }
}

void CharacterContentsPanel::ShowProfile(const Db::Character& character) {
    ShowPortrait(_imgChara.Get(), character);
    // Nothing here hides the lock again: Start hid it, and the cached user record stays the same
    // for the panel's life.
    if (!userCharacter)
        if (auto* lock = _lockObject.Get()) lock->SetActive(true);
    Clear(_prof1ContentsParent);
    Clear(_prof2ContentsParent);
    if (characterProfiles.empty()) {
        // With no profile rows, 3 + 7 = 10 placeholders are made: i = 0 to 2 go under the first
        // parent, 3 to 9 under the second.
        for (std::int32_t i = 0; i < FirstProfileRows + DummyProfileRows; ++i)
            if (auto* row = Add<CharacterProfileRow>(w_.ProfileContentsRow, i < FirstProfileRows ? _prof1ContentsParent.Get()
                                                                                                 : _prof2ContentsParent.Get()))
                row->IsDummy.SetValue(true);
        return;
    }
    std::int32_t index = 0;
    for (const auto& profile : characterProfiles) {
        // The index advances even if the row cannot be made, so the first three profiles belong to
        // the first parent in any case and the fourth starts the second.
        auto* parent = index++ < FirstProfileRows ? _prof1ContentsParent.Get() : _prof2ContentsParent.Get();
        auto* row = Add<CharacterProfileRow>(w_.ProfileContentsRow, parent);
        if (row == nullptr) continue;
        row->ProfileProperty.SetValueAndForceNotify(profile);
        // Without a talk record the value counts as not released. It is set after the profile, so
        // on a row that is already listening the mask overwrites the text just written.
        row->IsRelease.SetValue(userTalk && userTalk->CheckReleaseTalk(profile->TalkID()));
    }
}

void CharacterContentsPanel::ShowScenario(const Db::Character& character) {
    auto* parent = _scenarioContentsParent.Get();
    if (parent == nullptr) return;
    TransformExtends::RemoveChildrens(*parent);
    const auto chapters = Db::HeldLookup::All(NuvelaData::MasterDataManager().Data(), &Db::MasterData::Chapters,
                                              [&](const Db::Chapter& row) { return row.CharacterID() == character.ID(); });
    for (const auto& chapter : chapters)
        if (auto* row = Add<CharacterScenarioRow>(w_.CharacterScenarioRow, parent))
            row->ChapterProperty.SetValueAndForceNotify(chapter);
    const auto held = NuvelaData::UserDataManager().UserBillingEpisodeData();
    // The chapter rows above stay; a player without paid episodes simply gets no more rows.
    if (!held || !held->UserBillingEpisodes()) return;
    for (const auto& owned : *held->UserBillingEpisodes()) {
        auto episode = NuvelaData::MasterBillingEpisodeCharacterData(owned.BillingEpisodeID(), character.ID());
        // The lookup takes both the episode and this character, so a held episode with no entry
        // for the character adds no row.
        if (!episode) continue;
        if (auto* row = Add<BillingEpisodeRow>(w_.BillingEpisodeRow, parent))
            row->BillingEpisodeProperty.SetValueAndForceNotify(episode);
    }
}

// Both tabs walk the same settings; the tab decides the parent, the filter passed to IsListed and
// the row type.
void CharacterContentsPanel::ShowStillVoice(TabMenu tab, const Db::Character& character) {
    const bool still = tab == TabMenu::Still;
    const auto& holder = still ? _stillContentsParent : _voiceContentsParent;
    auto* parent = holder.Get();
    if (parent == nullptr) return;
    TransformExtends::RemoveChildrens(*parent);
    const auto self = NuvelaData::MasterCharacterData(character.ID());
    for (const auto& setting : NuvelaData::StillVoiceCharacterData(character.ID())) {
        if (!StillVoiceRelease::IsListed(still ? StillVoiceRelease::Tab::Still : StillVoiceRelease::Tab::Voice, *setting))
            continue;
        // One read-only bundle per row, shared with it by pointer. The user record in it is null
        // when the player lacks the character.
        auto data = std::make_shared<const StillCharacterData>(StillCharacterData{self, setting, userCharacter});
        if (still) {
            if (auto* row = Add<CharacterStillRow>(w_.StillContentsRow, parent))
                row->StillVoiceSettingProperty.SetValueAndForceNotify(data);
        } else if (auto* row = Add<CharacterVoiceRow>(w_.VoiceContentsRow, parent)) {
            row->StillVoiceSettingProperty.SetValueAndForceNotify(data);
        }
    }
}

}  // namespace Selvora::Scripts::Ui
