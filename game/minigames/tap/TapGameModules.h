/*
 * Gives the tapping game one place from which its modules are reached. Scene content hands over
 * plain pointers through SetWidgets, and the container keeps them as handles without owning the
 * modules. TapGameManager finds this component, and the scene controller and treasure boxes then
 * fetch modules through the getters.
 */
#pragma once

#include "game/minigames/tap/ActorFactoryModule.h"
#include "game/minigames/tap/MoveAreaModule.h"
#include "game/minigames/tap/PointModule.h"
#include "game/minigames/tap/SdSpawnerModule.h"
#include "game/minigames/tap/SelectedReportModule.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"

namespace Selvora::Scripts::TapGame {

// The scene's five modules, set by the scene content.
class TapGameModules : public engine::Component {
public:
    // The types are qualified with `TapGame::` because each member bears its type's own name,
    // which would otherwise hide the type inside the struct.
    struct Widgets {
        TapGame::ActorFactoryModule* ActorFactoryModule = nullptr;
        TapGame::SelectedReportModule* SelectedReportModule = nullptr;
        TapGame::PointModule* PointModule = nullptr;
        TapGame::SdSpawnerModule* SdSpawnerModule = nullptr;
        TapGame::MoveAreaModule* MoveAreaModule = nullptr;
    };
    // Replaces the whole set: a field left out of `widgets` is null and clears the module held
    // before.
    void SetWidgets(const Widgets& widgets) {
        actorFactoryModule_ = widgets.ActorFactoryModule;
        selectedReportModule_ = widgets.SelectedReportModule;
        pointModule_ = widgets.PointModule;
        sdSpawnerModule_ = widgets.SdSpawnerModule;
        moveAreaModule_ = widgets.MoveAreaModule;
    }

    TapGame::ActorFactoryModule* ActorFactoryModule() const { return actorFactoryModule_.Get(); }
    TapGame::SelectedReportModule* SelectedReportModule() const { return selectedReportModule_.Get(); }
    TapGame::PointModule* PointModule() const { return pointModule_.Get(); }
    TapGame::SdSpawnerModule* SdSpawnerModule() const { return sdSpawnerModule_.Get(); }
    TapGame::MoveAreaModule* MoveAreaModule() const { return moveAreaModule_.Get(); }

private:
    engine::Handle<TapGame::ActorFactoryModule> actorFactoryModule_;
    engine::Handle<TapGame::SelectedReportModule> selectedReportModule_;
    engine::Handle<TapGame::PointModule> pointModule_;
    engine::Handle<TapGame::SdSpawnerModule> sdSpawnerModule_;
    engine::Handle<TapGame::MoveAreaModule> moveAreaModule_;
};

}  // namespace Selvora::Scripts::TapGame
