/*
 * Carries out the shared work of a battle: set-up, enemy arrival, the frame update, attacks,
 * recovery and the idle hint. Entry has to run before an enemy appears, because it subscribes the
 * wiring that each new CurrentEnemy receives. Attacks and recovery write to the actors' HP, and
 * subscribers to those values refresh the sliders and handle deaths, which leave as PuzzleEvent
 * messages. Handlers hold a Handle to the system and look it up on each call, so they do nothing
 * once it is gone.
 */
#include "game/minigames/puzzle/system/GameSystemBase.h"

#include "game/kit/text/TextFormatExtends.h"
#include "game/minigames/puzzle/board/Block.h"
#include "game/minigames/puzzle/board/BoardSize.h"
#include "game/minigames/puzzle/board/EmptyFill.h"
#include "game/minigames/puzzle/sequence/PuzzleEvent.h"
#include "game/minigames/puzzle/system/WholeNumber.h"
#include "game/minigames/puzzle/ui/GamePausePanel.h"
#include "game/minigames/puzzle/view/DamageLabel.h"
#include "platform/engine/Time.h"
#include "platform/engine/device/Random.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"

namespace Puzzle::Scripts {

namespace {

using Selvora::Scripts::Settings::TextFormatExtends;

// An unset label is skipped, so a scene may leave out parts of the display. SetSlider does the
// same.
void SetText(const engine::Handle<ui::RichText>& label, std::string text) {
    if (auto* l = label.Get()) l->SetText(std::move(text));
}

void SetSlider(const engine::Handle<ui::Slider>& slider, float value) {
    if (auto* s = slider.Get()) s->SetValue(value);
}

}  // namespace

GameSystemBase::GameSystemBase() = default;
GameSystemBase::~GameSystemBase() = default;

// Null before Entry has built the list and again when no player is left.
Player* GameSystemBase::CurrentPlayer() const { return PlayerList ? PlayerList->Actor().Value().get() : nullptr; }

// Without a pause panel the game counts as running.
bool GameSystemBase::IsPaused() const {
    const auto* panel = UiView.GamePausePanel.Get();
    return panel != nullptr && panel->IsPauseProperty.Value();
}

// The work runs on subscription, not on the call. Subscribing twice would build the player list
// again and double the handlers, so it should happen once per battle.
rx::Observable<rx::Unit> GameSystemBase::Entry() {
    engine::Handle<GameSystemBase> self(this);
    return rx::Create<rx::Unit>([self](rx::Observer<rx::Unit> observer) {
        GameSystemBase* base = self.Get();
        if (base == nullptr) {
            observer.OnCompleted();
            return rx::Disposable::Empty();
        }
        Scripts::UiView& view = base->UiView;
        // The adjusted size is written back, so later readers of the view get the same board size.
        view.TilesNum = AtLeastFour(view.TilesNum);
        SetText(view.CashLabel, "0");
        SetText(view.ScoreLabel, "0");
        if (auto* button = view.PauseButton.Get())
            button->OnClickAsObservable()
                .Subscribe([self](const rx::Unit&) {
                    if (auto* b = self.Get(); b != nullptr && b->UiView.GamePausePanel) b->UiView.GamePausePanel->Show();
                })
                .AddTo(*button);
        // The list must exist before the subscriptions below, which follow its current player.
        // Without a stage argument it is empty.
        base->PlayerList = std::make_shared<ActorList<Player>>(
            base->StageArgument ? base->StageArgument->Players : std::vector<std::shared_ptr<Player>>{});
        const auto& actor = base->PlayerList->Actor();
        // In time mode this slider shows the time left, which GameUpdate writes, so it must not
        // follow the player's HP as well.
        if (base->IsTimeMode()) {
            SetSlider(view.PlayerHpSlider, 1);
        } else {
            // Switch drops the former player's HP when the list moves on, so only the current
            // player moves the slider. With no player, Never leaves it where it was.
            actor.AsObservable()
                .Select([](const std::shared_ptr<Player>& player) {
                    return player ? player->HpPercent() : rx::Never<float>();
                })
                .Switch()
                .Subscribe([self](const float& percent) {
                    if (auto* b = self.Get()) SetSlider(b->UiView.PlayerHpSlider, percent);
                })
                .AddTo(*base);
        }
        // The current player's death, followed across players as the list moves on.
        actor.AsObservable()
            .Select([](const std::shared_ptr<Player>& player) {
                return player ? player->IsDied() : rx::Never<bool>();
            })
            .Switch()
            .Where([](const bool& died) { return died; })
            .Subscribe([self](const bool&) {
                GameSystemBase* b = self.Get();
                if (b == nullptr) return;
                // The head goes before the event is sent. Otherwise the last player's death would
                // still show a player in the list, and TurnRuleBase::GameOverEvent would not
                // report a loss.
                b->PlayerList->RemoveHead();
                if (auto* events = b->PuzzleEvent.Get()) events->PlayerDieEvent.Publish(b->PlayerList, true);
            })
            .AddTo(*base);
        base->_hint = std::make_unique<Hint>(view, base->TileLogic(), base->StageArgument ? base->StageArgument->HintTime : 5);
        // Without a stage argument the limit is 0, and the hint above waits 5 seconds.
        base->_limitTimer.SetLimitTime(base->StageArgument ? base->StageArgument->TimeLimit : 0);
        base->_limitTimer.SetFireDelegate([self] {
            GameSystemBase* b = self.Get();
            // GameUpdate runs the timer in every mode, so a time-out has to be held back here
            // outside time mode.
            if (b == nullptr || !b->IsTimeMode()) return;
            if (auto* events = b->PuzzleEvent.Get()) events->TimeOutEvent.Publish(rx::Unit{}, true);
        });
        base->CurrentEnemy.AsObservable()
            .Subscribe([self](const engine::Handle<Enemy>& enemy) {
                GameSystemBase* b = self.Get();
                // The property is also set to an empty handle when an enemy dies; there is nothing
                // to wire up then.
                if (b == nullptr || !enemy) return;
                b->EnemyObservableSetUp(*enemy);
                SetText(b->UiView.EnemyLabel, "Sec: " + WholeNumberText(enemy->ObstructionTimer()) + "\nSpawn: x" +
                                                  std::to_string(enemy->ObstructionCount()));
            })
            .AddTo(*base);
        observer.OnNext(rx::Unit{});
        observer.OnCompleted();
        return rx::Disposable::Empty();
    });
}

// Runs for each new current enemy. The turn handler launches the enemy's attack at 0, and the
// death handler clears the way for the next enemy.
void GameSystemBase::EnemyObservableSetUp(Enemy& enemy) {
    UpdateTurnUi();
    engine::Handle<GameSystemBase> self(this);
    enemy.Turn.AsObservable()
        .Where([](const std::int32_t& turn) { return turn == 0; })
        .Subscribe([self](const std::int32_t&) {
            GameSystemBase* b = self.Get();
            if (b == nullptr) return;
            // The attacker is looked up when the turn fires, so an enemy that has been cleared
            // from CurrentEnemy no longer strikes.
            Enemy* current = b->CurrentEnemy.Value().Get();
            if (current == nullptr || !current->Attack()) return;
            auto damage = current->Attack()->Damage(b->CurrentPlayer(), {});
            if (auto* events = b->PuzzleEvent.Get()) events->EnemyAttackEvent.Publish(damage, true);
            // Drawn after the event, so that a counter reset during its delivery, as EnemyAttack
            // makes, shows at once.
            b->UpdateTurnUi();
        })
        .AddTo(enemy);
    engine::Handle<Enemy> target(&enemy);
    // Bound to the system rather than the enemy, because the handler itself destroys the enemy's
    // object.
    enemy.IsDied()
        .Where([](const bool& died) { return died; })
        .Subscribe([self, target](const bool&) {
            GameSystemBase* b = self.Get();
            Enemy* dead = target.Get();
            if (b == nullptr || dead == nullptr) return;
            if (Enemy* current = b->CurrentEnemy.Value().Get()) engine::Destroy(&current->gameObject());
            // Cleared before the event, so a listener that brings on the next enemy does not have
            // it wiped out afterwards.
            b->CurrentEnemy.SetValue(engine::Handle<Enemy>());
            if (auto* events = b->PuzzleEvent.Get()) events->EnemyDieEvent.Publish(dead, true);
        })
        .AddTo(*this);
}

void GameSystemBase::UpdateTurnUi() {
    if (Enemy* enemy = CurrentEnemy.Value().Get()) SetText(UiView.TurnLabel, std::to_string(enemy->Turn.Value()));
}

// Goes from screen to world to the panel's local space. On a missing camera or panel it returns
// (0, 0, 0), which is also a valid point, so only the log shows the failure.
engine::Vector3 GameSystemBase::ScreenTo2DPoint(engine::Vector3 pos) const {
    const auto* camera = UiView.Camera.Get();
    if (camera == nullptr) {
        engine::Debug::LogError("Cameraをセットしていません");
        return {0, 0, 0};
    }
    const auto* panel = UiView.Panel.Get();
    if (panel == nullptr) {
        engine::Debug::LogError("Panelをセットしていません");
        return {0, 0, 0};
    }
    return panel->transform().InverseTransformPoint(camera->ScreenToWorldPoint(pos));
}

engine::GameObject* GameSystemBase::CreateEnemy() {
    engine::GameObject* made = NextEnemyInstantiate();
    if (made == nullptr) return nullptr;
    // The first spawn position is used; with none, the enemy stays where it was created. False
    // keeps its local placement under the new parent.
    if (!UiView.EnemySpawnPositionList.empty())
        if (auto* parent = UiView.EnemySpawnPositionList.front().Get()) made->transform().SetParent(parent, false);
    // Read after the parenting, since the local position is relative to the parent. Only z is
    // replaced.
    engine::Vector3 p = made->transform().localPosition();
    p.z = -1;
    made->transform().SetLocalPosition(p);
    return made;
}

void GameSystemBase::DecreaseTurn() {
    Enemy* enemy = CurrentEnemy.Value().Get();
    // Without an enemy the time mode's board check below is skipped too.
    if (enemy == nullptr) return;
    // A counter at 0 passes through -1 and back, so the enemy's attack is published again.
    enemy->Turn.SetValue(enemy->Turn.Value() - 1);
    // The counter is read afresh, because reaching 0 may already have run the attack and put it
    // back to Maxturn. Going from 1 to 0 and back to 3, it stays at 3.
    if (enemy->Turn.Value() <= 0) enemy->Turn.SetValue(0);
    UpdateTurnUi();
    if (IsTimeMode()) {
        auto logic = TileLogic();
        // A board with no move left is emptied, and the refill brings new blocks over the next
        // frames. CanDestroyBlocks is true while a cell is empty, so a half-filled board is not
        // reset again.
        if (logic && !logic->CanDestroyBlocks()) logic->ResetBlocks();
    }
}

void GameSystemBase::IncreaseCombo() {
    ++CurrentCombo;
    // The first match is counted but not shown; the second gives "2 Combo".
    if (CurrentCombo < 2) return;
    SetText(UiView.DescriptLabel, std::to_string(CurrentCombo) + " Combo");
    if (auto* label = UiView.DescriptLabel.Get())
        if (auto* animator = label->gameObject().GetComponent<anim::StatePlayer>()) animator->Play("Combo");
}

// On subscription, creates the enemy, makes it current and finishes when its entry animation first
// reports. A failed creation finishes at once, so whoever waits on it is not held up.
rx::Observable<rx::Unit> GameSystemBase::EnemyAppearanceAsObservable() {
    engine::Handle<GameSystemBase> self(this);
    return rx::Create<rx::Unit>([self](rx::Observer<rx::Unit> observer) -> rx::Disposable {
        GameSystemBase* base = self.Get();
        engine::GameObject* made = base != nullptr ? base->CreateEnemy() : nullptr;
        Enemy* enemy = made != nullptr ? made->GetComponent<Enemy>() : nullptr;
        if (enemy == nullptr) {
            // Nothing to bring on: the step goes on without an enemy.
            observer.OnNext(rx::Unit{});
            observer.OnCompleted();
            return rx::Disposable::Empty();
        }
        // Set before the HP subscription below, whose handler reads the figures from CurrentEnemy.
        // It also sets off the wiring subscribed in Entry.
        base->CurrentEnemy.SetValue(engine::Handle<Enemy>(enemy));
        SetText(base->UiView.TxtEnemyLevel, "Lv." + TextFormatExtends::Numbers(static_cast<float>(enemy->Level())));
        engine::Handle<Enemy> target(enemy);
        enemy->HpPercent()
            .Subscribe([self, target](const float& percent) {
                GameSystemBase* b = self.Get();
                if (b == nullptr) return;
                SetSlider(b->UiView.EnemyHpSlider, percent);
                // After the death handler has cleared the property, the slider can still move but
                // the text stays.
                if (Enemy* current = b->CurrentEnemy.Value().Get())
                    SetText(b->UiView.TxtEnemyHp, TextFormatExtends::Numbers(current->Hp().Value()) + " / " +
                                                      TextFormatExtends::Numbers(current->MaxHp()));
            })
            .AddTo(*enemy);
        // Take(1) limits this to one signal. The inner subscription is returned, so disposing the
        // outer one stops the wait.
        return enemy->EntryPlayAsObservable().Take(1).Subscribe([observer](const rx::Unit&) {
            observer.OnNext(rx::Unit{});
            observer.OnCompleted();
        });
    });
}

void GameSystemBase::UpdateEmptyFill() {
    auto logic = TileLogic();
    auto ui = TileUi();
    // Either part may be absent, and the board is then left as it is.
    if (!logic || !ui) return;
    Puzzle::Scripts::UpdateEmptyFill(*logic, *ui, [this] { return NextBlockNumber(); });
}

void GameSystemBase::UpdateShakingScreen() {
    if (FShakingScreen <= 0) return;
    // The count falls per frame, not per second: from 3, as EnemyAttack sets it, the shake lasts
    // about 30 frames.
    FShakingScreen -= 0.1f;
    auto* panel = UiView.Panel.Get();
    if (panel == nullptr) return;
    auto& random = engine::Random::Current();
    const std::int32_t a = random.Range(0, 8);
    const std::int32_t b = random.Range(0, 8);
    // A draw of 0 gives an offset of -4 and a draw of 7 gives 3. Offsets are taken from the
    // origin, not from the last position, so the panel cannot drift.
    panel->transform().SetLocalPosition({static_cast<float>(a - 4), static_cast<float>(b - 4), 0});
    if (FShakingScreen < 0) panel->transform().SetLocalPosition({0, 0, 0});
}

std::int32_t GameSystemBase::NextBlockNumber() {
    // The number is an index into BlocksTemplate, so the range follows the list's size.
    return engine::Random::Current().Range(0, static_cast<std::int32_t>(UiView.BlocksTemplate.size()));
}

void GameSystemBase::GameUpdate() {
    // A pause stops everything below, the time limit included.
    if (IsPaused()) return;
    UpdateShakingScreen();
    UpdateEmptyFill();
    // Advanced before the displays below, which read it in the same frame.
    _limitTimer.Update();
    const float limit = StageArgument ? StageArgument->TimeLimit : 0;
    // With a limit of 60 and 15 elapsed, the slider stands at 1 - 15 / 60 = 0.75. The test on the
    // limit avoids a division by 0, and an elapsed time of 0 reads as empty.
    if (IsTimeMode())
        SetSlider(UiView.PlayerHpSlider,
                  _limitTimer.CurrentTime() > 0 && limit > 0 ? 1 - _limitTimer.CurrentTime() / limit : 0);
    // A fired stop-watch restarts its time at 0, which would read as the full limit again.
    SetText(UiView.TxtLimitTime, _limitTimer.IsCompleted() ? "00" : WholeNumberText(_limitTimer.RemainingTime(), 2));
}

void GameSystemBase::EnemyAttack(const Attack::IDamageble& damageble) {
    // The pointer is not used after the write, which can run the death handler and take this
    // player off the list.
    if (Player* player = CurrentPlayer()) player->Hp().SetValue(player->Hp().Value() - damageble.Damage());
    // Starts the shake that UpdateShakingScreen plays out, or restarts one still running.
    FShakingScreen = 3;
    // Starts the countdown to the next attack. It happens even if no player was there to be hit.
    if (Enemy* enemy = CurrentEnemy.Value().Get()) enemy->Turn.SetValue(enemy->Maxturn);
}

void GameSystemBase::PlayerAttack(const Attack::IDamageble& damageble) {
    Enemy* enemy = CurrentEnemy.Value().Get();
    if (enemy == nullptr) return;
    // Position, level and damage are read before the HP changes, since that write can run the
    // death handler and destroy the enemy.
    const engine::Vector2 at = damageble.StartEffectPosition();
    const float level = damageble.Level();
    const float damage = damageble.Damage();
    enemy->Hp().SetValue(enemy->Hp().Value() - damage);
    ShowLabel(damage, at, level);
}

void GameSystemBase::PlayerRecovery(const Attack::IRecoverable& recoverable) {
    // Healing counts only while an enemy is present, so none is given between two enemies.
    if (CurrentEnemy.Value().Get() == nullptr) return;
    Player* player = CurrentPlayer();
    if (player == nullptr) return;
    const float recovery = recoverable.Recovery();
    const float hp = player->Hp().Value();
    // Capped at the maximum: with 90 of 100 HP, a recovery of 25 gives 100.
    player->Hp().SetValue(player->MaxHp() < hp + recovery ? player->MaxHp() : hp + recovery);
    // The label shows the full recovery, 25 in that case, not the 10 that took effect.
    ShowLabel(recovery, recoverable.StartEffectPosition(), 5);
}

void GameSystemBase::ShowLabel(float amount, engine::Vector2 at, float level) {
    auto* panel = UiView.Panel.Get();
    const engine::Template* source = engine::Resources::Current().Load(DamageLabelPath);
    // The HP has already been changed by now, so a missing template or panel costs only the label.
    if (panel == nullptr || source == nullptr) {
        engine::Debug::LogWarning(std::string("GameSystemBase: no damage label at ") + DamageLabelPath);
        return;
    }
    engine::GameObject& made = engine::Instantiate(*source, &panel->transform());
    // True includes inactive children in the search, so a template may keep its label switched
    // off.
    if (auto* label = made.GetComponentInChildren<DamageLabel>(true)) label->go(amount, *panel, at, level);
}

// Only the address of the view is kept, so the view must outlive the hint.
Hint::Hint(const Scripts::UiView& uiView, std::shared_ptr<ITileLogic> tileLogic, float hintTime)
    : _uiView(&uiView), _tileLogic(std::move(tileLogic)), HintTime(hintTime) {}

Hint::~Hint() = default;

// Works only on a full board at rest. While blocks fall, it neither searches nor counts time.
void Hint::UpdateHint() {
    if (!_tileLogic || _tileLogic->IsBlocksMoveToAnim()) return;
    // The search runs once for each time the flag is set, not in every frame.
    if (_hintDirty) {
        _hints.clear();
        FindHint();
        if (!_hints.empty()) {
            for (auto& marker : _hintSpr) engine::Destroy(marker.Get());
            _hintSpr.clear();
            auto* parent = _uiView->HintPanel.Get();
            for (const auto& block : _hints) {
                // A hinted block may be gone by now, so each handle is tested before use.
                if (!block || _uiView->HintTemplate == nullptr || parent == nullptr) continue;
                auto& marker = engine::Instantiate(*_uiView->HintTemplate, &parent->transform());
                const engine::Vector3 p = block->transform().localPosition();
                marker.transform().SetLocalPosition({p.x, p.y, 10000});
                // At scale 0 the marker exists but cannot be seen until the waiting time is over.
                marker.transform().SetLocalScale({0, 0, 1});
                _hintSpr.emplace_back(&marker);
            }
        }
        _hintDirty = false;
        // The wait starts afresh with each new search, so a hint found after a move does not
        // appear at once.
        _hintDt = 0;
    }
    _hintDt += engine::Time::deltaTime();
    // With a HintTime of 5, markers grow to tile size once more than 5 seconds at rest have added
    // up. The scale is then written each frame, with no change after the first.
    if (_hintDt > HintTime)
        for (auto& marker : _hintSpr)
            if (auto* m = marker.Get())
                m->transform().SetLocalScale({static_cast<float>(_uiView->TileSize.x),
                                              static_cast<float>(_uiView->TileSize.y), 1});
}

}  // namespace Puzzle::Scripts
