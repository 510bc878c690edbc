#pragma once

#include <vector>

#include "game/data/shared/AdCategory.h"
#include "game/kit/faces/TutorialTargets.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Scene {

// The town hub. Before the tutorial has begun its menus stay hidden and nothing polls; otherwise
// the player's town ad setting is read every 0.5 s and the video button may be tapped once the
// tutorial is finished and the next-play time has passed. The video offers the town's fixed
// reward; the reward itself arrives from the server as a present.
class AkibaScene : public engine::Component, public Scenario::ITutorialMenus {
public:
    static constexpr double AdPollSeconds = 0.5;

    struct Widgets {
        engine::Transform* MenuCanvas = nullptr;
        std::vector<engine::GameObject*> TutorialHideObjects;
        ui::Button* BtnVideo = nullptr;
        const engine::Template* ItemRewardVideoPanel = nullptr;
        // Not read: the town always plays its own category.
        Settings::AdCategory AdCategory = Settings::AdCategory::Akiba;
    };

    // Set by the scene content.
    void SetWidgets(const Widgets& widgets);

    // Shows the objects hidden before the tutorial; empty entries are skipped. The tutorial's
    // tap-target step calls it.
    void ShowMenus() override;

protected:
    void Start() override;

private:
    void SetMenusActive(bool active);
    void OpenRewardVideo();
    void PlayAd();

    engine::Handle<engine::Transform> _menuCanvas;
    std::vector<engine::Handle<engine::GameObject>> _tutorialHideObjects;
    engine::Handle<ui::Button> _btnVideo;
    const engine::Template* _itemRewardVideoPanel = nullptr;
    Settings::AdCategory _adCategory = Settings::AdCategory::Akiba;
};

}  // namespace Selvora::Scripts::Scene
