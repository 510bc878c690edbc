#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/timers/Timer.h"
#include "game/minigames/puzzle/actors/ActorList.h"
#include "game/minigames/puzzle/actors/Enemy.h"
#include "game/minigames/puzzle/actors/Player.h"
#include "game/minigames/puzzle/actors/StageArgument.h"
#include "game/minigames/puzzle/board/ITileLogic.h"
#include "game/minigames/puzzle/board/ITileUi.h"
#include "game/minigames/puzzle/view/UiView.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/Rx.h"

namespace Puzzle::Scripts {

class PuzzleEvent;
class Hint;

// The heart of a puzzle battle: the shared references, the set-up (Entry), the frame step (pause
// test, shake, refill, clock and its display), enemies on and off, turns, and applying attacks.
// The derived controller supplies the board objects, the enemies, new block templates and the walk.
//
// Frame step, in order: paused -> nothing; shake; refill; clock; (time mode) slider; time label.
class GameSystemBase : public engine::Component {
public:
    GameSystemBase();
    ~GameSystemBase() override;

    virtual std::shared_ptr<ITileUi> TileUi() const = 0;
    virtual void SetTileUi(std::shared_ptr<ITileUi> tileUi) = 0;
    virtual std::shared_ptr<ITileLogic> TileLogic() const = 0;
    virtual void SetTileLogic(std::shared_ptr<ITileLogic> tileLogic) = 0;
    virtual rx::Observable<rx::Unit> Entry();
    virtual engine::GameObject* NextEnemyInstantiate() = 0;
    virtual void EnemyAttack(const Attack::IDamageble& damageble);
    virtual void PlayerAttack(const Attack::IDamageble& damageble);
    virtual void PlayerRecovery(const Attack::IRecoverable& recoverable);
    virtual std::int32_t NextBlockNumber();
    virtual rx::Observable<bool> MoveNextStageAsObservable() = 0;
    virtual void GameUpdate();

    void EnemyObservableSetUp(Enemy& enemy);
    void UpdateTurnUi();
    engine::Vector3 ScreenTo2DPoint(engine::Vector3 pos) const;
    engine::GameObject* CreateEnemy();
    void DecreaseTurn();
    void IncreaseCombo();
    void ResetCombo() { CurrentCombo = 0; }
    void EnemyAttackEffect() { FShakingScreen = 3; }
    rx::Observable<rx::Unit> EnemyAppearanceAsObservable();
    void UpdateEmptyFill();
    void UpdateShakingScreen();
    bool IsPaused() const;
    bool IsTimeMode() const { return StageArgument && StageArgument->UseTimeLimit; }
    Player* CurrentPlayer() const;
    const Dravo::Utilities::StopWatch::Timer& LimitTimer() const { return _limitTimer; }

    // The damage label's template.
    static constexpr const char* DamageLabelPath = "Puzzle/DamageLabel";

    std::unique_ptr<Hint> _hint;
    Dravo::Utilities::StopWatch::Timer _limitTimer;
    Scripts::UiView UiView;
    engine::Handle<Scripts::PuzzleEvent> PuzzleEvent;
    std::shared_ptr<Scripts::StageArgument> StageArgument;
    std::shared_ptr<ActorList<Player>> PlayerList;
    rx::ReactiveProperty<engine::Handle<Enemy>> CurrentEnemy{engine::Handle<Enemy>()};
    std::int32_t CurrentCombo = 0;
    rx::ReactiveProperty<std::int32_t> CurrentWalkStep{0};
    float FShakingScreen = 0;

protected:
    void ShowLabel(float amount, engine::Vector2 at, float level);
};

// Hint markers over the blocks FindHint picks, shown after HintTime seconds without a change. The
// battle makes one but never updates it.
class Hint {
public:
    Hint(const UiView& uiView, std::shared_ptr<ITileLogic> tileLogic, float hintTime);
    virtual ~Hint();

    virtual void FindHint() {}
    void UpdateHint();

    const UiView* _uiView;
    std::shared_ptr<ITileLogic> _tileLogic;
    bool _hintDirty = true;
    float _hintDt = 0;
    std::vector<engine::Handle<Block>> _hints;
    std::vector<engine::Handle<engine::GameObject>> _hintSpr;
    float HintTime;
};

}  // namespace Puzzle::Scripts
