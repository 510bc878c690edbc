/*
 * Sets up the puzzle battle from code. Register enters the block, enemy, label and effect builders
 * under their resource paths and BuildScene under the scene's name; BuildScene then loads
 * templates back by path, creates the objects and wires them together. The interface hangs under
 * the canvas root, while the board, its line and its hints hang under a separate Panel outside the
 * canvas. A single PuzzleEvent is shared by the rule, the result, the pause panel and LinkMatch,
 * and LinkMatch holds the view that collects the widgets.
 */
#include "content/minigames/puzzle/PuzzleScene.h"

#include <memory>
#include <string>
#include <vector>

#include "content/kit/Layout.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/minigames/puzzle/actors/Enemy.h"
#include "game/minigames/puzzle/actors/EnemyList.h"
#include "game/minigames/puzzle/board/Block.h"
#include "game/minigames/puzzle/sequence/GameSequence.h"
#include "game/minigames/puzzle/sequence/PuzzleEvent.h"
#include "game/minigames/puzzle/sequence/RuleBase.h"
#include "game/minigames/puzzle/system/LinkMatch.h"
#include "game/minigames/puzzle/ui/GamePausePanel.h"
#include "game/minigames/puzzle/view/Board.h"
#include "game/minigames/puzzle/view/DamageLabel.h"
#include "game/minigames/puzzle/view/Drawer.h"
#include "game/minigames/puzzle/view/LinkMatchTileUi.h"
#include "game/minigames/puzzle/view/Particles.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/StatePlayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/scenario/ui/View.h"
#include "platform/ui/camera/Camera.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/SpriteWidget.h"
#include "platform/ui/widgets/Slider.h"

namespace Content::MiniGames::Puzzle {

namespace {

using namespace Content::Shell::Layout;
namespace P = ::Puzzle::Scripts;

// Looks the path up when called, in the resources current at that moment, so a template must be
// registered before the code that loads it runs.
const engine::Template* Load(const char* path) { return engine::Resources::Current().Load(path); }

// The block templates by index: kinds 1 to 4, then the obstruction (kind 6) at index 4 and kind 5
// last; a timed battle never drops the last two.
struct BlockKind {
    const char* Path;
    // Goes into the block's _type; it is not simply the index plus one, as the last two entries of
    // the table show.
    std::int32_t Kind;
    // Used for the block's particles only; the image gets no tint here.
    engine::Color Colour;
};
constexpr BlockKind Blocks[] = {
    {"Puzzle/Blocks/Power", 1, {1, 0.3f, 0.3f, 1}},       {"Puzzle/Blocks/Intelligence", 2, {0.3f, 0.5f, 1, 1}},
    {"Puzzle/Blocks/Charm", 3, {1, 0.5f, 0.9f, 1}},       {"Puzzle/Blocks/Technology", 4, {0.4f, 1, 0.4f, 1}},
    {"Puzzle/Blocks/Obstruction", 6, {0.5f, 0.5f, 0.5f, 1}}, {"Puzzle/Blocks/Heart", 5, {1, 1, 0.4f, 1}},
};

void BlockTemplate(engine::GameObject& root, const BlockKind& kind) {
    auto* rect = root.AddComponent<ui::RectTransform>();
    // The block fills one tile, 70 by 80, so changing TileSize resizes the blocks along with the
    // tile size given to the view.
    rect->SetSizeDelta({static_cast<float>(TileSize.x), static_cast<float>(TileSize.y)});
    root.AddComponent<ui::Image>();
    auto* block = root.AddComponent<P::Block>();
    block->RectTransform = rect;
    block->_type = kind.Kind;
    block->_particleColor = kind.Colour;
}

struct EnemyKind {
    const char* Path;
    float MaxHp;
    float ObstructionTimer;
    std::int32_t ObstructionCount;
};
// From slime to raid the hit points and the obstruction count rise (300 and 1, 600 and 2, 5000 and
// 3) while the timer falls from 5 to 4 to 3.
constexpr EnemyKind Enemies[] = {{EnemySlimePath, 300, 5, 1}, {EnemyGolemPath, 600, 4, 2}, {EnemyRaidPath, 5000, 3, 3}};

void EnemyTemplate(engine::GameObject& root, const EnemyKind& kind) {
    root.AddComponent<ui::Image>();
    root.AddComponent<anim::SkeletonAnimation>();
    auto* enemy = root.AddComponent<P::Enemy>();
    enemy->_maxHp = kind.MaxHp;
    enemy->_obstructionTimer = kind.ObstructionTimer;
    enemy->_obstructionCount = kind.ObstructionCount;
}

// Sets no picture; the paths registered directly with this builder differ by name alone.
void Sprite(engine::GameObject& root) { root.AddComponent<ui::SpriteWidget>(); }

void ParticleTemplate(engine::GameObject& root) {
    Sprite(root);
    root.AddComponent<P::Particle>();
}

void DamageLabelTemplate(engine::GameObject& root) {
    auto* label = root.AddComponent<P::DamageLabel>();
    label->_image = root.AddComponent<ui::Image>();
    // The text gets a child of its own, made without Layout's Child, so no position or size is set
    // for it here.
    auto& text = engine::GameObject::Create("Damage", &root.transform());
    label->_txtDamage = text.AddComponent<ui::RichText>();
}

ui::Slider* MakeSlider(engine::GameObject& parent, std::string name, engine::Vector2 at) {
    auto& object = Child(parent, std::move(name), at, {600, 40});
    auto* slider = object.AddComponent<ui::Slider>();
    // The range is 0 to 1, so the sliders take a fraction: 150 of 300 hit points is 0.5.
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    return slider;
}

// The player stays on the label's object, so callers may ignore the returned pointer, as
// BuildScene does.
anim::StatePlayer* Animated(ui::RichText& label) { return label.gameObject().AddComponent<anim::StatePlayer>(); }

void BuildScene(engine::Scene) {
    auto& root = engine::GameObject::Create("PuzzleScene");
    CameraCanvas(root, 0);

    // One world unit per pixel, the screen's centre at the origin: the board panel's local space
    // is the screen's, less half the screen.
    auto& cameraObject = engine::GameObject::Create("PuzzleCamera");
    auto* camera = cameraObject.AddComponent<ui::Camera>();
    camera->SetOrthographic(true);
    // The orthographic size is half the visible height: a screen 1920 pixels high gives 960, so y
    // runs from -960 to 960. The height is read once, when the scene is built.
    camera->SetOrthographicSize(static_cast<float>(engine::Screen::Current().height()) / 2);
    cameraObject.transform().SetLocalPosition({0, 0, -10});
    auto* blur = cameraObject.AddComponent<scenario::ScreenBlurEffect>();

    auto& panel = engine::GameObject::Create("Panel");
    auto& boardObject = engine::GameObject::Create("Board", &panel.transform());
    auto* boardRect = boardObject.AddComponent<ui::RectTransform>();
    boardRect->SetAnchoredPosition(BoardPosition);
    boardRect->SetSizeDelta(BoardSize);
    // The same point goes in twice, as anchored and as local position; both come from
    // BoardPosition, so they stay equal.
    boardObject.transform().SetLocalPosition({BoardPosition.x, BoardPosition.y, 0});
    auto* board = boardObject.AddComponent<P::Board>();
    board->FrameSize = FrameSize;
    board->TilesMargin = TilesMargin;
    board->BoardPadding = BoardPadding;
    auto& line = engine::GameObject::Create("Line", &panel.transform());
    auto& hints = engine::GameObject::Create("HintPanel", &panel.transform());

    auto& battle = engine::GameObject::Create("LinkMatch", &root.transform());
    auto* events = battle.AddComponent<P::PuzzleEvent>();
    auto* game = battle.AddComponent<P::GameSequence>();
    auto* step = battle.AddComponent<P::PuzzleSequence>();
    auto* rule = battle.AddComponent<P::Rule::TurnRuleBase>();
    rule->_puzzleEvent = events;
    // RuleSet and LinkMatch must hold the same rule object, so both take this pointer.
    battle.AddComponent<P::Rule::RuleSet>()->_rule = rule;
    auto* drawer = battle.AddComponent<P::Drawer>();
    // These paths are plain strings repeated in Register; a change on one side alone leaves the
    // lookup without its template.
    drawer->_dotLineTemplate = Load("Puzzle/Dot");
    drawer->_dotLineBgTemplate = Load("Puzzle/DotBg");
    drawer->_connectLineTemplate = Load("Puzzle/Line");
    drawer->_connectLineBgTemplate = Load("Puzzle/LineBg");
    battle.AddComponent<P::Ui::ResultUi>()->_puzzleEvent = events;

    auto& pause = Child(root, "GamePausePanel", {0, 0}, {1080, 1920});
    auto* pausePanel = pause.AddComponent<P::Ui::GamePausePanel>();
    pausePanel->PuzzleEvent = events;
    pausePanel->_cameraBlur = blur;
    pausePanel->_btnContinue = Button(pause, "ContinueButton", {0, 100});
    pausePanel->_btnExit = Button(pause, "ExitButton", {0, -100});
    // Switched off after its buttons and links are set, so the battle starts with the pause panel
    // hidden.
    pause.SetActive(false);

    auto* linkMatch = battle.AddComponent<P::LinkMatch>();
    linkMatch->PuzzleEvent = events;
    linkMatch->_drawer = drawer;
    linkMatch->_puzzleSequence = step;
    linkMatch->_gameSequence = game;
    linkMatch->_gameRuleBase = rule;
    linkMatch->_imgStaff = Picture(root, "StaffImage", {-400, 800});
    std::vector<P::Scriptable::EnemyData> enemies;
    // The second value marks the raid enemy. It compares addresses, not text, and holds because
    // the table copied EnemyRaidPath itself; the same words in another literal need not match.
    for (const EnemyKind& kind : Enemies) enemies.push_back({Load(kind.Path), kind.Path == EnemyRaidPath});
    // The list is const once shared; its order is that of the table: slime, golem, raid.
    linkMatch->_enemyList = std::make_shared<const P::Scriptable::EnemyList>(std::move(enemies));

    // A reference, so the assignments below fill the view inside LinkMatch directly; changes to a
    // copy would be lost.
    P::UiView& view = linkMatch->UiView;
    view.TilesNum = TilesNum;
    view.TileSize = TileSize;
    view.GoldLabel = Label(root, "GoldLabel", {-300, 900});
    view.CashLabel = Label(root, "CashLabel", {0, 900});
    view.ScoreLabel = Label(root, "ScoreLabel", {300, 900});
    view.EnemyLabel = Label(root, "EnemyLabel", {300, 600});
    view.TxtEnemyLevel = Label(root, "EnemyLevel", {-300, 700});
    view.TxtEnemyHp = Label(root, "EnemyHp", {300, 700});
    auto* descript = Label(root, "DescriptLabel", {0, 300});
    Animated(*descript);
    view.DescriptLabel = descript;
    auto* stage = Label(root, "StageLabel", {0, 400});
    Animated(*stage);
    view.StageLabel = stage;
    view.TurnLabel = Label(root, "TurnLabel", {-300, 600});
    view.TxtTurn = Label(root, "TxtTurn", {-300, 550});
    view.TxtLimitTime = Label(root, "LimitTime", {0, 800});
    view.HintPanel = &hints;
    view.HintTemplate = Load("Puzzle/Hint");
    view.Panel = &panel;
    view.Line = &line;
    view.Board = board;
    // Keeps the table's order, so index 0 is kind 1, index 4 is kind 6 and index 5 is kind 5.
    for (const BlockKind& kind : Blocks) view.BlocksTemplate.push_back(Load(kind.Path));
    view.PlayerHpSlider = MakeSlider(root, "PlayerHp", {0, -850});
    view.EnemyHpSlider = MakeSlider(root, "EnemyHp", {0, 650});
    view.LimitTimeSlider = MakeSlider(root, "LimitTimeSlider", {0, 750});

    auto& field = Child(root, "TopField", {0, 500}, {1080, 300});
    auto* fieldAnimator = field.AddComponent<anim::StatePlayer>();
    auto* fieldEnd = field.AddComponent<P::Field>();
    fieldAnimator->SetClipLength("InFieldWorking", FieldWalkSeconds);
    // The clip's last key calls the field's end.
    engine::Handle<P::Field> fieldHandle(fieldEnd);
    // The event holds a handle, not a pointer: if the field is gone when the clip ends, Get
    // returns null and nothing is called.
    fieldAnimator->SetClipEndEvent("InFieldWorking", [fieldHandle] {
        if (auto* f = fieldHandle.Get()) f->OnFinish();
    });
    view.TopField = fieldAnimator;
    auto& text = Child(root, "TextAnime", {0, 0}, {1080, 400});
    auto* textAnimator = text.AddComponent<anim::StatePlayer>();
    textAnimator->SetClipLength("ReadyGo", 2.0f);
    textAnimator->SetClipLength("TimeUp", 2.0f);
    textAnimator->SetClipLength("CountDown", 5.0f);
    view.TextAnime = textAnimator;
    view.Camera = camera;
    view.EnemySpawnPositionList.emplace_back(&Child(root, "EnemySpawn", {0, 550}, {400, 400}).transform());
    view.PauseButton = Button(root, "PauseButton", {450, 850}, {120, 120});
    view.GamePausePanel = pausePanel;
}

}  // namespace

void Register(engine::Engine& engine) {
    auto& resources = engine.Resources();
    // The lambda refers to the table entry itself, which lives as long as the program, so it may
    // run long after this loop. Looping over copies would leave it dangling.
    for (const BlockKind& kind : Blocks)
        resources.RegisterTemplate(kind.Path, [&kind](engine::GameObject& root) { BlockTemplate(root, kind); });
    for (const EnemyKind& kind : Enemies)
        resources.RegisterTemplate(kind.Path, [&kind](engine::GameObject& root) { EnemyTemplate(root, kind); });
    // Both particle effects below load this path inside their builders, so the plain particle is
    // registered first.
    resources.RegisterTemplate(ParticlePath, ParticleTemplate);
    resources.RegisterTemplate(P::LinkMatchTileUi::BlockDestroyParticlePath, [](engine::GameObject& root) {
        root.AddComponent<P::BlockDestroyParticle>()->_imgTemplate = Load(ParticlePath);
    });
    resources.RegisterTemplate(P::LinkMatchTileUi::PlayerAttackParticlePath, [](engine::GameObject& root) {
        root.AddComponent<P::PlayerAttackParticle>()->_imgTemplate = Load(ParticlePath);
    });
    resources.RegisterTemplate(P::GameSystemBase::DamageLabelPath, DamageLabelTemplate);
    for (const char* path : {"Puzzle/Dot", "Puzzle/DotBg", "Puzzle/Line", "Puzzle/LineBg", "Puzzle/Hint"})
        resources.RegisterTemplate(path, Sprite);
    engine.Scenes().Register(SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_Puzzle), BuildScene);
}

}  // namespace Content::MiniGames::Puzzle
