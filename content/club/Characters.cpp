#include "content/club/Characters.h"

#include "content/club/Club.h"
#include "content/kit/Layout.h"
#include "content/kit/Panels.h"
#include "game/club/characters/CharacterChangePanel.h"
#include "game/club/characters/CharacterChangeRow.h"
#include "game/kit/items/ItemDetailContents.h"
#include "game/club/characters/CharacterContentsPanel.h"
#include "game/club/characters/BillingEpisodeRow.h"
#include "game/club/characters/CharacterScenarioRow.h"
#include "game/club/characters/CharacterViewScene.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/club/characters/CharacterListScene.h"
#include "game/club/characters/CharacterReleasePanel.h"
#include "game/club/characters/CharacterScene.h"
#include "game/kit/panels/SceneTitleBar.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/ui/core/RectTransform.h"

namespace Content::Club {

namespace {

using namespace Content::Shell::Layout;
using S = SceneInfo::SceneEnum;
namespace Ui = Selvora::Scripts::Ui;
namespace Scene = Selvora::Scripts::Scene;

const engine::Template* Load(const char* path) { return engine::Resources::Current().Load(path); }

void CharacterScenarioRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({1000, 160});
    Ui::CharacterScenarioRow::Widgets w;
    w.TxtChapter = Label(root, "Chapter", {-380, 30}, {200, 80});
    w.TxtTitle = Label(root, "Title", {-80, 30}, {400, 80});
    w.BtnFirstPlay = Button(root, "AllButton", {260, 0}, {200, 120});
    w.BtnLastPlay = Button(root, "LastButton", {400, 0}, {160, 120});
    root.AddComponent<Ui::CharacterScenarioRow>()->SetWidgets(w);
}

void BillingEpisodeRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({1000, 160});
    Label(root, "Chapter", {-380, 30}, {200, 80})->SetText("ガチャ");
    root.AddComponent<Ui::BillingEpisodeRow>()->SetWidgets(Label(root, "Title", {-80, 30}, {400, 80}),
                                                          Button(root, "PlayButton", {330, 0}, {240, 120}));
}

void CharacterReleasePanel(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({900, 1000});
    auto& block = Child(root, "ItemDetail", {0, -60}, {800, 300});
    block.AddComponent<Ui::ItemDetailContents>()->SetWidgets(
        Picture(block, "Icon", {-280, 0}), Label(block, "Name", {100, 100}), Label(block, "Use", {100, 0}),
        Label(block, "UserValue", {100, -100}));
    Ui::CharacterReleasePanel::Widgets w;
    w.BtnExit = Button(root, "CloseButton", {-220, -400});
    w.BtnChange = Button(root, "EnterButton", {220, -400});
    w.BtnChangeEmpty = Button(root, "EmptyButton", {220, -400});
    w.ImgChara = Picture(root, "Chara", {0, 300}, {300, 360});
    w.TxtChara = Label(root, "Name", {0, 80});
    root.AddComponent<Ui::CharacterReleasePanel>()->SetWidgets(w);
}

void CharacterChangeRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({300, 360});
    Ui::CharacterChangeRow::Widgets w;
    w.BtnSelect = Button(root, "SelectButton", {0, 0}, {300, 360});
    w.ImgChara = Picture(root, "Chara", {0, 30}, {260, 280});
    w.TxtName = Label(root, "Name", {0, -150}, {280, 60});
    w.ImgLock = Picture(root, "Lock", {0, 0}, {300, 360});
    w.ImgLock->gameObject().SetActive(false);
    root.AddComponent<Ui::CharacterChangeRow>()->SetWidgets(w);
}

// The change panel shows its confirm button first; the favourite panel switches to the inactive
// look itself.
template <class Panel>
void MenuPanel(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({1080, 1400});
    Ui::CharacterChoicePanel::Widgets w;
    w.BtnExit = Button(root, "ExitButton", {-400, 620});
    w.BtnChange = Button(root, "ChangeButton", {0, -620});
    w.BtnChangeEmpty = Button(root, "ChangeEmptyButton", {0, -620});
    w.BtnChangeEmpty->gameObject().SetActive(false);
    w.BtnPrev = Button(root, "PrevButton", {-450, 0}, {100, 100});
    w.BtnNext = Button(root, "NextButton", {450, 0}, {100, 100});
    w.ImgNowChara = Picture(root, "NowChara", {-250, 400}, {260, 300});
    w.TxtNowChara = Label(root, "NowName", {-250, 220});
    w.ImgAfterChara = Picture(root, "AfterChara", {250, 400}, {260, 300});
    w.TxtAfterChara = Label(root, "AfterName", {250, 220});
    w.ObjNoSelet = &Child(root, "NoSelect", {250, 400}, {260, 300});
    w.ContentsParent = &Child(root, "Contents", {0, -150}, {1000, 700}).transform();
    w.CharaChangeRow = Load(CharacterChangeRowPath);
    root.AddComponent<Panel>()->SetWidgets(w);
}

void ComingSoon(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({300, 400});
    Label(root, "Text", {0, 0}, {280, 80})->SetText("Coming Soon");
}

void CosPlayerList(engine::Scene) {
    auto& root = engine::GameObject::Create("CharacterListScene");
    CameraCanvas(root, 0);
    Scene::CharacterListScene::Widgets w;
    w.BtnCharacterChange = Button(root, "CharacterChangeButton", {-250, 700});
    w.BtnUrageChange = Button(root, "UrgeChangeButton", {250, 700});
    w.ContentsParent = &Child(root, "Contents", {0, 0}, {1000, 1200}).transform();
    w.ContentsMenuParent = &Child(root, "MenuParent", {0, 0}, {1080, 1920}).transform();
    w.CharacterRow = Load(CharacterRowPath);
    w.ComingSoon = Load(ComingSoonPath);
    w.CharacterChangePanel = Load(CharacterChangePanelPath);
    w.UrgeChangePanel = Load(UrgeChangePanelPath);
    w.CharacterReleasePanel = Load(CharacterReleasePanelPath);
    root.AddComponent<Scene::CharacterListScene>()->SetWidgets(w);
}

void Character(engine::Scene) {
    auto& root = engine::GameObject::Create("CharacterScene");
    CameraCanvas(root, 0);
    Scene::CharacterScene::Widgets w;
    if (const auto* bar = Load(Content::Shell::Panels::SceneTitleBarPath)) {
        auto& object = engine::Instantiate(*bar, &root.transform());
        object.SetName("SceneTitleBar");
        w.TitleBar = object.GetComponent<Selvora::Scripts::Ui::SceneTitleBar>();
    }
    auto& contents = Child(root, "Contents", {0, -100}, {1000, 1400});
    Ui::CharacterContentsPanel::Widgets panel;
    panel.ScenarioContentsParent = &Child(contents, "Scenario", {0, 0}, {1000, 1200}).transform();
    panel.CharacterScenarioRow = Load(CharacterScenarioRowPath);
    panel.BillingEpisodeRow = Load(BillingEpisodeRowPath);
    w.Panel = contents.AddComponent<Ui::CharacterContentsPanel>();
    w.Panel->SetWidgets(panel);
    w.BtnRelease = Button(root, "ReleaseButton", {0, -800});
    w.MenuCanvas = &Child(root, "MenuCanvas", {0, 0}, {1080, 1920}).transform();
    w.CharacterReleasePanel = Load(CharacterReleasePanelPath);
    root.AddComponent<Scene::CharacterScene>()->SetWidgets(w);
}

void CharacterView(engine::Scene) {
    auto& root = engine::GameObject::Create("CharacterViewScene");
    CameraCanvas(root, 0);
    root.AddComponent<Scene::CharacterViewScene>()->SetWidgets(Label(root, "Name", {0, -700}, {800, 100}));
}

}  // namespace

void RegisterCharacters(engine::Engine& engine) {
    auto& resources = engine.Resources();
    resources.RegisterTemplate(CharacterScenarioRowPath, CharacterScenarioRow);
    resources.RegisterTemplate(BillingEpisodeRowPath, BillingEpisodeRow);
    resources.RegisterTemplate(CharacterReleasePanelPath, CharacterReleasePanel);
    resources.RegisterTemplate(CharacterChangeRowPath, CharacterChangeRow);
    resources.RegisterTemplate(CharacterChangePanelPath, MenuPanel<Ui::CharacterChangePanel>);
    resources.RegisterTemplate(UrgeChangePanelPath, MenuPanel<Ui::UrgeChangePanel>);
    resources.RegisterTemplate(ComingSoonPath, ComingSoon);
    auto& scenes = engine.Scenes();
    scenes.Register(SceneInfo::SceneName(S::Selvora_Scenes_CosPlayerList), CosPlayerList);
    scenes.Register(SceneInfo::SceneName(S::Selvora_Scenes_Character), Character);
    scenes.Register(SceneInfo::SceneName(S::Selvora_Scenes_CharacterView), CharacterView);
}

}  // namespace Content::Club
