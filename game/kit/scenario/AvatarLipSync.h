#pragma once

#include "platform/avatar/AvatarMeta.h"
#include "platform/avatar/BlendShapeProxy.h"
#include "platform/engine/objects/Handle.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/scenario/ui/LipSyncBase.h"

namespace Selvora::Scripts::Scenario {

// Moves the avatar's mouth while the page types out a line of its character (its meta title) or
// of "レイヤー".
class AvatarLipSync : public scenario::LipSync2D {
public:
    static constexpr const char* SelectedCharacterLabel = "レイヤー";

    // The first engine found in the scene, kept while it lives.
    scenario::PlayEngine* Engine();

protected:
    void Start() override;
    void OnStartLipSync() override;
    void OnStopLipSync() override;
    task::Task<void> CoUpdateLipSync(task::CancellationToken token) override;

private:
    void SetMouth(float a, float i, float u, float e, float o);
    void OnCheckText(scenario::LipSyncBase& lipSync);

    engine::Handle<scenario::PlayEngine> engine_;
    engine::Handle<avatar::AvatarMeta> meta_;
    engine::Handle<avatar::BlendShapeProxy> proxy_;
    engine::Connection check_;
};

}  // namespace Selvora::Scripts::Scenario
