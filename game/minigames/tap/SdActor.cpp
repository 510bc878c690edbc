/*
 * Runs a walker from its first step to its removal. Initialize fetches the scene's modules, picks
 * the point rows, subscribes to events and only then starts the first walk; from there the
 * completion of one walk starts the next. A tap or a pointer entry raises _point, and reaching
 * MaxPoint runs Score, which shows the points, calls Destroy and reports the points. Destroy sets
 * IsDestroyed_, which the handlers read to stop scoring and to turn the next completed walk into
 * removal. SetWidgets has to come before Initialize, because the reporter gets its module there.
 */
#include "game/minigames/tap/SdActor.h"

#include <cstdio>
#include <string>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/master/MasterData.h"
#include "game/minigames/tap/ActorFactoryModule.h"
#include "game/minigames/tap/MoveAreaModule.h"
#include "game/minigames/tap/PointModule.h"
#include "game/minigames/tap/SdSpawnerModule.h"
#include "game/minigames/tap/SelectedReportModule.h"
#include "game/minigames/tap/SelectedReporter.h"
#include "game/minigames/tap/SpiritEffectAnimation.h"
#include "game/minigames/tap/SpritTextEffectAnimation.h"
#include "game/minigames/tap/TapGameManager.h"
#include "game/minigames/tap/TapGameModules.h"
#include "game/minigames/tap/WalkAction.h"
#include "platform/engine/device/Random.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/resources/Resources.h"
#include "platform/rx/observables/Timer.h"
#include "platform/rx/operators/Where.h"
#include "platform/tween/MoveTweens.h"

namespace Selvora::Scripts::TapGame {

namespace {

using Utility::NuvelaData;

// Pads to two digits without cutting longer numbers: 7 gives "07", 12 gives "12" and 123 gives
// "123".
std::string TwoDigits(std::int32_t n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

}  // namespace

void SdActor::SetWidgets(const Widgets& widgets) {
    _spiritEffectAnime = widgets.SpiritEffectAnime;
    _spiritTxtEffectAnime = widgets.SpiritTxtEffectAnime;
    _selectedReporter = widgets.Reporter;
    _pinRenderer = widgets.PinRenderer;
    _characterRenderer = widgets.CharacterRenderer;
}

void SdActor::InitializeModule() {
    auto* modules = Dravo::Di::DiExtends::GetManager<TapGameManager>(*this).TapGameModules();
    // The module handles stay empty in this case. Their users test for null, so the walker is
    // still set up, but its walks have no area to draw targets from.
    if (modules == nullptr) {
        engine::Debug::LogError("SdActor: the scene has no tapping-game modules");
        return;
    }
    _factory = modules->ActorFactoryModule();
    _selectedReportModule = modules->SelectedReportModule();
    _pointModule = modules->PointModule();
    _spawner = modules->SdSpawnerModule();
    _moveArea = modules->MoveAreaModule();
    // The reporter publishes nothing until it has this module, and a tap on this walker comes back
    // to it only through that module's OnTapEvent.
    if (auto* reporter = _selectedReporter.Get()) reporter->SetSelectedReportModule(_selectedReportModule.Get());
}

void SdActor::Initialize(bool isAlready) {
    (void)isAlready;  // restored and new walkers are set up alike
    _walkAction = gameObject().GetComponent<WalkAction>();
    // Has to run before the subscriptions below, which are skipped for a module whose handle is
    // still empty.
    InitializeModule();

    _pointList.clear();
    // Level 1 stands when the user data is absent or has no level row; otherwise the first row
    // decides.
    _charmLevel = 1;
    const auto levels = NuvelaData::UserDataManager().UserLevelData();
    if (levels && levels->UserLevels() && !levels->UserLevels()->empty())
        _charmLevel = levels->UserLevels()->front().CharmLevel();
    // With rows of levels 1, 2, 2 and 3 and a charm level of 2, the two middle rows are kept and
    // Points draws between them.
    if (const auto master = NuvelaData::MasterDataManager().Data(); master && master->TapPoints())
        for (const auto& row : *master->TapPoints())
            if (row.CharmLevel() == _charmLevel) _pointList.push_back(row);

    if (auto* reports = _selectedReportModule.Get())
        reports->OnTapEvent.AsObservable()
            .Where([this](const SelectedReportModule::TapReport& tap) {
                // The fan-out is shared by the scene's walkers, so a report counts only if it is
                // about this very object.
                return tap.first.Get() == &gameObject() && !IsPointMax();
            })
            .Subscribe([this](const SelectedReportModule::TapReport&) { _point.SetValue(_point.Value() + 1); })
            .AddTo(*this);
    // This runs inside the call that raises _point: going from 0 to 1 meets MaxPoint and scores.
    // IsDestroyed_ bars a second score if the value is notified again.
    _point.AsObservable()
        .Where([this](std::int32_t) { return !IsDestroyed_ && IsPointMax(); })
        .Subscribe([this](std::int32_t) { Score(); })
        .AddTo(*this);

    if (auto* walk = _walkAction.Get()) {
        walk->StartEvent()
            .Subscribe([this](const WalkAction::Points& points) {
                auto& moved = transform();
                engine::Vector3 scale = moved.localScale();
                // The size is taken without its sign, so the facing of the last walk does not
                // carry over. At scale 0.5, a walk from x 1 to x 4 gives -0.5, and one from 4 to 1
                // gives 0.5.
                const float size = scale.x < 0 ? -scale.x : scale.x;
                scale.x = points.first.x < points.second.x ? -size : size;
                moved.SetLocalScale(scale);
            })
            .AddTo(*this);
        walk->CompleteEvent()
            .Subscribe([this](const engine::Handle<engine::GameObject>&) {
                // A completed walk means one of two things: for a scored walker it was the exit
                // walk and removal follows; for the others it is time for another stroll.
                if (IsDestroyed_) {
                    rx::Timer(RemoveAfterExitSeconds)
                        .Subscribe([this](std::int64_t) { engine::Destroy(&gameObject()); })
                        .AddTo(*this);
                } else {
                    Walk(WalkStyleEnum::Normal);
                }
            })
            .AddTo(*this);
    }
    if (auto* factory = _factory.Get())
        factory->CanMoving.AsObservable()
            .Subscribe([this](bool moving) {
                // A scored walker is paused and resumed by Destroy alone; reacting here would set
                // it moving during its last second of standing.
                if (IsDestroyed_) return;
                if (moving) {
                    tween::Resume(gameObject());
                } else {
                    tween::Pause(gameObject());
                }
            })
            .AddTo(*this);

    ChangeRandomCharacter();
    // Started after the start and completion subscriptions: if the first completion went unheard,
    // no second walk would follow.
    Walk(WalkStyleEnum::Beginning);

    ZSortOrder.AsObservable()
        .Where([](std::int32_t z) { return z > 0; })
        .Subscribe([this](std::int32_t z) {
            // The pin lies one step below the character, and Score puts the text one above it:
            // order 4 gives pin 4, character 5 and text 6.
            if (auto* pin = _pinRenderer.Get()) pin->SetSortingOrder(z);
            if (auto* character = _characterRenderer.Get()) character->SetSortingOrder(z + 1);
        })
        .AddTo(*this);
}

void SdActor::ChangeRandomCharacter() {
    const auto* atlas = engine::Resources::Current().LoadSpriteAtlas(EnemiesAtlas);
    // One sprite or none leaves nothing to draw from: the template's sprite stays.
    if (atlas == nullptr || atlas->spriteCount() < 2) return;
    const std::int32_t n = engine::Random::Current().Range(1, atlas->spriteCount());
    auto sprite = atlas->GetSprite(TwoDigits(n));
    if (sprite == nullptr) {
        engine::Debug::LogWarning("SdActor: the atlas has no sprite " + TwoDigits(n));
        return;
    }
    if (auto* character = _characterRenderer.Get()) character->SetSprite(std::move(sprite));
}

std::int32_t SdActor::WalkConstant(WalkStyleEnum style) const {
    const auto* spawner = _spawner.Get();
    // Read anew for each walk, so a switch of fever time affects the next walk and not the one
    // under way. Without a spawner the ordinary values apply.
    const bool fever = spawner != nullptr && spawner->IsFeverTime.Value();
    switch (style) {
        case WalkStyleEnum::InSide: return fever ? FeverInWalkInverseLerp : InWalkInverseLerp;
        case WalkStyleEnum::OutSide: return fever ? FeverOutWalkInverseLerp : OutWalkInverseLerp;
        default: return NormalWalkInverseLerp;
    }
}

std::pair<engine::Vector3, engine::Vector3> SdActor::RandomPosition(WalkStyleEnum style) {
    using Direction = MoveAreaModule::Direction;
    const auto* areas = _moveArea.Get();
    const engine::Vector3 here = transform().position();
    auto area = [areas, here](Direction direction) {
        // Without areas the drawn point falls back to the walker's own position, so it walks on
        // the spot.
        return areas != nullptr ? areas->AreaRandomPosition(direction) : here;
    };
    auto side = [] { return engine::Random::Current().Range(0, 2) == 0 ? Direction::Left : Direction::Right; };
    switch (style) {
        case WalkStyleEnum::Beginning: {
            const engine::Vector3 start = area(Direction::Center);
            return {start, area(Direction::Center)};
        }
        case WalkStyleEnum::Normal: return {here, area(Direction::Center)};
        case WalkStyleEnum::InSide: {
            const engine::Vector3 start = area(side());
            return {start, area(Direction::Center)};
        }
        case WalkStyleEnum::OutSide: return {here, area(side())};
        // Awaked and Exit end up here. The exit walk therefore leads from the walker's place to
        // the same place, and what matters is its completion event, which brings the removal.
        default: return {here, here};
    }
}

void SdActor::Walk(WalkStyleEnum style) {
    auto* walk = _walkAction.Get();
    if (walk == nullptr) return;
    const auto [start, target] = RandomPosition(style);
    walk->Walk(gameObject(), start, target, WalkConstant(style),
               style == WalkStyleEnum::Beginning || style == WalkStyleEnum::Awaked);
}

std::int32_t SdActor::Points() {
    // An empty list has no valid index, so it must be caught before the draw. The walker is still
    // scored, with 0 points.
    if (_pointList.empty()) {
        engine::Debug::LogWarning("SdActor: no tap points for charm level " + std::to_string(_charmLevel) +
                                  "; the walker scores 0");
        return 0;
    }
    // The upper bound is exclusive: three rows give an index from 0 to 2.
    const auto index = engine::Random::Current().Range(0, static_cast<std::int32_t>(_pointList.size()));
    return _pointList[static_cast<std::size_t>(index)].Point();
}

void SdActor::Score() {
    // Drawn once and kept, because another call could pick a different row and the number shown
    // would differ from the number credited.
    const std::int32_t point = Points();
    if (auto* text = _spiritTxtEffectAnime.Get()) text->Play(point, ZSortOrder.Value() + 2);
    // Comes before the report, so IsDestroyed_ is already set when listeners hear the points.
    Destroy();
    if (auto* points = _pointModule.Get()) points->AddCharacterPointEventer().OnNext(point);
}

void SdActor::Destroy() {
    // A second call would start another timer, and with it a second leave event and exit walk.
    if (IsDestroyed_) return;
    IsDestroyed_ = true;
    SpawnEffect();
    // Stops the walk in progress, so the walker stands still where it was scored until the timer
    // fires.
    tween::Pause(gameObject());
    rx::Timer(DestroyAnimationWaitTime)
        .Subscribe([this](std::int64_t) {
            auto* factory = _factory.Get();
            if (factory == nullptr || !factory->CanMoving.Value()) return;
            // Listeners learn of the leaving before the exit walk begins, while the object still
            // exists; it is destroyed only after that walk completes.
            OnDestroyEvent.OnNext(rx::Unit{});
            OnDestroyEvent.OnCompleted();
            tween::Resume(gameObject());
            Walk(WalkStyleEnum::Exit);
        })
        .AddTo(*this);
}

void SdActor::SpawnEffect() {
    Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(*this).SePlayer().Play(
        Dravo::Audio::SourceType::SeEnum::TapPunch, 0);
    if (auto* effect = _spiritEffectAnime.Get()) {
        auto* factory = _factory.Get();
        // The effect is parented to the factory's target and not to the walker, whose removal
        // would otherwise take the effect with it.
        effect->Play(transform().position(), factory != nullptr ? factory->EffectTarget() : nullptr);
    }
}

void SdActor::OnPointerEnter(ui::PointerEventData& eventData) {
    (void)eventData;
    // With MaxPoint at 1, the first entry or tap uses up the walker and later entries change
    // nothing.
    if (IsDestroyed_ || IsPointMax()) return;
    // The subscriber set up in Initialize runs within this call, so Score and Destroy are already
    // done when the next line tests the maximum.
    _point.SetValueAndForceNotify(_point.Value() + 1);
    if (IsPointMax())
        if (auto* collider = gameObject().GetComponent<engine::BoxCollider2D>()) collider->SetIsTrigger(false);
}

}  // namespace Selvora::Scripts::TapGame
