/*
 * Builds the character screens in code. Each template builder fills the root it is given with
 * children, collects pointers to them and hands these to one game component through SetWidgets;
 * the scene builders do the same on a root they create themselves. Scenes and panels fetch the
 * templates they need by path, so path constants tie the pieces together. RegisterCharacters binds
 * the paths and scene names to the builders and pulls in the dress-up screen as well. Many
 * builders bear the name of the component they set up, so the Ui or Scene prefix is what tells the
 * two apart.
 */
#include "content/club/Characters.h"

#include "content/club/Club.h"
#include "content/club/DressUp.h"
#include "content/kit/Layout.h"
#include "content/kit/Panels.h"
#include "game/club/characters/CharacterChangePanel.h"
#include "game/club/characters/CharacterChangeRow.h"
#include "game/club/characters/CharacterProfileRow.h"
#include "game/club/characters/CharacterStillRow.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/widgets/ToggleGroup.h"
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

// Asks the current Resources, so a path must be registered there before a builder loads it. The
// result is a pointer: Character tests the title bar's for null because it dereferences it at
// once, while the other templates are simply passed on to the components.
const engine::Template* Load(const char* path) { return engine::Resources::Current().Load(path); }

// Each lock object repeats the position and size of the button it belongs to, for example
// "AllLock" and "AllButton" both at (260, 0) and 200 by 120. Move or resize them in pairs. Nothing
// is switched off here, so the component decides which locks show.
void CharacterScenarioRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({1000, 160});
    Ui::CharacterScenarioRow::Widgets w;
    w.TxtChapter = Label(root, "Chapter", {-380, 30}, {200, 80});
    w.TxtTitle = Label(root, "Title", {-80, 30}, {400, 80});
    w.BtnFirstPlay = Button(root, "AllButton", {260, 0}, {200, 120});
    w.BtnLastPlay = Button(root, "LastButton", {400, 0}, {160, 120});
    w.ObjClear = &Child(root, "Clear", {-460, 60}, {60, 60});
    w.ObjFirstUnLock = &Child(root, "AllLock", {260, 0}, {200, 120});
    w.ObjLastUnLock = &Child(root, "LastLock", {400, 0}, {160, 120});
    root.AddComponent<Ui::CharacterScenarioRow>()->SetWidgets(w);
}

// Shares the size of CharacterScenarioRow, because Character puts both kinds into one list whose
// cells are 1000 by 160.
void BillingEpisodeRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({1000, 160});
    // The chapter text is fixed at build time: the component is given only the title and the
    // button, so it has no pointer through which to change this label.
    Label(root, "Chapter", {-380, 30}, {200, 80})->SetText("ガチャ");
    root.AddComponent<Ui::BillingEpisodeRow>()->SetWidgets(Label(root, "Title", {-80, 30}, {400, 80}),
                                                          Button(root, "PlayButton", {330, 0}, {240, 120}));
}

// The item block carries its own ItemDetailContents with its own widgets. The panel's widgets hold
// no pointer to it, so the block stays a separate component below the panel's root.
void CharacterReleasePanel(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({900, 1000});
    auto& block = Child(root, "ItemDetail", {0, -60}, {800, 300});
    block.AddComponent<Ui::ItemDetailContents>()->SetWidgets(
        Picture(block, "Icon", {-280, 0}), Label(block, "Name", {100, 100}), Label(block, "Use", {100, 0}),
        Label(block, "UserValue", {100, -100}));
    // "EnterButton" and "EmptyButton" stand on the same spot as two looks of one button. Both are
    // left active here, so choosing between them is the component's task.
    Ui::CharacterReleasePanel::Widgets w;
    w.BtnExit = Button(root, "CloseButton", {-220, -400});
    w.BtnChange = Button(root, "EnterButton", {220, -400});
    w.BtnChangeEmpty = Button(root, "EmptyButton", {220, -400});
    w.ImgChara = Picture(root, "Chara", {0, 300}, {300, 360});
    w.TxtChara = Label(root, "Name", {0, 80});
    root.AddComponent<Ui::CharacterReleasePanel>()->SetWidgets(w);
}

// The size must stay equal to the 300 by 360 cell that MenuPanel gives its grid. The button and
// the lock picture both cover the whole row.
void CharacterChangeRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({300, 360});
    Ui::CharacterChangeRow::Widgets w;
    w.BtnSelect = Button(root, "SelectButton", {0, 0}, {300, 360});
    w.ImgChara = Picture(root, "Chara", {0, 30}, {260, 280});
    w.TxtName = Label(root, "Name", {0, -150}, {280, 60});
    w.ImgLock = Picture(root, "Lock", {0, 0}, {300, 360});
    // Hidden at the start, so a row looks unlocked until its component says otherwise.
    w.ImgLock->gameObject().SetActive(false);
    root.AddComponent<Ui::CharacterChangeRow>()->SetWidgets(w);
}

// The change panel shows its confirm button first; the favourite panel switches to the inactive
// look itself.
template <class Panel>
void MenuPanel(engine::GameObject& root) {
    // Both panel types take the Widgets of CharacterChoicePanel, so another type can use this
    // builder only if its SetWidgets accepts that struct.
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
    // The area is cut to the cells: three columns need 3 * 300 + 2 * 30 = 960 of the 1000 width,
    // and two lines need 2 * 360 + 20 = 740, exactly its height. Change the cell, the spacing and
    // the area together.
    w.ContentsParent = &RowGrid(Child(root, "Contents", {0, -160}, {1000, 740}), {300, 360}, {30, 20}).transform();
    // Looked up while the panel is being built, so the row's path has to be registered by then;
    // RegisterCharacters lists the row ahead of both panels.
    w.CharaChangeRow = Load(CharacterChangeRowPath);
    root.AddComponent<Panel>()->SetWidgets(w);
}

// Plain text with no component behind it. Its 300 by 400 size is the roster's cell in
// CosPlayerList, so it can stand in the grid beside the character rows.
void ComingSoon(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({300, 400});
    Label(root, "Text", {0, 0}, {280, 80})->SetText("Coming Soon");
}

// The roster uses two holders: "Contents" has a grid that arranges the rows, while "MenuParent" is
// a bare full-screen area, made after it, in which panels keep their own position.
void CosPlayerList(engine::Scene) {
    auto& root = engine::GameObject::Create("CharacterListScene");
    CameraCanvas(root, 0);
    Scene::CharacterListScene::Widgets w;
    w.BtnCharacterChange = Button(root, "CharacterChangeButton", {-250, 700});
    w.BtnUrageChange = Button(root, "UrgeChangeButton", {250, 700});
    w.ContentsParent = &RowGrid(Child(root, "Contents", {0, 0}, {1000, 1200}), {300, 400}, {30, 20}).transform();
    w.ContentsMenuParent = &Child(root, "MenuParent", {0, 0}, {1080, 1920}).transform();
    // This template is registered by Register in Club.cpp, not by RegisterCharacters, so both
    // registrations must have run before the scene is built.
    w.CharacterRow = Load(CharacterRowPath);
    w.ComingSoon = Load(ComingSoonPath);
    w.CharacterChangePanel = Load(CharacterChangePanelPath);
    w.UrgeChangePanel = Load(UrgeChangePanelPath);
    w.CharacterReleasePanel = Load(CharacterReleasePanelPath);
    root.AddComponent<Scene::CharacterListScene>()->SetWidgets(w);
}

// Sized to the 900 by 100 cells that Character sets for both profile holders.
void CharacterProfileRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({900, 100});
    root.AddComponent<Ui::CharacterProfileRow>()->SetWidgets(Label(root, "Title", {-250, 0}, {380, 80}),
                                                             Label(root, "Value", {200, 0}, {480, 80}));
}

// The picture and its two buttons hang from "Still", so switching that one object off hides all
// three. The conditions button hangs from the root instead and is not affected by hiding either
// "Still" or "Lock".
void CharacterStillRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({300, 300});
    Ui::CharacterStillRow::Widgets w;
    auto& open = Child(root, "Still", {0, 0}, {300, 300});
    w.ObjStill = &open;
    w.ImgStill = Child(open, "Picture", {0, 0}, {280, 280}).AddComponent<ui::RawImage>();
    w.StillButton = Button(open, "StillButton", {0, 0}, {280, 280});
    w.BtnSound = Button(open, "SoundButton", {100, -100}, {80, 80});
    w.ObjLock = &Child(root, "Lock", {0, 0}, {300, 300});
    w.BtnReleaseConditions = Button(root, "ReleaseConditionsButton", {0, -100}, {200, 80});
    root.AddComponent<Ui::CharacterStillRow>()->SetWidgets(w);
}

// The title belongs to the root and not to "Voice", so it stays readable when the voice half is
// switched off. The sound button and the lock share one place, (380, 0), as alternatives.
void CharacterVoiceRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({900, 120});
    Ui::CharacterVoiceRow::Widgets w;
    auto& open = Child(root, "Voice", {0, 0}, {900, 120});
    w.ObjVoice = &open;
    w.TxtTitle = Label(root, "Title", {-100, 0}, {600, 80});
    w.BtnSound = Button(open, "SoundButton", {380, 0}, {100, 100});
    w.ObjLock = &Child(root, "Lock", {380, 0}, {100, 100});
    w.BtnReleaseConditions = Button(root, "ReleaseConditionsButton", {250, 0}, {140, 100});
    root.AddComponent<Ui::CharacterVoiceRow>()->SetWidgets(w);
}

// Serves any row component whose SetWidgets takes a single RawImage. The picture is 280 wide in a
// 300 row, which leaves a margin of 10 on each side.
template <class Row>
void StillThumbnail(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({300, 300});
    root.AddComponent<Row>()->SetWidgets(Child(root, "Still", {0, 0}, {280, 280}).AddComponent<ui::RawImage>());
}

// The page: the four tabs under "Contents/Tabs" ("ProfileTab", "ScenarioTab", "StillTab",
// "VoiceTab", the profile's first), their lists under "Contents/Profile" ("First", "Second"),
// "Contents/Scenario", "Contents/Still" and "Contents/Voice".
void Character(engine::Scene) {
    auto& root = engine::GameObject::Create("CharacterScene");
    CameraCanvas(root, 0);
    Scene::CharacterScene::Widgets w;
    // The title bar is optional: without its template the page is still built and w.TitleBar keeps
    // its default. The copy gets a fixed name so that it can be found by that name.
    if (const auto* bar = Load(Content::Shell::Panels::SceneTitleBarPath)) {
        auto& object = engine::Instantiate(*bar, &root.transform());
        object.SetName("SceneTitleBar");
        w.TitleBar = object.GetComponent<Selvora::Scripts::Ui::SceneTitleBar>();
    }
    auto& contents = Child(root, "Contents", {0, -100}, {1000, 1400});
    Ui::CharacterContentsPanel::Widgets panel;
    auto& tabs = Child(contents, "Tabs", {0, 640}, {1000, 120});
    // One group is passed to all four toggles, which makes them a single choice.
    auto* group = tabs.AddComponent<ui::ToggleGroup>();
    const char* names[] = {"Profile", "Scenario", "Still", "Voice"};
    // Toggles, TabSelectables and Contents are filled in step, so one index means the same tab in
    // all three. The code below relies on it with Contents[0] to Contents[3]; reordering the names
    // would send rows to the wrong list. The tabs land at x = -375, -125, 125 and 375.
    for (int i = 0; i < 4; ++i) {
        auto* toggle = Toggle(tabs, std::string(names[i]) + "Tab", {-375.0f + 250.0f * static_cast<float>(i), 0}, group);
        panel.Toggles.push_back(toggle);
        auto& mark = Child(toggle->gameObject(), "Selected", {0, 0}, {240, 100});
        panel.TabSelectables.push_back(&mark);
        auto& list = Child(contents, names[i], {0, -60}, {1000, 1200});
        // Profile rows go to its own two holders; the other tabs' rows are the list's own.
        if (i == 1) RowGrid(list, {1000, 160});
        // Three stills fit on a line: 3 * 300 + 2 * 30 = 960 of the list's 1000, while a fourth
        // would need 1290.
        if (i == 2) RowGrid(list, {300, 300}, {30, 30});
        if (i == 3) RowGrid(list, {900, 120});
        panel.Contents.push_back(&list);
    }
    // The profile list got no grid in the loop, which is what lets the portrait, the lock and the
    // two holders be placed by hand; a grid would rearrange them as cells.
    auto& profile = *panel.Contents[0];
    panel.ImgChara = Picture(profile, "Chara", {-300, 350}, {360, 420});
    panel.Prof1ContentsParent = &RowGrid(Child(profile, "First", {200, 350}, {560, 420}), {900, 100}, {0, 0}).transform();
    panel.Prof2ContentsParent = &RowGrid(Child(profile, "Second", {0, -250}, {1000, 700}), {900, 100}, {0, 0}).transform();
    panel.ProfileContentsRow = Load(CharacterProfileRowPath);
    // Covers the portrait exactly, with the same position and size, so the two must be moved
    // together.
    auto& lock = Child(profile, "Lock", {-300, 350}, {360, 420});
    panel.LockObject = &lock;
    panel.BtnViewer = Button(profile, "ViewerButton", {-300, 100}, {200, 80});
    panel.ScenarioContentsParent = &panel.Contents[1]->transform();
    panel.CharacterScenarioRow = Load(CharacterScenarioRowPath);
    panel.BillingEpisodeRow = Load(BillingEpisodeRowPath);
    panel.StillContentsParent = &panel.Contents[2]->transform();
    panel.StillContentsRow = Load(CharacterStillRowPath);
    panel.VoiceContentsParent = &panel.Contents[3]->transform();
    panel.VoiceContentsRow = Load(CharacterVoiceRowPath);
    // The panel component lives on "Contents" and receives its widgets before the scene component
    // is added, so the scene is handed a panel that is already set up.
    w.Panel = contents.AddComponent<Ui::CharacterContentsPanel>();
    w.Panel->SetWidgets(panel);
    w.BtnRelease = Button(root, "ReleaseButton", {0, -690});  // above the footer
    // An empty full-screen holder, made after the rest of the page, for the panels the scene
    // opens.
    w.MenuCanvas = &Child(root, "MenuCanvas", {0, 0}, {1080, 1920}).transform();
    w.CharacterReleasePanel = Load(CharacterReleasePanelPath);
    root.AddComponent<Scene::CharacterScene>()->SetWidgets(w);
}

// The smallest of the scenes: it loads no template and has no panel holder, and its component is
// given nothing but the name label.
void CharacterView(engine::Scene) {
    auto& root = engine::GameObject::Create("CharacterViewScene");
    CameraCanvas(root, 0);
    root.AddComponent<Scene::CharacterViewScene>()->SetWidgets(Label(root, "Name", {0, -700}, {800, 100}));
}

}  // namespace

// Registers rows ahead of the panels that load them. CharacterRowPath is not among these paths,
// although two of the scenes reached from here load it, so Register must be called too.
void RegisterCharacters(engine::Engine& engine) {
    auto& resources = engine.Resources();
    resources.RegisterTemplate(CharacterScenarioRowPath, CharacterScenarioRow);
    resources.RegisterTemplate(BillingEpisodeRowPath, BillingEpisodeRow);
    resources.RegisterTemplate(CharacterReleasePanelPath, CharacterReleasePanel);
    resources.RegisterTemplate(CharacterChangeRowPath, CharacterChangeRow);
    resources.RegisterTemplate(CharacterProfileRowPath, CharacterProfileRow);
    resources.RegisterTemplate(CharacterStillRowPath, CharacterStillRow);
    resources.RegisterTemplate(CharacterVoiceRowPath, CharacterVoiceRow);
    resources.RegisterTemplate(StillRowPath, StillThumbnail<Ui::StillRow>);
    resources.RegisterTemplate(EpisodeStillRowPath, StillThumbnail<Ui::EpisodeStillRow>);
    resources.RegisterTemplate(CharacterChangePanelPath, MenuPanel<Ui::CharacterChangePanel>);
    resources.RegisterTemplate(UrgeChangePanelPath, MenuPanel<Ui::UrgeChangePanel>);
    resources.RegisterTemplate(ComingSoonPath, ComingSoon);
    auto& scenes = engine.Scenes();
    scenes.Register(SceneInfo::SceneName(S::Selvora_Scenes_CosPlayerList), CosPlayerList);
    scenes.Register(SceneInfo::SceneName(S::Selvora_Scenes_Character), Character);
    scenes.Register(SceneInfo::SceneName(S::Selvora_Scenes_CharacterView), CharacterView);
    // The dress-up screen has no call of its own in RegisterAll; dropping this line would leave
    // its scene and templates unregistered.
    RegisterDressUp(engine);
}

}  // namespace Content::Club
