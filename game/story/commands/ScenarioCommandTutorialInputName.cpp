/*
 * Clears the screen by loading the empty scene, then asks for the player's name and stores it. Run
 * returns at once and the extra wait command holds the scenario; the dialog opens when the load
 * completes, and its OK handler saves the name before ending the wait. The engine is reached
 * through a handle in these callbacks, since they run later.
 */
#include "game/story/commands/ScenarioCommandTutorialInputName.h"

#include <memory>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/dialog/Dialog.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/data/shared/PrefKey.h"
#include "game/kit/scenes/SceneInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/scenes/AsyncOperation.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/scenario/LanguageManager.h"
#include "platform/scenario/PlayEngine.h"

namespace Selvora::Scripts::Scenario {

namespace {
using Se = Dravo::Audio::SourceType::SeEnum;

// Sets up the texts, then opens the dialog; the screen arrives asynchronously, so the OK handler
// can be attached only inside the first subscription.
void OpenDialog(engine::Handle<scenario::PlayEngine> target) {
    auto& language = scenario::LanguageManager::Current();
    auto input = Common::Ui::Dialog::Dialog::Input();
    input->Title.SetValue(language.LocalizeText("HerosName"));
    input->Message.SetValue(language.LocalizeText("Message_Name_Input_Caution"));
    // The forced notification publishes the text even when it equals the value already held, which
    // a plain SetValue would skip.
    input->OkButtonText.SetValueAndForceNotify(language.LocalizeText("Decision"));
    input->NoButtonText.SetValueAndForceNotify(language.LocalizeText("Cancel"));
    input->OpenAsObservable()
        .Subscribe([target](const engine::Handle<Dravo::URP::DIalog::IInput>& screen) {
            auto* frame = screen.Get();
            if (frame == nullptr) return;
            // Published on a valid OK, before the dialog closes itself.
            frame->SuccessAsObservable()
                .Subscribe([target](const Dravo::URP::DIalog::IInput::Dictionary& entered) {
                    Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(nullptr).SePlayer().Play(Se::Ok, 0);
                    // If the dialog's result has no "InputField" entry, an empty name is stored
                    // and the scenario still goes on.
                    const auto field = entered.find("InputField");
                    engine::PlayerPrefs::SetString(Settings::PrefKey::TutorialName,
                                                   field != entered.end() ? field->second : std::string());
                    // Comes after the name is stored, because rows that follow the wait may read
                    // it.
                    if (scenario::PlayEngine* running = target.Get()) running->SetCustomInputTrigger();
                })
                .AddTo(frame->Disposables());
        })
        .Detach();
}
}  // namespace

std::vector<std::string> ScenarioCommandTutorialInputName::ExtraCommandIds(const Command* next) const {
    (void)next;
    return {std::string(scenario::CommandId::WaitCustom)};
}

void ScenarioCommandTutorialInputName::Run(scenario::PlayEngine& engine) {
    const engine::Handle<scenario::PlayEngine> target(&engine);
    // Single mode replaces the loaded scenes, so the dialog is left to the completion callback
    // instead of being opened while the change is under way.
    auto load = engine::Engine::Current().Scenes().LoadSceneAsync(
        SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes__Empty), engine::LoadSceneMode::Single);
    // Without the empty scene (the scene manager has logged it) the name is still asked for, so
    // the scenario is not left waiting with nothing on screen.
    if (!load) {
        OpenDialog(target);
        return;
    }
    load->OnCompleted([target] { OpenDialog(target); });
}

}  // namespace Selvora::Scripts::Scenario
