/*
 * Dresses the picked character's model in owned costumes and stores the result per character. A
 * pick clears the outfit, restores the stored one or asks the server for it, then builds the model
 * and the lineup. A tap on a row stages the tab's type, which may clear the outfit, then wears the
 * server's answer and rebuilds the lineup. Done stores what the model wears. Answers arrive late,
 * so they are checked against the pick counter before they touch the model; the references must be
 * set before the picker starts.
 */
#include "game/club/dressup/DressUpScene.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/TransformExtends.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/data/facade/NuvelaData.h"
#include "game/kit/dressup/NetworkUtil.h"
#include "game/kit/dressup/PersistUtil.h"
#include "game/kit/faces/IShopDressListRow.h"
#include "game/server/pipeline/DoAipResponse.h"
#include "game/server/response/DressIndexResponse.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/rx/Rx.h"
#include "platform/task/FirstValue.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace Selvora::Scripts::Scene {

namespace {
namespace Db = VxModule::Database;
using Dravo::Di::DiExtends;
using Dravo::Utilities::Extends::TransformExtends;
using Utility::NuvelaData;
using Utility::NuvelaExtensions;
using VxModule::Network::Response::DressIndexResponse;
using Se = Dravo::Audio::SourceType::SeEnum;

// Rethrows the stored exception to reach its message. A null error logs nothing, and one not
// derived from std::exception is logged without its text.
void LogFailure(const char* what, std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("DressUpScene: ") + what + ": " + e.what());
    } catch (...) {
        engine::Debug::LogWarning(std::string("DressUpScene: ") + what);
    }
}

void PlayOk() { DiExtends::GetManager<Dravo::Audio::Sound>(nullptr).SePlayer().Play(Se::Ok, 0); }
}  // namespace

// Wired when the content hands over the references, before any of them starts: the picker
// announces its first character from its own start, and a subject keeps nothing for late comers.
void DressUpScene::SetWidgets(const Widgets& widgets) {
    _characterSelecterList = widgets.CharacterSelecterList;
    _dressContents = widgets.DressContents;
    _dressListRow = widgets.DressListRow;
    for (auto* tab : widgets.TypeTabs) _typeTabs.emplace_back(tab);
    _btnDone = widgets.BtnDone;
    _coordinate = widgets.Coordinate;
    Wake();
}

// Runs once: a second pass would double the subscriptions, so that one tap on Done would store
// twice.
void DressUpScene::Wake() {
    if (wired_) return;
    wired_ = true;
    // The callbacks hold a handle rather than this, and do nothing once the scene is gone.
    const engine::Handle<DressUpScene> self(this);
    if (auto* picker = _characterSelecterList.Get()) {
        picker->isUrgeCharacter = true;
        picker->OnSelectCharacterAsObservable()
            .Subscribe([self](const Db::Held<Db::Character>& character) {
                if (auto* scene = self.Get()) scene->OnSelectCharacter(character);
            })
            .AddTo(*this);
    }
    // Changing tabs can also report the toggle that goes off, so only "on" values pass, each
    // turned into the position of its tab.
    std::vector<rx::Observable<std::size_t>> chosen;
    for (std::size_t i = 0; i < _typeTabs.size(); ++i)
        if (auto* tab = _typeTabs[i].Get())
            chosen.push_back(tab->OnValueChangedAsObservable().Where([](bool on) { return on; }).Select([i](bool) {
                return i;
            }));
    // The first "on" is the tab the screen opens with.
    rx::Merge(std::move(chosen))
        .Skip(1)
        .Subscribe([self](std::size_t on) {
            auto* scene = self.Get();
            if (scene == nullptr) return;
            // The chosen tab is the one made not interactable, which is how
            // WorkingSelectedAvatarType finds it. This must come before CreateLineup, which
            // filters by that type.
            for (std::size_t i = 0; i < scene->_typeTabs.size(); ++i)
                if (auto* tab = scene->_typeTabs[i].Get()) tab->SetInteractable(i != on);
            scene->CreateLineup();
        })
        .AddTo(*this);
    if (auto* done = _btnDone.Get())
        done->OnClickAsObservable()
            .Subscribe([self](const rx::Unit&) {
                if (auto* scene = self.Get()) scene->OnClickDone();
            })
            .AddTo(*this);
}

// The choice is kept in the tabs themselves, not in a field: with the third tab disabled, i is 2
// and the type is 3. Before the first change of tab none is disabled, and the fallback answers.
std::int32_t DressUpScene::WorkingSelectedAvatarType() const {
    for (std::size_t i = 0; i < _typeTabs.size(); ++i) {
        auto* tab = _typeTabs[i].Get();
        if (tab != nullptr && !tab->interactable()) return static_cast<std::int32_t>(i) + 1;
    }
    return static_cast<std::int32_t>(AvatarType::Set);
}

// Types below Accessory must match exactly; from there on the tabs share one lineup. With Shoes at
// 4 and Accessory at 5, a costume of type 7 shows on the fifth tab as well as on the seventh.
bool DressUpScene::CheckAvatarType(const Db::Avatar& costume) const {
    const std::int32_t working = WorkingSelectedAvatarType();
    if (working < static_cast<std::int32_t>(AvatarType::Accessory)) return costume.AvatarType() == working;
    return costume.AvatarType() > static_cast<std::int32_t>(AvatarType::Shoes);
}

// A callback keeps the count of its own pick: one started at pick 4 gets null once picks_ is 5,
// even though the scene still lives.
DressUpScene* DressUpScene::Current(const engine::Handle<DressUpScene>& self, std::uint64_t pick) {
    DressUpScene* scene = self.Get();
    return scene != nullptr && scene->picks_ == pick ? scene : nullptr;
}

void DressUpScene::OnSelectCharacter(Db::Held<Db::Character> character) {
    if (!character) return;
    // Raised before anything else changes, so answers still on their way for the previous
    // character are refused from here on.
    const std::uint64_t pick = ++picks_;
    _selectedCharacter = std::move(character);
    // Empties the outfit before the restore, so the previous character's pieces do not carry over
    // to this one.
    if (auto* outfit = _coordinate.Get()) outfit->ClearCoordinate();
    LoadCharacterAsync(engine::Handle<DressUpScene>(this), pick).Forget([](std::exception_ptr error) {
        LogFailure("the character's outfit was not restored", error);
    });
}

// Static and given a handle, because the scene can be destroyed while the coroutine waits. Scene
// and outfit pointers hold only up to the next co_await.
task::Task<void> DressUpScene::LoadCharacterAsync(engine::Handle<DressUpScene> self, std::uint64_t pick) {
    DressUpScene* scene = Current(self, pick);
    Dressup::Dressup* outfit = scene != nullptr ? scene->_coordinate.Get() : nullptr;
    if (outfit == nullptr) co_return;
    // A copy of its own, as _selectedCharacter can change during the wait.
    const Db::Held<Db::Character> character = scene->_selectedCharacter;
    // A stored outfit skips the request altogether; the server is asked only when none could be
    // loaded.
    if (!Dressup::PersistUtil::LoadCoordinate(*outfit, character->ID())) {
        auto answered = NuvelaExtensions::DoAipResponse<DressIndexResponse>(
            Dressup::NetworkUtil::Request3dParams(), [self, pick, character](const DressIndexResponse& answer) {
                // An answer for a character no longer shown would dress the one shown now.
                DressUpScene* shown = Current(self, pick);
                Dressup::Dressup* model = shown != nullptr ? shown->_coordinate.Get() : nullptr;
                if (model == nullptr) return;
                model->ModelName = character->ModelName();
                Dressup::NetworkUtil::Wear(*model, answer);
                // Stored at once, so the next pick of this character can be restored without
                // asking the server.
                Dressup::PersistUtil::SaveCoordinate(character->ID(), *model);
            });
        // No answer (no connection, maintenance) fails the load: the model and the lineup stay.
        co_await task::FirstValue(std::move(answered));
        // Looked up again after the wait: the scene may be gone or another character picked, and
        // the earlier pointers would then be stale.
        scene = Current(self, pick);
        outfit = scene != nullptr ? scene->_coordinate.Get() : nullptr;
        if (outfit == nullptr) co_return;
    }
    // The old rules go before the property they watch is replaced.
    scene->_coodinateClearDisposable.Clear();
    // A new property rather than a new value on the old one: the restored type is a starting
    // point, and must not trigger a clear as a tapped type can.
    scene->_stagedAvatarType =
        std::make_unique<rx::ReactiveProperty<AvatarType>>(outfit->IsSetType ? AvatarType::Set : AvatarType::Others);
    scene->InstallClearRules();
    // Dressup builds only the latest reload's model, so a later pick or tap replaces this one.
    outfit->Reload().Forget([](std::exception_ptr error) { LogFailure("the model was not built", error); });
    // A restored outfit has nothing new to store, so Done waits for the next tap.
    scene->doneReactive_ = false;
    scene->CreateLineup();
}

// A set is worn alone: anything but shoes after it starts a new outfit, and so does a set after
// pieces. The model keeps showing the old outfit until the answer's reload.
void DressUpScene::InstallClearRules() {
    const engine::Handle<Dressup::Dressup> model(_coordinate.Get());
    const auto clear = [model] {
        if (auto* outfit = model.Get()) outfit->ClearCoordinate();
    };
    // The property first delivers its current value, the restored type. Skipping it keeps a
    // restored set from being cleared at once.
    _stagedAvatarType->AsObservable()
        .Skip(1)
        .Where([](AvatarType type) { return type == AvatarType::Set; })
        .Subscribe([clear](AvatarType) { clear(); })
        .AddTo(_coodinateClearDisposable);
    // Shared by the calls of the subscription below to remember the last type other than shoes.
    // Shoes are filtered out, so after Set, Shoes, Others it still holds Set when Others arrives,
    // and the outfit is cleared.
    auto previous = std::make_shared<std::optional<AvatarType>>();
    _stagedAvatarType->AsObservable()
        .Where([](AvatarType type) { return type != AvatarType::Shoes; })
        .Subscribe([clear, previous](AvatarType type) {
            // Empty on the first delivery, which compares unequal to Set, so the restored type is
            // only remembered.
            if (*previous == AvatarType::Set) clear();
            *previous = type;
        })
        .AddTo(_coodinateClearDisposable);
}

// Rebuilds the rows from nothing: the group and the old rows go before the checks, so that without
// a character or any owned costumes the list ends up empty instead of outdated.
void DressUpScene::CreateLineup() {
    rowGroup_ = std::make_unique<rx::CompositeDisposable>();
    engine::Transform* parent = _dressContents.Get();
    if (parent == nullptr) return;
    TransformExtends::RemoveChildrens(*parent);
    if (!_selectedCharacter || _dressListRow == nullptr) return;
    const auto owned = NuvelaData::UserDataManager().UserProssessionAvatarData();
    if (!owned || !owned->UserProssessionAvatars()) return;
    std::vector<std::int32_t> worn;
    // Read once per rebuild from the model, which makes the marks below follow what is worn now.
    // Without a model no row is marked.
    if (auto* outfit = _coordinate.Get()) worn = outfit->CostumeIDs();
    const std::int32_t characterID = _selectedCharacter->ID();
    std::int32_t index = 0;
    for (const auto& record : *owned->UserProssessionAvatars()) {
        const Db::Held<Db::Avatar> costume = NuvelaData::MasterAvatarData(record.AvatarID());
        if (!costume) {
            engine::Debug::LogWarning("DressUpScene: an owned costume has no master record: " +
                                      std::to_string(record.AvatarID()));
            continue;
        }
        if (!costume->CheckCharacter(characterID) || !CheckAvatarType(*costume)) continue;
        engine::GameObject& made = engine::Instantiate(*_dressListRow, parent);
        // The index grows only for rows made, so skipped costumes leave no gap: of three owned
        // with the second filtered out, the others take cells 0 and 1.
        ui::PlaceInGrid(*parent, made, index++);
        auto* row = made.GetComponentInChildren<Ui::IShopDressListRow>(true);
        if (row == nullptr) continue;
        row->ShowCostume(costume);
        row->OnClickSelectAsObservable()
            .Subscribe([this](const Ui::IShopDressListRow::Costume& picked) {
                if (picked) OnClickCostume(picked);
            })
            .AddTo(*rowGroup_);
        row->SetSelected(std::find(worn.begin(), worn.end(), costume->ID()) != worn.end());
    }
}

// Keeps the current pick count without raising it: a tap belongs to the character shown, and a
// later pick makes its answer void.
void DressUpScene::OnClickCostume(const Db::Held<Db::Avatar>& costume) {
    const engine::Handle<DressUpScene> self(this);
    const std::uint64_t pick = picks_;
    // Before the answer: the staged type may clear the outfit, Done reacts, and no row reacts
    // until the lineup is rebuilt.
    if (_stagedAvatarType) _stagedAvatarType->SetValue(static_cast<AvatarType>(WorkingSelectedAvatarType()));
    doneReactive_ = true;
    // Kept alive to the end of this tap: it is the row group's own subscription that runs.
    const std::unique_ptr<rx::CompositeDisposable> dropped = std::move(rowGroup_);
    if (dropped) dropped->Dispose();
    NuvelaExtensions::DoAipResponse<DressIndexResponse>(
        Dressup::NetworkUtil::Request3dParams(costume->ID()),
        [self, pick](const DressIndexResponse& answer) {
            DressUpScene* scene = Current(self, pick);
            Dressup::Dressup* outfit = scene != nullptr ? scene->_coordinate.Get() : nullptr;
            if (outfit == nullptr || !scene->_selectedCharacter) return;
            // Clears again just before wearing, so no piece put on up to now stays with the set.
            if (scene->WorkingSelectedAvatarType() == static_cast<std::int32_t>(AvatarType::Set))
                outfit->ClearCoordinate();
            // Set again on each answer, since a clear may have left the outfit without its model
            // name, which OnClickDone requires.
            outfit->ModelName = scene->_selectedCharacter->ModelName();
            Dressup::NetworkUtil::Wear(*outfit, answer);
            outfit->Reload().Forget([](std::exception_ptr error) { LogFailure("the model was not built", error); });
        })
        .Subscribe([self](const DressIndexResponse&) {
            // Not bound to the pick: the tap took away the rows' subscriptions, so the lineup is
            // rebuilt for whichever character is shown now.
            if (auto* scene = self.Get()) scene->CreateLineup();
        })
        .AddTo(*this);
}

void DressUpScene::OnClickDone() {
    // Ignored until a costume has been tapped since the last restore. Storing does not reset the
    // flag, so Done can be used again.
    if (!doneReactive_ || !_selectedCharacter) return;
    Dressup::Dressup* outfit = _coordinate.Get();
    if (outfit == nullptr) return;
    // LoadCharacterAsync chooses the first staged type by this flag, so it is set before the
    // outfit is stored.
    outfit->IsSetType = WorkingSelectedAvatarType() == static_cast<std::int32_t>(AvatarType::Set);
    // A clear rule may have emptied the outfit of a tap whose answer never came: storing it would
    // replace the character's good outfit with one no restore can build.
    if (!outfit->ModelName) {
        engine::Debug::LogWarning("DressUpScene: the outfit has no model name; nothing is stored");
    } else {
        Dressup::PersistUtil::SaveCoordinate(_selectedCharacter->ID(), *outfit);
    }
    PlayOk();
}

}  // namespace Selvora::Scripts::Scene
