/*
 * Registers the tutorial scene and three templates: the character picker, the character detail and
 * the tap pointer. The same builders serve two routes, by path through Resources and as Template
 * objects returned by the functions at the end, so both give the same object tree and a builder
 * needs changing only once. The picker and detail load their row templates while they are being
 * built, so the content that owns those rows must be registered by then.
 */
#include "content/shell/tutorial/Tutorial.h"

#include "content/club/Club.h"
#include "content/kit/Layout.h"
#include "content/kit/Panels.h"
#include "game/kit/faces/ObjectNames.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/club/characters/CharacterSelecterDetail.h"
#include "game/club/characters/CharacterSelecterList.h"
#include "game/shell/tutorial/TutorialScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace Content::Shell::Tutorial {

namespace {

using namespace Layout;
namespace Ui = Selvora::Scripts::Ui;

void BuildCharacterSelecterList(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({1000, 1400});
    root.AddComponent<ui::Image>();
    Label(root, "Title", {0, 620});
    auto* list = root.AddComponent<Ui::CharacterSelecterList>();
    auto& characters = Child(root, "Characters", {0, -40}, {960, 1200});
    // Three to a line: each row takes its cell, so every character can be tapped.
    auto* grid = characters.AddComponent<ui::GridLayoutGroup>();
    // Three cells of 300 and two gaps of 30 make 960, exactly the width of the Characters area.
    // Widening a cell or a gap without widening the area would push the third character onto the
    // next line.
    grid->SetCellSize({300, 400});
    grid->SetSpacing({30, 30});
    // Rows are meant for the grid object rather than the root; parented to the root, they would
    // miss the grid and lie over the title.
    list->_contentsParent = &characters.transform();
    list->_characterRow = engine::Resources::Current().Load(Content::Club::CharacterRowPath);
    list->_isPopupContents = true;
}

void BuildCharacterSelecterDetail(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({960, 1700});
    root.AddComponent<ui::Image>();
    auto* detail = root.AddComponent<Ui::CharacterSelecterDetail>();
    detail->_txtCharaName = Label(root, "CharaName", {0, 780});
    detail->_imgCharacter = Child(root, "Character", {0, 420}, {600, 560}).AddComponent<ui::RawImage>();
    detail->_btnStillLarge = Button(root, "btnStillLarge", {360, 200}, {160, 100});
    detail->_btnVoice = Button(root, "btnVoice", {-360, 200}, {160, 100});
    detail->_txtCharaDetail = Label(root, "CharaDetail", {0, 60}, {860, 180});
    detail->_chaptersParent = &Child(root, "Chapters", {0, -380}, {900, 640}).transform();
    detail->_storyChapterRow = engine::Resources::Current().Load(Panels::StoryChapterRowPath);
    detail->SetCloseButton(Button(root, "btnClose", {-220, -760}));
    // Named from the shared ObjectNames constants, unlike its neighbours, so it stays matched with
    // code that finds it through the same constant.
    detail->SetEnterButton(Button(root, Selvora::Scripts::ObjectNames::Enter, {220, -760}));
}

void BuildTapTarget(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({120, 160});
    // The arrow is the only graphic in this template, so clearing its flag is enough to let taps
    // through. A graphic added later, on the root or another child, needs the same.
    Picture(root, "Arrow", {0, 0}, {120, 160})->SetRaycastTarget(false);
}

}  // namespace

void Register(engine::Engine& engine) {
    // The scenario draws on the engine's own canvas; the scene holds only its controller.
    engine.Scenes().Register(SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_Tutorial), [](engine::Scene) {
        engine::GameObject::Create("TutorialScene").AddComponent<Selvora::Scripts::Scene::TutorialScene>();
    });
    engine.Resources().RegisterTemplate(CharacterSelecterListPath, &BuildCharacterSelecterList);
    engine.Resources().RegisterTemplate(CharacterSelecterDetailPath, &BuildCharacterSelecterDetail);
    engine.Resources().RegisterTemplate(TapTargetPath, &BuildTapTarget);
}

// Makes a new Template on every call and does not consult Resources, so it works whether or not
// Register has run. The caller shares ownership; the path serves here as the template's name, not
// as a lookup.
std::shared_ptr<const engine::Template> CharacterSelecterList() {
    return std::make_shared<const engine::Template>(CharacterSelecterListPath, &BuildCharacterSelecterList);
}

std::shared_ptr<const engine::Template> CharacterSelecterDetail() {
    return std::make_shared<const engine::Template>(CharacterSelecterDetailPath, &BuildCharacterSelecterDetail);
}

std::shared_ptr<const engine::Template> TapTargetPointer() {
    return std::make_shared<const engine::Template>(TapTargetPath, &BuildTapTarget);
}

}  // namespace Content::Shell::Tutorial
