/*
 * Lets the player pick a character, creates the account with it and jumps to that character's
 * greeting. Control loops through a shared Step: picker, detail panel, server call, and back to
 * the picker on a close or a failed call; only success or a missing template, component or canvas
 * ends the wait. Callbacks keep the Step alive after Run returns, while handles let them notice
 * that the engine or canvas is gone. The name must already be stored under "TutorialName", since
 * it goes into the account request.
 */
#include "game/story/commands/ScenarioCommandTutorialSelectCharacter.h"

#include <functional>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "framework/presentation/ui/Ui.h"
#include "framework/presentation/scene/ScenePresenter.h"
#include "game/kit/faces/ICharacterSelecter.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/shared/PrefKey.h"
#include "game/server/apis/Api.h"
#include "game/server/apis/users/AddUserRequest.h"
#include "game/server/pipeline/DoAipResponse.h"
#include "game/server/response/UserAllResponse.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/rx/observables/EveryUpdate.h"
#include "platform/rx/operators/First.h"
#include "platform/rx/operators/Where.h"
#include "platform/scenario/PlayEngine.h"

namespace Selvora::Scripts::Scenario {

namespace {
namespace Db = VxModule::Database;
using Dravo::Di::DiExtends;
using Se = Dravo::Audio::SourceType::SeEnum;
using Settings::PrefKey;
using Utility::NuvelaData;
using Utility::NuvelaExtensions;
using Response = VxModule::Network::Response::UserAllResponse;

void PlaySe(Se se) { DiExtends::GetManager<Dravo::Audio::Sound>(nullptr).SePlayer().Play(se, 0); }

// One run of the command: the references and the engine, shared by the callbacks of its steps.
struct Step : std::enable_shared_from_this<Step> {
    // Handles, not owning pointers: a late callback finds them empty once the objects are
    // destroyed, and the Step does not prolong their lives.
    engine::Handle<scenario::PlayEngine> engine;
    engine::Handle<engine::GameObject> canvas;
    std::shared_ptr<const engine::Template> list;
    std::shared_ptr<const engine::Template> detail;
    std::string where;

    // Entry point and also the way back after a closed detail panel or a failed account call, so
    // it must work repeatedly; it makes a new picker each time.
    void OpenSelecter() {
        scenario::PlayEngine* running = engine.Get();
        engine::GameObject* parent = canvas.Get();
        // With the engine gone there is no wait to end, so this returns quietly instead of going
        // through GiveUp.
        if (running == nullptr) return;
        if (parent == nullptr || !list) {
            GiveUp(where + ": no character picker template or scenario UI canvas");
            return;
        }
        engine::GameObject& made = engine::Instantiate(*list, &parent->transform());
        auto* picker = made.GetComponent<Ui::ICharacterSelecterList>();
        if (picker == nullptr) {
            // Removes the useless object before giving up, so it does not stay on the canvas while
            // the scenario goes on.
            engine::Destroy(&made);
            GiveUp(where + ": the character picker template has no picker");
            return;
        }
        // The callback looks the picker up again through this handle, because the raw component
        // pointer would dangle if the object were destroyed.
        engine::Handle<engine::GameObject> pickerObject(&made);
        // Null selections are dropped here, so OpenDetail receives a real character. The
        // subscription is tied to the picker object and ends with it.
        picker->OnSelectCharacterAsObservable()
            .Where([](const Db::Held<Db::Character>& character) { return character != nullptr; })
            .Subscribe([self = shared_from_this(), pickerObject](const Db::Held<Db::Character>& character) {
                if (engine::GameObject* object = pickerObject.Get())
                    if (auto* chosen = object->GetComponent<Ui::ICharacterSelecterList>()) chosen->DismissSelecter();
                self->OpenDetail(character);
            })
            .AddTo(made);
    }

    void OpenDetail(const Db::Held<Db::Character>& character) {
        engine::GameObject* parent = canvas.Get();
        if (parent == nullptr || !detail) {
            GiveUp(where + ": no character detail template or scenario UI canvas");
            return;
        }
        engine::GameObject& made = engine::Instantiate(*detail, &parent->transform());
        auto* panel = made.GetComponent<Ui::ICharacterSelecterDetail>();
        if (panel == nullptr) {
            engine::Destroy(&made);
            GiveUp(where + ": the character detail template has no detail panel");
            return;
        }
        panel->ShowCharacter(character);
        // The picker was dismissed when the detail opened, so closing the detail builds a new one
        // instead of revealing the old.
        panel->OnCloseSelecterAsObservable()
            .Subscribe([self = shared_from_this()](const rx::Unit&) {
                self->OpenSelecter();
                PlaySe(Se::Cancel);
            })
            .AddTo(made);
        panel->OnEnterSelecterAsObservable()
            .Subscribe([self = shared_from_this()](const Db::Held<Db::Character>& chosen) {
                PlaySe(Se::Ok);
                self->AddUser(chosen);
            })
            .AddTo(made);
    }

    // Sends the account request; a null choice is ignored and leaves the panel as it is. Four
    // outcomes follow: "Success" goes to Created, "Error" reopens the picker after its dialog,
    // another status reopens it once no dialog is open, and completion without an answer does the
    // same.
    void AddUser(const Db::Held<Db::Character>& chosen) {
        if (!chosen) return;
        const std::string name = engine::PlayerPrefs::GetString(PrefKey::TutorialName, "");
        VxModule::Network::Apis::Users::AddUserRequest request(name, chosen->ID(), "ja");
        // Shared by the two handlers below, so completion after an answer does not open a second
        // picker on top of what that answer already started.
        auto answered = std::make_shared<bool>(false);
        auto self = shared_from_this();
        NuvelaExtensions::DoAipResponse<Response>(
            DiExtends::GetManager<VxModule::Network::Apis::Api>(nullptr).Provided().User().AddUserAsObservable(
                request),
            [self, chosen](const Response& answer) { self->Created(answer, *chosen); },
            // The error dialog has closed.
            [self](const Response&) { self->OpenSelecter(); })
            .Subscribe(
                [self, answered](const Response& answer) {
                    *answered = true;
                    // Only "Success" goes on and "Error" reopens once its dialog has closed: any
                    // other status is the error path too.
                    if (!answer.IsSuccess() && !answer.IsResultError()) self->OpenSelecterOnceNoDialog();
                },
                       [self, answered] {
                           // No answer came through (transport failure, maintenance or an
                           // unreadable answer): offer the picker once no dialog is left open.
                           if (!*answered) self->OpenSelecterOnceNoDialog();
                       })
            .Detach();
    }

    // Nothing can be picked: the scenario must not wait for ever with nothing on screen.
    void GiveUp(const std::string& why) {
        // Ends the wait without an account or a jump, so the scenario continues at the following
        // row.
        engine::Debug::LogError(why + "; the scenario goes on");
        if (scenario::PlayEngine* running = engine.Get()) running->SetCustomInputTrigger();
    }

    void OpenSelecterOnceNoDialog() {
        scenario::PlayEngine* running = engine.Get();
        if (running == nullptr) return;
        // Looks at the dialog stack once per frame and stops at the first frame where it is empty,
        // so the picker does not appear beneath an open dialog. Tied to the engine, the polling
        // ends with it.
        rx::EveryUpdate()
            .Where([](std::int64_t) {
                return DiExtends::GetManager<Dravo::URP::Ui::Ui>(nullptr).ScenePresenter().ModalStack().empty();
            })
            .First()
            .Subscribe([self = shared_from_this()](std::int64_t) { self->OpenSelecter(); })
            .AddTo(*running);
    }

    // The order matters: user data first, then the preferences derived from it, then the scenario
    // parameters, and last the jump and the end of the wait.
    void Created(const Response& answer, const Db::Character& chosen) {
        auto& users = NuvelaData::UserDataManager();
        // The new account's answer carries the whole login download, but the tutorial takes only
        // these four; the rest arrives with the login at the tutorial's end.
        NuvelaExtensions::SetUserData(users, answer.UserData());
        users.SetUserCharacterData(answer.UserCharacterData());
        users.SetUserStaffData(answer.UserStaffData());
        users.SetUserLevelData(answer.UserLevelData());
        users.SetUserItemData(answer.UserItemData());
        // Read after the user data is set, so the id, uid and token below belong to the new
        // account.
        const auto& profile = users.Data();
        engine::PlayerPrefs::SetInt(PrefKey::UrgeSelectedCharacterD, NuvelaData::UrgeCharacterId());
        engine::PlayerPrefs::SetInt(PrefKey::UserId, profile.ID());
        engine::PlayerPrefs::SetString(PrefKey::UserUid, profile.Uid().value_or(""));
        engine::PlayerPrefs::SetString(PrefKey::UserToken, profile.OneTimeToken().value_or(""));
        // Written out at once: the account already exists on the server, and losing its id and
        // token in a crash would leave the device without them.
        engine::PlayerPrefs::Save();
        // A Spell of "abc" gives the prefix followed by "abc"; a character without one gives the
        // bare prefix, which is then looked up like any other label.
        const std::string label = std::string(ScenarioCommandTutorialSelectCharacter::LabelPrefix) +
                                  chosen.Spell().value_or("");
        engine::Debug::Log(label);
        scenario::PlayEngine* running = engine.Get();
        // Checked only after saving, so the account is kept on the device even if the scenario has
        // been closed meanwhile.
        if (running == nullptr) return;
        // Both names are set before the jump, so the greeting's rows can already use them.
        running->GetParam().SetParameterString("player_name", engine::PlayerPrefs::GetString(PrefKey::TutorialName, ""));
        const auto selected = NuvelaData::SelectedCharacter();
        running->GetParam().SetParameterString("selected_character",
                                               selected ? selected->Name().value_or("") : std::string());
        // A world whose character has no greeting of its own goes straight on at the next row.
        if (running->HasLabel(label))
            running->JumpScenario(label);
        else
            engine::Debug::LogWarning("SelectCharacter: no scenario label " + label + "; the scenario goes on");
        // Reached with or without a jump; the jump is requested first, so the scenario resumes
        // from the greeting and not from the row after this one.
        running->SetCustomInputTrigger();
    }
};
}  // namespace

std::vector<std::string> ScenarioCommandTutorialSelectCharacter::ExtraCommandIds(const Command* next) const {
    (void)next;
    // This wait is what holds the scenario, since Run returns as soon as the picker is open; it
    // lasts until SetCustomInputTrigger is called.
    return {std::string(scenario::CommandId::WaitCustom)};
}

void ScenarioCommandTutorialSelectCharacter::Run(scenario::PlayEngine& engine) {
    // The Step must be owned by a shared_ptr, because shared_from_this in its methods throws
    // otherwise. After Run returns, the callbacks' copies keep it alive.
    auto step = std::make_shared<Step>();
    step->engine = &engine;
    step->canvas = canvas_;
    step->list = selecterList_;
    step->detail = selecterDetail_;
    step->where = row_.Describe("SelectCharacter");
    step->OpenSelecter();
}

}  // namespace Selvora::Scripts::Scenario
