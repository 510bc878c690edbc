#pragma once

#include <memory>
#include <string>

#include "game/server/response/LoginResponse.h"
#include "game/server/response/TakeOverResponse.h"
#include "game/server/response/UserAllResponse.h"
#include "platform/anim/Animator.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine

namespace Selvora::Scripts::Scene {

// The title's controller: the title animation (skippable), the favourite character's title
// voice, the version line, consent to the terms once, then either the tutorial for a device
// without an account or the login, the records download and the move home (or back into an
// unfinished tutorial). From here an account can also be taken over from another device, after
// which the game restarts at the boot scene.
class TitleScene : public engine::Component {
public:
    static constexpr float FadeOutEndTime = 0.9f;
    static constexpr double AnimationThrottleSeconds = 0.01;
    static constexpr const char* FadeOutState = "Base Layer.Black_FadeOut";
    static constexpr const char* SkipTrigger = "Skip";

    struct Widgets {
        anim::Animator* AnimeAttention = nullptr;
        ui::Button* BtnSkipAttention = nullptr;
        ui::RichText* TxtVersionID = nullptr;
        ui::Button* BtnStart = nullptr;
        ui::Button* BtnChangeModel = nullptr;
        ui::Button* BtnContactUs = nullptr;
        engine::Transform* MenuCanvas = nullptr;
        const engine::Template* TakeoverInputPanel = nullptr;
        const engine::Template* TermsPanelTemplate = nullptr;
    };
    // Set by the scene content.
    void SetWidgets(const Widgets& widgets);

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowTitleUi();
    rx::Observable<rx::Unit> ApprovalContentsTermsAsObservables();
    rx::Observable<VxModule::Network::LoginResponse> LoginAsObservable();
    rx::Observable<VxModule::Network::Response::UserAllResponse> DownloadAsObservable();
    rx::Observable<VxModule::Network::Response::TakeOverResponse> TakeoverAsObservable(const std::string& code,
                                                                                        const std::string& pass);
    void MoveToHomeScene(const VxModule::Network::LoginResponse& loginResponse);
    void MoveToTutorialScene();
    void MoveToInitializeScene();

    void WaitForTitleAnimation();
    void LoadTitleVoice();
    void ShowVersion();
    void OnStart();
    void OnChangeModel();

    engine::Handle<anim::Animator> _animeAttention;
    engine::Handle<ui::Button> _btnSkipAttention;
    engine::Handle<ui::RichText> _txtVersionID;
    engine::Handle<ui::Button> _btnStart;
    engine::Handle<ui::Button> _btnChangeModel;
    engine::Handle<ui::Button> _btnContactUs;
    engine::Handle<engine::Transform> _menuCanvas;
    const engine::Template* _takeoverInputPanel = nullptr;
    const engine::Template* _termsPanelTemplate = nullptr;
    std::string _uid;
    std::shared_ptr<const engine::AudioClip> _voiceClip;
};

}  // namespace Selvora::Scripts::Scene
