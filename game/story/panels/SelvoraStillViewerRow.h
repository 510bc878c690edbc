#pragma once

#include <memory>

#include "game/data/manager/Held.h"
#include "game/data/master/characters/StillVoiceSetting.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// One still of the viewer: the picture and the button that plays its voice at the sound-effect
// volume (0 while effects are off). A voice not loaded yet plays nothing; the attention player
// logs the missing clip.
class SelvoraStillViewerRow : public engine::Component {
public:
    engine::Handle<ui::RawImage> _imgStill;
    engine::Handle<ui::Button> _btnVoice;
    std::shared_ptr<const engine::AudioClip> _voiceClip;
    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::StillVoiceSetting>> StillVoiceSettingProperty;

protected:
    void Start() override;

private:
    void ShowSetting(const VxModule::Database::StillVoiceSetting& setting);
};

}  // namespace Selvora::Scripts::Ui
