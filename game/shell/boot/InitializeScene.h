#pragma once

#include "platform/engine/objects/Component.h"

namespace Selvora::Scripts::Scene {

// The boot scene's controller. When its scene comes up it starts the usage-statistics service
// and waits for the navigation event; on each event it downloads the master data for the running
// version and, on a successful answer only, replaces the whole master set, reads the safe area
// and moves to the title. Any other end (no answer, maintenance, a refused answer) leaves the
// game on the boot scene: the dialogs have told the player, nothing retries.
class InitializeScene : public engine::Component {
protected:
    void Start() override;

private:
    void Download();
    void MoveToTitleScene();
};

}  // namespace Selvora::Scripts::Scene
