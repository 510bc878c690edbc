#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/data/master/staff/TapPoint.h"
#include "game/minigames/tap/ActorFactoryModule.h"
#include "game/minigames/tap/MoveAreaModule.h"
#include "game/minigames/tap/PointModule.h"
#include "game/minigames/tap/SdSpawnerModule.h"
#include "game/minigames/tap/SelectedReportModule.h"
#include "game/minigames/tap/SelectedReporter.h"
#include "game/minigames/tap/SpiritEffectAnimation.h"
#include "game/minigames/tap/SpritTextEffectAnimation.h"
#include "game/minigames/tap/WalkAction.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/rx/subjects/Subject.h"
#include "platform/ui/events/IPointerEnterHandler.h"

namespace Selvora::Scripts::TapGame {

// A walker: it walks from random point to random point of the centre area until one tap or one
// pointer entry scores it; it then shows its points, stands a second (still counted on screen),
// leaves and is gone 0.01 s after its exit walk.
class SdActor : public engine::Component, public ui::IPointerEnterHandler {
public:
    enum class WalkStyleEnum : std::int32_t { Beginning = 0, Awaked = 1, Normal = 2, Exit = 3, InSide = 4, OutSide = 5 };

    static constexpr std::int32_t MaxPoint = 1;
    static constexpr std::int32_t NormalWalkInverseLerp = 2000;
    static constexpr std::int32_t InWalkInverseLerp = 6000;
    static constexpr std::int32_t OutWalkInverseLerp = 12000;
    static constexpr std::int32_t FeverInWalkInverseLerp = 50000;
    static constexpr std::int32_t FeverOutWalkInverseLerp = 25000;
    static constexpr double DestroyAnimationWaitTime = 1.0;
    static constexpr double RemoveAfterExitSeconds = 0.01;
    static constexpr const char* EnemiesAtlas = "Sprites/TapGameEnemies";

    struct Widgets {
        SpiritEffectAnimation* SpiritEffectAnime = nullptr;
        SpritTextEffectAnimation* SpiritTxtEffectAnime = nullptr;
        SelectedReporter* Reporter = nullptr;
        engine::SpriteRenderer* PinRenderer = nullptr;
        engine::SpriteRenderer* CharacterRenderer = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    void Initialize(bool isAlready);
    void InitializeModule();
    void Walk(WalkStyleEnum style);
    virtual std::pair<engine::Vector3, engine::Vector3> RandomPosition(WalkStyleEnum style);
    virtual void ChangeRandomCharacter();
    // A random row's points of the player's charm level; 0 when the level has none.
    virtual std::int32_t Points();
    void Destroy();
    void SpawnEffect();
    void OnPointerEnter(ui::PointerEventData& eventData) override;

    bool IsPointMax() const { return _point.Value() >= MaxPoint; }
    bool IsDestroyed() const { return IsDestroyed_; }
    std::int32_t Point() const { return _point.Value(); }
    std::int32_t CharmLevel() const { return _charmLevel; }

    rx::ReactiveProperty<std::int32_t> ZSortOrder{0};
    // The leave event: once, then completion, when the scored walker starts to leave.
    rx::Subject<rx::Unit> OnDestroyEvent;

private:
    void Score();
    std::int32_t WalkConstant(WalkStyleEnum style) const;

    engine::Handle<SpiritEffectAnimation> _spiritEffectAnime;
    engine::Handle<SpritTextEffectAnimation> _spiritTxtEffectAnime;
    engine::Handle<SelectedReporter> _selectedReporter;
    engine::Handle<engine::SpriteRenderer> _pinRenderer;
    engine::Handle<engine::SpriteRenderer> _characterRenderer;
    rx::ReactiveProperty<std::int32_t> _point{0};
    engine::Handle<WalkAction> _walkAction;
    engine::Handle<ActorFactoryModule> _factory;
    engine::Handle<SelectedReportModule> _selectedReportModule;
    engine::Handle<PointModule> _pointModule;
    engine::Handle<SdSpawnerModule> _spawner;
    engine::Handle<MoveAreaModule> _moveArea;
    bool IsDestroyed_ = false;
    std::int32_t _charmLevel = 1;
    std::vector<VxModule::Database::TapPoint> _pointList;
};

}  // namespace Selvora::Scripts::TapGame
