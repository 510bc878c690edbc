#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/presentation/sound/config/AudioConfig.h"
#include "platform/anim/Animator.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/disposables/Disposable.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Toggle.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine

namespace Selvora::Scripts::Scenario {
class ScenarioComponent;
}

namespace Selvora::Scripts::Scene {

// The settings menu: the player's name, the music and effect switches (which also set the
// scenario engine's volumes), the story song, the terms, the take-over password and code, the
// help, home and social pages, the support mail, the copy of the user uid and the way back to the
// title. Everything is wired when the scene comes up; nothing runs per frame.
class MenuScene : public engine::Component {
public:
    static constexpr int NameButtonMaxLength = 8;
    static constexpr int NameSendMaxLength = 12;
    static constexpr float OnVolume = 0.5f;
    static constexpr float FadeSpeedRate = 0.9f;
    static constexpr const char* IsOnFlag = "IsOn";
    static constexpr const char* SongFileName = "Story.wav";

    // The typed unit when it may stand in a name or password, else the null character.
    static char16_t ValidateInput(const std::string& text, std::int32_t index, char16_t addedChar);
    // Makes ValidateInput the field's filter, after the one it has, so that its answer decides.
    static void InstallValidateInput(ui::InputField& field);

    struct Widgets {
        ui::Toggle* BgmToggle = nullptr;
        ui::Toggle* SeToggle = nullptr;
        ui::RichText* TxtUserUid = nullptr;
        ui::InputField* InputName = nullptr;
        ui::Button* BtnNameChange = nullptr;
        ui::Button* BtnSong = nullptr;
        ui::Button* BtnItems = nullptr;
        ui::Button* BtnTerms = nullptr;
        ui::Button* BtnHelp = nullptr;
        ui::Button* BtnDeveloper = nullptr;
        ui::Button* BtnBackup = nullptr;
        ui::Button* BtnContactUs = nullptr;
        ui::Button* BtnTitle = nullptr;
        ui::Button* BtnCopyId = nullptr;
        ui::Button* BtnHomePage = nullptr;
        ui::Button* BtnSocial = nullptr;
        const engine::Template* TakeoverPanel = nullptr;
        const engine::Template* TakeoverCompPanel = nullptr;
        const engine::Template* TermsListPanel = nullptr;
        engine::Transform* MenuCanvas = nullptr;
    };
    // Set by the scene content.
    void SetWidgets(const Widgets& widgets);

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void WireName();
    void WireSound();
    void OnSong();
    void OnTerms();
    void OnBackup();
    void WriteBgmVolume(bool on);
    void WriteSeVolumes(bool on);

    engine::Handle<ui::Toggle> _bgmToggle;
    engine::Handle<ui::Toggle> _seToggle;
    engine::Handle<ui::RichText> _txtUserUid;
    engine::Handle<ui::InputField> _inputName;
    engine::Handle<ui::Button> _btnNameChange;
    engine::Handle<ui::Button> _btnSong;
    engine::Handle<ui::Button> _btnItems;
    engine::Handle<ui::Button> _btnTerms;
    engine::Handle<ui::Button> _btnHelp;
    engine::Handle<ui::Button> _btnDeveloper;
    engine::Handle<ui::Button> _btnBackup;
    engine::Handle<ui::Button> _btnContactUs;
    engine::Handle<ui::Button> _btnTitle;
    engine::Handle<ui::Button> _btnCopyId;
    engine::Handle<ui::Button> _btnHomePage;
    engine::Handle<ui::Button> _btnSocial;
    const engine::Template* _takeoverPanel = nullptr;
    const engine::Template* _takeoverCompPanel = nullptr;
    const engine::Template* _termsListPanel = nullptr;
    engine::Handle<engine::Transform> _menuCanvas;

    std::shared_ptr<const engine::AudioClip> _songAudioClip;
    engine::Handle<anim::Animator> bgmAnimator_;
    engine::Handle<anim::Animator> seAnimator_;
    // Process-long: the scenario manager's component, once its hook has run; null before.
    Scenario::ScenarioComponent* scenario_ = nullptr;
    std::shared_ptr<Dravo::Audio::Config::AudioConfig> bgmConfig_;
    std::shared_ptr<Dravo::Audio::Config::AudioConfig> seConfig_;
    rx::Disposable songLoad_;
};

}  // namespace Selvora::Scripts::Scene
