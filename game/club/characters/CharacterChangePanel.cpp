/*
 * Runs the two character choice panels on one shared base. Start builds the rows, a tapped row
 * reports to Pick, Pick records afterCharacterID and switches the two confirm buttons, and the
 * confirm button calls the derived Change. The derived classes supply only what counts as current,
 * which rows are locked and which request is sent. Answers can arrive after a panel has been
 * destroyed, so the callbacks reach it through a handle or through ScreenAnswer, while storing the
 * result does not depend on it.
 */
#include "game/club/characters/CharacterChangePanel.h"

#include <memory>

#include "framework/core/container/DiExtends.h"
#include "game/club/characters/CharacterChangeRow.h"
#include "game/club/characters/CharacterPortrait.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/master/MasterData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/shared/PrefKey.h"
#include "game/data/utility/Nuvela.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/server/apis/Api.h"
#include "game/server/apis/users/ChangeCharacterRequest.h"
#include "game/server/apis/users/UrgeSetRequest.h"
#include "game/server/response/ChangeCharacterResponse.h"
#include "game/server/response/UserResponse.h"
#include "game/server/pipeline/DoAipResponse.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"
#include "platform/rx/disposables/Disposable.h"
#include "framework/core/extends/TransformExtends.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace Selvora::Scripts::Ui {

namespace {
namespace Db = VxModule::Database;
namespace Users = VxModule::Network::Apis::Users;
using Dravo::Di::DiExtends;
using Utility::NuvelaData;
using Utility::NuvelaExtensions;
using Utility::ScreenAnswer;
using VxModule::Network::Response::ChangeCharacterResponse;
using VxModule::Network::Response::UserResponse;

Users::User& UserApi() { return DiExtends::GetManager<VxModule::Network::Apis::Api>(nullptr).Provided().User(); }

void SetActive(const engine::Handle<ui::Button>& button, bool active) {
    if (auto* b = button.Get()) b->gameObject().SetActive(active);
}

// An empty character leaves the portrait and name as they were.
void ShowCharacter(ui::Image* portrait, ui::RichText* name, const Db::Held<Db::Character>& character) {
    if (!character) return;
    ShowPortrait(portrait, *character);
    if (name != nullptr) name->SetText(character->Name().value_or(""));
}
}  // namespace

void CharacterChoicePanel::SetWidgets(const Widgets& widgets) {
    _btnExit = widgets.BtnExit;
    _btnChange = widgets.BtnChange;
    _btnChangeEmpty = widgets.BtnChangeEmpty;
    _contentsParent = widgets.ContentsParent;
    _charaChangeRow = widgets.CharaChangeRow;
    _btnPrev = widgets.BtnPrev;
    _btnNext = widgets.BtnNext;
    _imgNowChara = widgets.ImgNowChara;
    _txtNowChara = widgets.TxtNowChara;
    _imgAfterChara = widgets.ImgAfterChara;
    _txtAfterChara = widgets.TxtAfterChara;
    _objNoSelet = widgets.ObjNoSelet;
}

void CharacterChoicePanel::Start() {
    if (auto* button = _btnExit.Get())
        button->OnClickAsObservable().Subscribe([this](const rx::Unit&) { Hide(); }).AddTo(*this);
    if (auto* button = _btnPrev.Get())
        button->OnClickAsObservable().Subscribe([](const rx::Unit&) { engine::Debug::Log("Prev"); }).AddTo(*this);
    if (auto* button = _btnNext.Get())
        button->OnClickAsObservable().Subscribe([](const rx::Unit&) { engine::Debug::Log("Next"); }).AddTo(*this);
    if (auto* button = _btnChange.Get())
        button->OnClickAsObservable()
            .Subscribe([this](const rx::Unit&) {
                // The button can be visible before a pick, and 0 stands for no character, so
                // nothing is sent for it.
                if (afterCharacterID == 0) {
                    Hide();
                    return;
                }
                Change();
            })
            .AddTo(*this);
    ShowCharacter(_imgNowChara.Get(), _txtNowChara.Get(), Current());

    auto* parent = _contentsParent.Get();
    if (parent == nullptr || _charaChangeRow == nullptr) return;
    // Clears whatever the parent already contains, so that the list holds just the rows made
    // below.
    Dravo::Utilities::Extends::TransformExtends::RemoveChildrens(*parent);
    const auto master = NuvelaData::MasterDataManager().Data();
    // The filter accepts every master character, held or not; Locks decides further down which of
    // them can be tapped.
    for (const auto& character :
         Db::HeldLookup::All(master, &Db::MasterData::Characters, [](const Db::Character&) { return true; })) {
        auto& made = engine::Instantiate(*_charaChangeRow, parent);
        ui::PlaceInGrid(*parent, made);
        auto* row = made.GetComponentInChildren<CharacterChangeRow>(true);
        // A template without the row component still leaves its instance in the grid, but it gets
        // no character and no subscription.
        if (row == nullptr) continue;
        row->CharacterProperty.SetValueAndForceNotify(character);
        if (Locks(*character)) row->IsLock.SetValue(true);
        row->OnSelectedCharacter
            .Subscribe([this](const Db::Held<Db::Character>& picked) {
                // The test skips an empty value, which a property delivers on subscription while
                // it holds no character.
                if (picked) Pick(*picked);
            })
            .AddTo(*this);
    }
}

void CharacterChoicePanel::Pick(const Db::Character& picked) {
    const auto current = Current();
    // With current id 3, picking 3 gives same = true: the confirm button hides and its inactive
    // look shows. Picking 5 swaps them back. With no current character, same is false and any pick
    // can be confirmed.
    const bool same = current && current->ID() == picked.ID();
    SetActive(_btnChange, !same);
    SetActive(_btnChangeEmpty, same);
    // Recorded even when the pick equals the current choice; in that case it is the hidden confirm
    // button that keeps it from being sent.
    afterCharacterID = picked.ID();
    ShowPortrait(_imgAfterChara.Get(), picked);
    if (auto* name = _txtAfterChara.Get()) name->SetText(picked.Name().value_or(""));
    if (auto* none = _objNoSelet.Get()) none->SetActive(false);
}

// ---- CharacterChangePanel

Db::Held<Db::Character> CharacterChangePanel::Current() const { return NuvelaData::SelectedCharacter(); }

bool CharacterChangePanel::Locks(const Db::Character& character) const {
    // A character is held when the player has a record for its id, so a missing record means
    // locked.
    return !NuvelaData::UserCharacterData(character.ID());
}

void CharacterChangePanel::Change() {
    const Users::ChangeCharacterRequest request(Utility::Nuvela::RequestBase(), afterCharacterID);
    // Stored whatever becomes of the panel; only the dialog and the hiding are the panel's.
    ScreenAnswer::Post<ChangeCharacterResponse>(
        *this, UserApi().ChangeCharaAsObservable(request),
        {.shown = [](CharacterChangePanel& panel, const ChangeCharacterResponse&) {
            // The dialog's callback may run after the panel is destroyed, so it keeps a handle and
            // looks the panel up again instead of holding the reference.
            const engine::Handle<CharacterChangePanel> self(&panel);
            ConfirmThen("ChangeChara", "Message_CharaChange", panel.gameObject(), [self] {
                if (auto* live = self.Get()) live->Hide();
            });
        }});
}

// ---- UrgeChangePanel

void UrgeChangePanel::Start() {
    // Nothing is picked yet, so the panel opens with the inactive look; the first pick of a
    // different character brings up the confirm button.
    SetActive(_btnChange, false);
    SetActive(_btnChangeEmpty, true);
    CharacterChoicePanel::Start();
}

Db::Held<Db::Character> UrgeChangePanel::Current() const { return NuvelaData::UrgeSelectedCharacter(); }

void UrgeChangePanel::Change() {
    // Copied because another row can be picked while the request is under way; the id saved on
    // success must be the one that was sent.
    const std::int32_t picked = afterCharacterID;
    const Users::UrgeSetRequest request(Utility::Nuvela::RequestBase(), picked);
    const engine::Handle<UrgeChangePanel> self(this);
    NuvelaExtensions::DoAipResponse<UserResponse>(
        UserApi().UrgeSetAsObservable(request),
        [self, picked](const UserResponse& answer) {
            // Written before the panel is looked up, so the choice is kept even if the panel has
            // gone.
            engine::PlayerPrefs::SetInt(Settings::PrefKey::UrgeSelectedCharacterD, picked);
            engine::PlayerPrefs::Save();
            // The profile (and the one-time token it carries) is merged when the dialog closes,
            // or as soon as the panel or the dialog goes without closing: never dropped.
            auto merged = std::make_shared<bool>(false);
            // The lambda owns its copy of the profile, since the answer is only a reference here.
            // It is itself copied into the disposable and the dialog callback; the shared flag
            // makes the first call merge and turns later ones into no-ops.
            const auto merge = [merged, profile = answer.UserData()] {
                if (std::exchange(*merged, true)) return;
                NuvelaExtensions::SetUserData(NuvelaData::UserDataManager(), profile);
            };
            auto* panel = self.Get();
            // With no panel there is nothing to attach a dialog to, so the profile is merged right
            // away.
            if (panel == nullptr) {
                merge();
                return;
            }
            // Registered before the dialog opens, so destroying the panel at any later point still
            // triggers the merge.
            panel->gameObject().AddDisposable(rx::Disposable::Create(merge));
            ConfirmThen("ChangeUrge", "Message_UrgChange", panel->gameObject(), [self, merge] {
                // Merging does not depend on the panel, so it comes before the lookup that may
                // find it gone.
                merge();
                if (auto* live = self.Get()) live->Hide();
            });
        })
        .Subscribe([](const UserResponse&) {}, [] {})
        .Detach();
}

}  // namespace Selvora::Scripts::Ui
