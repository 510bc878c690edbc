#pragma once

#include <memory>

#include "game/club/characters/StillVoiceRelease.h"
#include "game/data/utility/AssetManager.h"
#include "game/kit/faces/ResultRow.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// Plays a character voice at the sound-effect volume (0 while effects are off).
void PlayCharacterVoice(const Utility::AssetManager::Clip& clip);
// The release condition of a story still or voice: the chapter of its level ("" without one).
void OpenReleaseCondition(const VxModule::Database::StillVoiceSetting& setting, bool logClose);

// A still of the page's still tab: locked until released (story stills), open for the others,
// which the tab lists only once released. An open still shows its picture, plays its voice when
// it has one, and a tap on the picture enlarges it.
class CharacterStillRow : public engine::Component {
public:
    struct Widgets {
        engine::GameObject* ObjStill = nullptr;
        ui::RawImage* ImgStill = nullptr;
        ui::Button* BtnSound = nullptr;
        ui::Button* StillButton = nullptr;
        engine::GameObject* ObjLock = nullptr;
        ui::Button* BtnReleaseConditions = nullptr;
    };

    rx::ReactiveProperty<std::shared_ptr<const StillCharacterData>> StillVoiceSettingProperty{nullptr};

    void SetWidgets(const Widgets& widgets);
    void SetStill(const StillCharacterData& data);

protected:
    void Start() override;
    void OnDestroy() override { StillVoiceSettingProperty.Dispose(); }

private:
    void Open(const StillCharacterData& data);
    void GetVoice(const StillCharacterData& data);
    void SetSEnlargeView();

    engine::Handle<engine::GameObject> _objStill;
    engine::Handle<ui::RawImage> _imgStill;
    engine::Handle<ui::Button> _btnSound;
    engine::Handle<ui::Button> _stillButton;
    engine::Handle<engine::GameObject> _objLock;
    engine::Handle<ui::Button> _btnReleaseConditions;
    Utility::AssetManager::Clip _voiceClip;
    Utility::AssetManager::Picture _texture;
};

// A voice of the page's voice tab: its caption (cut past 20 characters), locked until released
// (story voices), playable once open.
class CharacterVoiceRow : public engine::Component {
public:
    struct Widgets {
        engine::GameObject* ObjVoice = nullptr;
        ui::RichText* TxtTitle = nullptr;
        ui::Button* BtnSound = nullptr;
        engine::GameObject* ObjLock = nullptr;
        ui::Button* BtnReleaseConditions = nullptr;
    };

    rx::ReactiveProperty<std::shared_ptr<const StillCharacterData>> StillVoiceSettingProperty{nullptr};

    void SetWidgets(const Widgets& widgets);

protected:
    void Start() override;
    void OnDestroy() override { StillVoiceSettingProperty.Dispose(); }

private:
    void Show(const StillCharacterData& data);

    engine::Handle<engine::GameObject> _objVoice;
    engine::Handle<ui::RichText> _txtTitle;
    engine::Handle<ui::Button> _btnSound;
    engine::Handle<engine::GameObject> _objLock;
    engine::Handle<ui::Button> _btnReleaseConditions;
    Utility::AssetManager::Clip _voiceClip;
};

// The still of a setting, for the gacha's prize detail: a won still (StillRow) or a still of a
// won paid episode (EpisodeStillRow). The character is the setting's.
class StillRow : public engine::Component,
                 public IResultRow<VxModule::Database::Held<VxModule::Database::StillVoiceSetting>> {
public:
    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::StillVoiceSetting>> StillVoiceProperty{nullptr};

    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::StillVoiceSetting>>& ResultRowProperty() override {
        return StillVoiceProperty;
    }
    void SetWidgets(ui::RawImage* image) { _imgStill = image; }

protected:
    void Start() override;
    void OnDestroy() override { StillVoiceProperty.Dispose(); }

private:
    engine::Handle<ui::RawImage> _imgStill;
};

class EpisodeStillRow : public StillRow {};

}  // namespace Selvora::Scripts::Ui
