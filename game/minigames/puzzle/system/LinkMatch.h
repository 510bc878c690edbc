#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "game/minigames/puzzle/actors/EnemyList.h"
#include "game/minigames/puzzle/board/IUiLogic.h"
#include "game/minigames/puzzle/board/PieceSwap.h"
#include "game/minigames/puzzle/system/GameSystemBase.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/lang/Object.h"
#include "platform/ui/graphics/Image.h"

namespace Puzzle::Scripts {

class Drawer;
class GameSequence;
class PuzzleSequence;
namespace Rule {
class RuleBase;
}

// The link-match battle, scene Puzzle: chains of three or more neighbouring blocks of one kind damage
// the enemy; enemies come one after another, a level higher each, and swap blocks into obstructions
// on a timer; when the time runs out (or the player leaves), the enemies beaten are reported once and
// the game moves to the puzzle result.
//
// Arrival: stage set-up -> wiring -> (1 s after the wait flag settles on false) GameStart.
// Report: one per battle. From the first Exit the clock, the input and the swaps stay stopped; an
// Exit while a report is in flight or after one was answered is ignored; only a report that ended
// without an answer may be sent again.
class LinkMatch : public GameSystemBase {
public:
    static constexpr std::int32_t BlockChainCount = 3;
    static constexpr float LinkDistance = 85;
    static constexpr engine::Vector2 PopUpPoint{-7.4f, 234.7f};

    engine::Handle<Drawer> _drawer;
    engine::Handle<PuzzleSequence> _puzzleSequence;
    engine::Handle<GameSequence> _gameSequence;
    engine::Handle<Rule::RuleBase> _gameRuleBase;
    std::int32_t _obstructionBlockTemplateIndex = 4;
    std::shared_ptr<const Scriptable::EnemyList> _enemyList;
    engine::Handle<ui::Image> _imgStaff;
    std::shared_ptr<IUiLogic> UiLogic;
    std::shared_ptr<PieceSwap> _pieceSwap;
    std::int32_t _defeatCount = 0;
    std::int32_t _firstEnemyLevel = 0;
    bool _isCountDowned = false;
    std::array<std::shared_ptr<const engine::AudioClip>, 5> _countDownAudioClips;

    std::shared_ptr<ITileUi> TileUi() const override { return tileUi_; }
    void SetTileUi(std::shared_ptr<ITileUi> tileUi) override { tileUi_ = std::move(tileUi); }
    std::shared_ptr<ITileLogic> TileLogic() const override { return tileLogic_; }
    void SetTileLogic(std::shared_ptr<ITileLogic> tileLogic) override { tileLogic_ = std::move(tileLogic); }

    // False when the stored staff member is missing: the battle then moves back to the selection.
    bool CreateStageArgument();
    void SetLogic();
    rx::Observable<rx::Unit> SetGameRule();
    void SetAttackLogic();
    void UpdateTouchBoard();
    std::int32_t NextBlockNumber() override;
    engine::GameObject* NextEnemyInstantiate() override;
    rx::Observable<bool> MoveNextStageAsObservable() override;
    void GameUpdate() override;
    void CountDown();
    rx::Observable<rx::Unit> soundPlayObservable(std::shared_ptr<const engine::AudioClip> clip, double delay);
    rx::Observable<rx::Unit> RetryAsObservable();
    rx::Observable<rx::Unit> ExitAsObservable();

    enum class Report { None, InFlight, Failed, Answered };
    Report ReportState() const { return report_; }
    bool IsExiting() const { return exiting_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Arrival(const lang::Object& argument);
    void ReleaseChain();
    void PlayVoice(const std::shared_ptr<const engine::AudioClip>& clip, float volume) const;

    std::shared_ptr<ITileUi> tileUi_;
    std::shared_ptr<ITileLogic> tileLogic_;
    bool wired_ = false;
    bool exiting_ = false;
    Report report_ = Report::None;
    rx::CompositeDisposable obstructionTimers_;
};

}  // namespace Puzzle::Scripts
