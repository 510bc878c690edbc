#include "game/minigames/puzzle/system/LinkMatch.h"

#include <cmath>
#include <string>
#include <vector>

#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/ListExtensions.h"
#include "framework/core/json/JsonNode.h"
#include "framework/core/scene/SceneFlow.h"
#include "framework/core/texture/MultipleSpriter.h"
#include "framework/presentation/dialog/Dialog.h"
#include "framework/presentation/sound/Sound.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/shared/AppSettings.h"
#include "game/data/shared/PrefKey.h"
#include "game/data/utility/AssetManager.h"
#include "game/data/utility/Nuvela.h"
#include "game/data/utility/NuvelaEvent.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/minigames/puzzle/board/Block.h"
#include "game/minigames/puzzle/board/BoardSize.h"
#include "game/minigames/puzzle/board/TileLogic.h"
#include "game/minigames/puzzle/board/UiLogic.h"
#include "game/minigames/puzzle/sequence/GameSequence.h"
#include "game/minigames/puzzle/sequence/PuzzleEvent.h"
#include "game/minigames/puzzle/sequence/RuleBase.h"
#include "game/minigames/puzzle/ui/GamePausePanel.h"
#include "game/minigames/puzzle/view/Board.h"
#include "game/minigames/puzzle/view/Drawer.h"
#include "game/minigames/puzzle/view/LinkMatchTileUi.h"
#include "game/minigames/puzzle/view/Particles.h"
#include "game/server/apis/Api.h"
#include "game/server/apis/puzzle_games/PuzzleGame.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/device/Random.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/events/PrimaryPointer.h"

namespace Puzzle::Scripts {

namespace {

namespace Db = Selvora::VxModule::Database;
using Selvora::Scripts::Settings::AppSettings;
using Selvora::Scripts::Settings::PrefKey;
using Selvora::Scripts::Utility::AssetManager;
using Selvora::Scripts::Utility::Nuvela;
using Selvora::Scripts::Utility::NuvelaData;
using Selvora::Scripts::Utility::NuvelaEvent;
using Code = Nuvela::VoiceSe::Code;
using Clip = std::shared_ptr<const engine::AudioClip>;
using Unit = rx::Unit;

rx::Observable<Unit> Done() { return rx::Return(Unit{}); }

rx::Observable<Clip> LoadVoice(Code code) {
    const auto character = NuvelaData::UrgeSelectedCharacter();
    return AssetManager::LoadingVoiceSeAsObservable(code, character.get());
}

float SeVolume(const engine::Component& anchor) {
    auto& sound = Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(anchor);
    const auto se = sound.SoundSetting().Se();
    return se->Enable.Value() ? se->Volume.Value() : 0.0f;
}

void PlayState(const engine::Handle<anim::StatePlayer>& animator, std::string_view state) {
    if (auto* a = animator.Get()) a->Play(state);
}

}  // namespace

void LinkMatch::Start() {
    if (auto* image = _imgStaff.Get()) image->gameObject().SetActive(false);
    using Dravo::Procedure::Scene::SceneFlow;
    SceneFlow::SubscribeNavigated(*this, [this](const Dravo::Procedure::Scene::INavigationService::Argument& argument) {
        if (!argument) return;
        const auto after = argument->AfterScene();
        if (!after || after->Name() != SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_Puzzle)) return;
        Arrival(argument->Argument());
    });
}

void LinkMatch::Arrival(const lang::Object& argument) {
    if (const auto* given = argument.As<Scripts::StageArgument>()) {
        StageArgument = std::make_shared<Scripts::StageArgument>(*given);
    } else if (!CreateStageArgument()) {
        // Without a player there is no battle to play: back to the choice of one.
        SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_PuzzleStaffSelect);
        return;
    }
    SetLogic();
    engine::Handle<LinkMatch> self(this);
    // The tutorial holds the flag up while it points at something; the game starts a second after
    // it has settled down, once.
    NuvelaEvent::WaitEvent()
        .AsObservable()
        .Throttle(1.0)
        .Where([](const bool& waiting) { return !waiting; })
        .Take(1)
        .Subscribe([self](const bool&) {
            if (auto* battle = self.Get(); battle != nullptr && battle->_gameSequence) battle->_gameSequence->GameStart();
        })
        .AddTo(*this);
    const Code codes[] = {Code::PuzzleButtle_CountDown_5, Code::PuzzleButtle_CountDown_4, Code::PuzzleButtle_CountDown_3,
                          Code::PuzzleButtle_CountDown_2, Code::PuzzleButtle_CountDown_1};
    for (std::size_t slot = 0; slot < 5; ++slot)
        LoadVoice(codes[slot])
            .Subscribe([self, slot](const Clip& clip) {
                if (auto* battle = self.Get()) battle->_countDownAudioClips[slot] = clip;
            },
                       [](std::exception_ptr) {})
            .AddTo(*this);
}

bool LinkMatch::CreateStageArgument() {
    std::vector<std::shared_ptr<Player>> players;
    if (!engine::PlayerPrefs::HasKey(PrefKey::PuzzleSelectStaffID)) {
        engine::Debug::LogWarning("LinkMatch: no staff member was chosen for the battle");
        return false;
    }
    const std::int32_t id = engine::PlayerPrefs::GetInt(PrefKey::PuzzleSelectStaffID, 0);
    const auto staff = NuvelaData::UserStaffData(id);
    if (!staff) {
        engine::Debug::LogWarning("LinkMatch: the chosen staff member " + std::to_string(id) + " is not held");
        return false;
    }
    auto player = std::make_shared<Player>();
    player->ID = staff->StaffID();
    player->SetAttackPoint(0);
    player->SetAttackPow(static_cast<float>(staff->Power()));
    player->SetMagnificationPow(static_cast<float>(staff->CharacteristicPow()));
    player->SetAttackInt(static_cast<float>(staff->Intelligence()));
    player->SetMagnificationInt(static_cast<float>(staff->CharacteristicInt()));
    player->SetAttackCha(static_cast<float>(staff->Charm()));
    player->SetMagnificationCha(static_cast<float>(staff->CharacteristicCha()));
    player->SetAttackTec(static_cast<float>(staff->Technology()));
    player->SetMagnificationTec(static_cast<float>(staff->CharacteristicTec()));
    player->Hp().SetValue(static_cast<float>(staff->Hp()));
    player->SetMaxHp(static_cast<float>(staff->Hp()));
    players.push_back(player);
    if (auto* image = _imgStaff.Get()) {
        const auto master = NuvelaData::MasterStaffData(id);
        if (master && master->ImageID()) {
            const Dravo::Utilities::Texture::MultipleSpriter spriter;
            image->SetSprite(spriter.EqualSprite(spriter.GetSprite("Sprites/StaffSmalls"), *master->ImageID()));
        }
        image->gameObject().SetActive(true);
    }
    StageArgument = std::make_shared<Scripts::StageArgument>();
    StageArgument->HintTime = 5;
    StageArgument->MaxStage = 3;
    StageArgument->TimeLimit = static_cast<float>(AppSettings::PuzzleTimeLimit);
    StageArgument->UseTimeLimit = true;
    StageArgument->UseStageCount = false;
    StageArgument->Players = std::move(players);
    _firstEnemyLevel = NuvelaData::UserDataManager().LevelProperty().Value() - 1;
    return true;
}

void LinkMatch::SetLogic() {
    UiLogic = std::make_shared<Scripts::UiLogic>();
    tileUi_ = std::make_shared<LinkMatchTileUi>(UiView);
    tileLogic_ = std::make_shared<Scripts::TileLogic>(UiLogic, AtLeastFour(UiView.TilesNum));
    _pieceSwap = std::make_shared<PieceSwap>(tileLogic_, tileUi_);
    auto* step = _puzzleSequence.Get();
    auto* game = _gameSequence.Get();
    auto* events = PuzzleEvent.Get();
    if (step == nullptr || game == nullptr || events == nullptr) {
        engine::Debug::LogError("LinkMatch: the scene lacks its machines or its event hub");
        return;
    }
    engine::Handle<LinkMatch> self(this);
    step->EntryState().Do().Recieve([self](const lang::Object&) {
        auto* battle = self.Get();
        return battle != nullptr ? battle->Entry() : Done();
    }).AddTo(*this);
    step->WalkState().Do().Recieve([self](const lang::Object&) -> rx::Observable<Unit> {
        auto* battle = self.Get();
        if (battle == nullptr) return Done();
        return battle->MoveNextStageAsObservable().Select([](const bool&) { return Unit{}; });
    }).AddTo(*this);
    auto enemyEnters = [self](const lang::Object&) -> rx::Observable<Unit> {
        auto* battle = self.Get();
        if (battle == nullptr || !battle->_gameSequence || !battle->_gameSequence->IsGamingState()) return Done();
        return battle->EnemyAppearanceAsObservable();
    };
    step->WalkState().After().Recieve(enemyEnters).AddTo(*this);
    step->NextEnemyState().After().Recieve(enemyEnters).AddTo(*this);

    events->EnemyDieEvent.ReceiveAsObservable().Subscribe([self](const auto&) {
        auto* battle = self.Get();
        if (battle == nullptr || !battle->_puzzleSequence) return;
        if (battle->IsTimeMode()) {
            ++battle->_defeatCount;
            engine::Debug::Log("敵を倒した数：" + std::to_string(battle->_defeatCount));
            battle->_puzzleSequence->NextEnemy();
        } else {
            battle->_puzzleSequence->Walk();
        }
    }).AddTo(*this);

    game->StartState().Do().Recieve([self](const lang::Object&) {
        auto* battle = self.Get();
        return battle != nullptr ? battle->SetGameRule() : Done();
    }).AddTo(*this);
    game->ResultState().Finaly().AsObservable().Subscribe([self](std::exception_ptr) {
        if (auto* battle = self.Get(); battle != nullptr && battle->PuzzleEvent)
            battle->PuzzleEvent->GameClearEvent.Publish(Unit{}, true);
    }).AddTo(*this);
    game->GameOverState().Finaly().AsObservable().Subscribe([self](std::exception_ptr) {
        if (auto* battle = self.Get(); battle != nullptr && battle->PuzzleEvent)
            battle->PuzzleEvent->GameOverEvent.Publish(Unit{}, true);
    }).AddTo(*this);

    wired_ = true;
    SetAttackLogic();

    events->RetryEvent.ReceiveAsObservable().Subscribe([self](const auto&) {
        if (auto* battle = self.Get()) battle->RetryAsObservable().Subscribe().AddTo(*battle);
    }).AddTo(*this);
    events->ExitEvent.ReceiveAsObservable().Subscribe([self](const auto&) {
        if (auto* battle = self.Get()) battle->ExitAsObservable().Subscribe().Detach();
    }).AddTo(*this);
    events->GameClearEvent.ReceiveAsObservable().Subscribe([self](const auto&) {
        if (auto* battle = self.Get(); battle != nullptr && battle->PuzzleEvent)
            battle->PuzzleEvent->ExitEvent.Publish(Unit{}, true);
    }).AddTo(*this);
    events->TimeOutEvent.ReceiveAsObservable().Subscribe([self](const auto&) {
        auto* battle = self.Get();
        if (battle == nullptr) return;
        LoadVoice(Code::PuzzleButtle_TimeUp)
            .Subscribe([self](const Clip& clip) {
                if (auto* b = self.Get()) b->PlayVoice(clip, SeVolume(*b));
            },
                       [](std::exception_ptr) {})
            .AddTo(*battle);
        PlayState(battle->UiView.TextAnime, "TimeUp");
    }).AddTo(*this);
}

rx::Observable<Unit> LinkMatch::SetGameRule() {
    engine::Handle<LinkMatch> self(this);
    return rx::Create<Unit>([self](rx::Observer<Unit> observer) {
        auto* battle = self.Get();
        if (battle != nullptr && battle->_puzzleSequence) {
            battle->_puzzleSequence->Entry();
            if (auto* rule = battle->_gameRuleBase.Get()) {
                rule->GameOverEvent().Subscribe([self](const Unit&) {
                    auto* b = self.Get();
                    if (b == nullptr) return;
                    engine::Debug::Log("コール!");
                    if (b->_puzzleSequence) b->_puzzleSequence->GameOver();
                    if (b->_gameSequence) b->_gameSequence->GameOver();
                }).AddTo(*battle);
                engine::Handle<Rule::RuleBase> ruleHandle(rule);
                battle->_gameSequence->GamingState().Do().Recieve([ruleHandle](const lang::Object&) {
                    auto* r = ruleHandle.Get();
                    return r != nullptr ? r->GameClearEvent() : rx::Never<Unit>();
                }).AddTo(*battle);
            }
        }
        observer.OnNext(Unit{});
        observer.OnCompleted();
        return rx::Disposable::Empty();
    });
}

void LinkMatch::SetAttackLogic() {
    auto* events = PuzzleEvent.Get();
    if (events == nullptr || !StageArgument) return;
    engine::Handle<LinkMatch> self(this);
    if (StageArgument->UseTimeLimit && !StageArgument->UseStageCount) {
        CurrentEnemy.AsObservable().Subscribe([self](const engine::Handle<Enemy>& enemy) {
            auto* battle = self.Get();
            Enemy* target = enemy.Get();
            if (battle == nullptr || target == nullptr) return;
            const double period = target->ObstructionTimer();
            const std::int32_t count = target->ObstructionCount();
            // Ends with its enemy, or at the first time-out with every other.
            auto timer = rx::Timer(period, period).Subscribe([self, count](const std::int64_t&) {
                auto* b = self.Get();
                if (b == nullptr || b->IsPaused() || b->exiting_ || !b->_pieceSwap) return;
                for (std::int32_t i = 0; i < count; ++i) b->_pieceSwap->RandomSwap(b->_obstructionBlockTemplateIndex);
            });
            auto shared = std::make_shared<rx::Disposable>(std::move(timer));
            target->AddDisposable(rx::Disposable::Create([shared] { shared->Dispose(); }));
            battle->obstructionTimers_.Add(rx::Disposable::Create([shared] { shared->Dispose(); }));
        }).AddTo(*this);
        events->TimeOutEvent.ReceiveAsObservable().Take(1).Subscribe([self](const auto&) {
            if (auto* battle = self.Get()) battle->obstructionTimers_.Dispose();
        }).AddTo(*this);
    }
    if (StageArgument->UseStageCount) {
        events->EnemyAttackEvent.ReceiveAsObservable().Subscribe([self](const auto& message) {
            if (auto* battle = self.Get(); battle != nullptr && message->Argument()) battle->EnemyAttack(*message->Argument());
        }).AddTo(*this);
    }
    events->PlayerAttackEvent.ReceiveAsObservable().Subscribe([self](const auto& message) {
        if (auto* battle = self.Get(); battle != nullptr && message->Argument()) battle->PlayerAttack(*message->Argument());
    }).AddTo(*this);
    events->PlayerRecoveryEvent.ReceiveAsObservable().Subscribe([self](const auto& message) {
        if (auto* battle = self.Get(); battle != nullptr && message->Argument())
            battle->PlayerRecovery(*message->Argument());
    }).AddTo(*this);
}

void LinkMatch::Update() {
    if (!wired_ || !_gameSequence || !_puzzleSequence) return;
    if (_gameSequence->IsGamingState() && !_puzzleSequence->IsWalkingState()) GameUpdate();
}

void LinkMatch::GameUpdate() {
    // Once the battle is being reported, its clock, input and swaps stand still.
    if (exiting_) return;
    GameSystemBase::GameUpdate();
    if (IsPaused()) return;
    UpdateTouchBoard();
    if (!_isCountDowned && _limitTimer.RemainingTime() <= 5.0f) CountDown();
}

void LinkMatch::UpdateTouchBoard() {
    if (!tileLogic_ || tileLogic_->IsBlocksMoveToAnim()) return;
    Drawer* drawer = _drawer.Get();
    if (drawer == nullptr) return;
    const ui::PrimaryPointer pointer = ui::PrimaryPointer::Current();
    if (pointer.Held) {
        const engine::Vector3 point = ScreenTo2DPoint({pointer.Position.x, pointer.Position.y, 0});
        const Board* board = UiView.Board.Get();
        const ui::RectTransform* rect = board != nullptr ? board->RectTransform() : nullptr;
        if (rect == nullptr || !UiLogic->IntersectNodeToPoint(*rect, point)) return;
        if (drawer->HasCurrentLine()) drawer->DrawConnectLine(point);
        const engine::Vector2 cell = tileLogic_->FindIntersectBlock(point);
        if (cell.x < 0) return;
        Block* block = tileLogic_->Tiles().At(static_cast<std::int32_t>(cell.x), static_cast<std::int32_t>(cell.y));
        if (block == nullptr) return;
        auto& chain = drawer->StackBlock();
        if (!chain.empty()) {
            Block* last = chain.back().Get();
            if (last == nullptr || block->_type != last->_type) return;
            const engine::Vector3 a = block->transform().localPosition();
            const engine::Vector3 b = last->transform().localPosition();
            if (std::hypot(a.x - b.x, a.y - b.y) >= LinkDistance) return;
            if (chain.size() >= 2 && chain[chain.size() - 2].Get() == block) drawer->Pop();
            if (drawer->ExistsBlockInStack(*block)) return;
        }
        engine::GameObject* line = UiView.Line.Get();
        if (line == nullptr) return;
        drawer->Push(line->transform(), *block);
        drawer->NewCurrentLine(line->transform(), block->transform().localPosition());
        return;
    }
    if (!drawer->StackBlock().empty()) ReleaseChain();
}

void LinkMatch::ReleaseChain() {
    Drawer* drawer = _drawer.Get();
    std::vector<Block*> chain;
    for (const auto& block : drawer->StackBlock())
        if (block) chain.push_back(block.Get());
    for (Block* block : chain) block->touchUp();
    if (chain.size() >= static_cast<std::size_t>(BlockChainCount)) {
        const std::int32_t kind = chain.front()->_type;
        if (kind != 5 && kind != 6) {
            Player* player = CurrentPlayer();
            if (player != nullptr && player->Attack() && PuzzleEvent) {
                auto damage = player->Attack()->Damage(CurrentEnemy.Value().Get(), chain);
                damage->SetStartEffectPosition(PopUpPoint);
                PuzzleEvent->PlayerAttackEvent.Publish(damage, true);
            }
        }
        auto ui = tileUi_;
        tileLogic_->DestroyBlocks(chain, [ui](Block& block) { ui->DestroyBlockEffect(block, [](engine::Vector2) {}); },
                                  nullptr);
        engine::Handle<LinkMatch> self(this);
        rx::Timer(1.0)
            .Subscribe([self](const std::int64_t&) {
                auto* battle = self.Get();
                if (battle == nullptr || !battle->_puzzleSequence) return;
                if (battle->_puzzleSequence->IsCurrentState(PuzzleSequence::GameEnum::Stop)) return;
                battle->DecreaseTurn();
            })
            .AddTo(*this);
    }
    drawer->StackBlock().clear();
    drawer->DotLineDestroy();
}

std::int32_t LinkMatch::NextBlockNumber() {
    const auto templates = static_cast<std::int32_t>(UiView.BlocksTemplate.size());
    const std::int32_t range = templates - (IsTimeMode() ? 2 : 1);
    // Too few templates for the range: the first one.
    if (range <= 0) return 0;
    return engine::Random::Current().Range(0, range);
}

engine::GameObject* LinkMatch::NextEnemyInstantiate() {
    ++_firstEnemyLevel;
    const std::int32_t level = _firstEnemyLevel;
    const auto row = Db::HeldLookup::First(NuvelaData::MasterDataManager().Data(), &Db::MasterData::EnemyLevels,
                                           [level](const Db::EnemyLevel& r) { return r.Level() == level; });
    std::vector<const Scriptable::EnemyData*> candidates;
    if (_enemyList)
        for (const auto& data : _enemyList->EnemyDatas())
            if (!data.IsRaid && data.Template) candidates.push_back(&data);
    if (candidates.empty()) {
        engine::Debug::LogWarning("LinkMatch: the enemy list has no enemy to send");
        return nullptr;
    }
    const Scriptable::EnemyData* chosen = Dravo::Utilities::Extends::ListExtensions::RandomAt(candidates);
    engine::GameObject& made = engine::Instantiate(*chosen->Template);
    auto* enemy = made.GetComponent<Enemy>();
    if (enemy == nullptr) {
        engine::Debug::LogWarning("LinkMatch: the enemy template has no Enemy");
        return &made;
    }
    if (row) {
        enemy->SetMaxHp(static_cast<float>(row->Hp()));
        enemy->SetLevel(row->Level());
    } else {
        // No row for the level: the template's own HP, at the level it would have had.
        engine::Debug::LogWarning("LinkMatch: no enemy level row for level " + std::to_string(level));
        enemy->SetLevel(level);
    }
    return &made;
}

rx::Observable<bool> LinkMatch::MoveNextStageAsObservable() {
    engine::Handle<LinkMatch> self(this);
    return rx::Create<bool>([self](rx::Observer<bool> observer) -> rx::Disposable {
        auto* battle = self.Get();
        if (battle == nullptr) {
            observer.OnCompleted();
            return rx::Disposable::Empty();
        }
        battle->CurrentWalkStep.SetValue(battle->CurrentWalkStep.Value() + 1);
        const std::int32_t stepNumber = battle->CurrentWalkStep.Value();
        const std::int32_t maxStage = battle->StageArgument ? battle->StageArgument->MaxStage : 0;
        if (battle->StageArgument && battle->StageArgument->UseStageCount && stepNumber > maxStage) {
            if (battle->PuzzleEvent) battle->PuzzleEvent->StageWentMaximumEvent.Publish(stepNumber, true);
            observer.OnNext(true);
            observer.OnCompleted();
            return rx::Disposable::Empty();
        }
        // The field's end, reported by its animation, closes the walk.
        if (auto* animator = battle->UiView.TopField.Get())
            if (auto* field = animator->gameObject().GetComponent<Field>())
                field->Finish = [self, observer, stepNumber, maxStage] {
                    auto* b = self.Get();
                    if (b != nullptr) {
                        if (auto* label = b->UiView.StageLabel.Get()) {
                            label->SetText("stage " + std::to_string(stepNumber) + "/" + std::to_string(maxStage));
                            if (auto* anim = label->gameObject().GetComponent<anim::StatePlayer>()) anim->Play("StageLabel");
                        }
                    }
                    observer.OnNext(false);
                    observer.OnCompleted();
                };
        // Ready, then Go 1.5 s later; the field and the text play once both voices have loaded (or
        // failed to: the walk must still end).
        auto voices = std::make_shared<std::array<Clip, 2>>();
        auto begin = [self, voices] {
            auto* b = self.Get();
            if (b == nullptr) return;
            PlayState(b->UiView.TopField, "InFieldWorking");
            PlayState(b->UiView.TextAnime, "ReadyGo");
            const float volume = SeVolume(*b);
            b->PlayVoice((*voices)[0], volume);
            const Clip go = (*voices)[1];
            rx::Timer(1.5).Subscribe([self, go, volume](const std::int64_t&) {
                if (auto* later = self.Get()) later->PlayVoice(go, volume);
            }).AddTo(*b);
        };
        auto loaded = [voices](std::size_t slot) {
            return [voices, slot](const Clip& clip) { (*voices)[slot] = clip; };
        };
        return LoadVoice(Code::PuzzleButtle_Ready)
            .Catch([](std::exception_ptr) { return rx::Return(Clip()); })
            .Do(loaded(0))
            .SelectMany([](const Clip&) { return LoadVoice(Code::PuzzleButtle_Go).Catch([](std::exception_ptr) {
                return rx::Return(Clip());
            }); })
            .Take(1)
            .Subscribe(loaded(1), [](std::exception_ptr) {}, begin);
    });
}

void LinkMatch::PlayVoice(const Clip& clip, float volume) const {
    if (!clip) return;
    auto& sound = Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(*this);
    sound.AttentionPlayer().Play(clip, 0, volume);
}

void LinkMatch::CountDown() {
    _isCountDowned = true;
    PlayState(UiView.TextAnime, "CountDown");
    for (std::size_t slot = 0; slot < _countDownAudioClips.size(); ++slot)
        soundPlayObservable(_countDownAudioClips[slot], static_cast<double>(slot)).Subscribe().AddTo(*this);
}

rx::Observable<Unit> LinkMatch::soundPlayObservable(Clip clip, double delay) {
    engine::Handle<LinkMatch> self(this);
    return rx::Timer(delay).Select([self, clip](const std::int64_t&) {
        if (auto* battle = self.Get()) {
            if (clip)
                battle->PlayVoice(clip, SeVolume(*battle));
            else
                engine::Debug::LogWarning("LinkMatch: a count-down voice is missing");
        }
        return Unit{};
    });
}

rx::Observable<Unit> LinkMatch::RetryAsObservable() {
    engine::Handle<LinkMatch> self(this);
    return rx::Create<Unit>([self](rx::Observer<Unit> observer) {
        auto* battle = self.Get();
        if (battle != nullptr && battle->StageArgument && battle->PlayerList) {
            battle->PlayerList->SetIndex(static_cast<std::int32_t>(battle->StageArgument->Players.size()) - 1);
            if (Player* player = battle->CurrentPlayer()) {
                player->Hp().SetValue(player->MaxHp());
                engine::Debug::Log("Hp回復" + std::to_string(player->HpFraction()));
            }
            if (battle->_gameSequence) battle->_gameSequence->Retry();
            if (battle->_puzzleSequence) battle->_puzzleSequence->Retry();
        }
        observer.OnNext(Unit{});
        observer.OnCompleted();
        return rx::Disposable::Empty();
    });
}

rx::Observable<Unit> LinkMatch::ExitAsObservable() {
    engine::Handle<LinkMatch> self(this);
    return rx::Create<Unit>([self](rx::Observer<Unit> observer) {
        auto* battle = self.Get();
        // One report per battle: a second Exit while one is out or after one was answered is dropped.
        if (battle == nullptr || battle->report_ == Report::InFlight || battle->report_ == Report::Answered) {
            observer.OnCompleted();
            return rx::Disposable::Empty();
        }
        battle->exiting_ = true;
        battle->report_ = Report::InFlight;
        const std::int32_t count = battle->_defeatCount;
        using Response = Selvora::VxModule::Network::Response::StageClearResponse;
        using Selvora::Scripts::Utility::ScreenAnswer;
        using Selvora::Scripts::Utility::ScreenAnswerParts;
        const Selvora::VxModule::Network::Apis::PuzzleGames::ClearRequest request(Nuvela::RequestBase(), count);
        auto& api = Dravo::Di::DiExtends::GetManager<Selvora::VxModule::Network::Apis::Api>(*battle);
        ScreenAnswerParts<LinkMatch, Response> parts;
        parts.stored = [count](const Response&) { engine::PlayerPrefs::SetInt(PrefKey::PuzzleDefeatCount, count); };
        parts.shown = [observer](LinkMatch& live, const Response&) {
            live.report_ = Report::Answered;
            auto notice = Common::Ui::Dialog::Dialog::Notice();
            notice->Message.SetValue(std::string("Time Over"));
            auto moved = std::make_shared<bool>(false);
            auto move = [observer, moved] {
                if (*moved) return;
                *moved = true;
                SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_PuzzleResult);
                observer.OnNext(Unit{});
                observer.OnCompleted();
            };
            notice->OpenAsObservable()
                .SelectMany([](const engine::Handle<Dravo::URP::DIalog::IConfirm>& screen) {
                    auto* opened = screen.Get();
                    if (opened == nullptr) return rx::Empty<Unit>();
                    if (auto* ok = opened->OkButton())
                        ok->OnClickAsObservable()
                            .Subscribe([](const Unit&) { engine::Debug::Log("click button."); })
                            .AddTo(opened->Disposables());
                    return opened->CloseSubject().AsObservable().Take(1);
                })
                .Subscribe([move](const Unit&) { move(); }, [move](std::exception_ptr) { move(); })
                .AddTo(live);
        };
        parts.refused = [observer](LinkMatch& live, const Response&) {
            live.report_ = Report::Answered;
            // A refused battle won nothing: the result shows none of the last accepted one's count
            // and items.
            engine::PlayerPrefs::SetInt(PrefKey::PuzzleDefeatCount, 0);
            // Read as an answer that listed no items: a record that was never read would keep the held one.
            NuvelaData::UserDataManager().SetStageClearData(
                std::make_shared<const Db::StageClearData>(Dravo::Json::JsonNode::Parse(R"({"GetItems":[]})")));
            SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_PuzzleResult);
            observer.OnNext(Unit{});
            observer.OnCompleted();
        };
        parts.ended = [observer](LinkMatch& live, bool answered) {
            if (answered) return;
            // No answer came: the battle waits, and a later Exit may send the report again.
            live.report_ = Report::Failed;
            observer.OnCompleted();
        };
        ScreenAnswer::Post<Response>(*battle, api.Provided().PuzzleGame().ClearAsObservable(request), std::move(parts));
        return rx::Disposable::Empty();
    });
}

}  // namespace Puzzle::Scripts
