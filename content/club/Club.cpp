/*
 * Builds the roster row and the atelier's detail panel with its rows, and registers them together
 * with the sprite names their pictures use. Each builder makes the child objects first and passes
 * the pointers to the component last. Register is the entry point and also brings in the staff
 * templates, but not the staff scenes, which are registered by a separate call. Other screens
 * reach these templates through the path constants alone.
 */
#include "content/club/Club.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/club/Staff.h"
#include "content/kit/Layout.h"
#include "game/club/atelier/AvatarRow.h"
#include "game/kit/faces/ObjectNames.h"
#include "game/kit/items/AtelierDetail.h"
#include "game/kit/items/CharacterRow.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/resources/Resources.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/RawImage.h"

namespace Content::Club {

namespace {

using namespace Content::Shell::Layout;
namespace Ui = Selvora::Scripts::Ui;

// The button fills the whole row, whose 300 by 400 size matches the roster's cells. The dress-up
// picker loads the same template for its smaller cells, so a change here shows on both screens.
// The lock frame starts hidden.
void CharacterRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({300, 400});
    auto* button = Button(root, "CharacterButton", {0, 0}, {300, 400});
    Ui::CharacterRow::Widgets w;
    w.BtnContents = button;
    w.ImgChara = Picture(root, "Chara", {0, 40}, {260, 300});
    w.TxtName = Label(root, "Name", {0, -160}, {280, 60});
    auto& lock = Child(root, "LockFrame", {0, 0}, {300, 400});
    lock.SetActive(false);
    w.LockFrame = &lock;
    root.AddComponent<Ui::CharacterRow>()->SetWidgets(w);
}

void MaterialItemRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({800, 120});
    Ui::Atelier::MaterialItemRow::Widgets w;
    w.ImgIcon = Picture(root, "Icon", {-320, 0}, {100, 100});
    w.TxtName = Label(root, "Name", {-60, 0}, {360, 80});
    w.TxtUserValue = Label(root, "UserValue", {200, 0}, {120, 80});
    w.TxtValue = Label(root, "Value", {330, 0}, {120, 80});
    root.AddComponent<Ui::Atelier::MaterialItemRow>()->SetWidgets(w);
}

void AvatarRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({300, 300});
    auto& picture = Child(root, "Still", {0, 0}, {280, 280});
    root.AddComponent<Ui::AvatarRow>()->SetWidgets(picture.AddComponent<ui::RawImage>());
}

// "btnEmpty" and the make button share one position as two states of one button, and both are left
// active for the component to choose from.
void AtelierDetail(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({960, 1400});
    Ui::AtelierDetail::Widgets w;
    auto& picture = Child(root, "Atelier", {0, 420}, {500, 500});
    w.ImgAtelier = picture.AddComponent<ui::RawImage>();
    w.TxtName = Label(root, "Name", {0, 130});
    w.TxtDetail = Label(root, "Detail", {0, 40}, {800, 120});
    w.TxtCaution = Label(root, "Caution", {0, -60});
    w.ContentsMaterialParent = &Child(root, "Materials", {0, -280}, {800, 360}).transform();
    // Resolved while the panel is built, so the material row must be registered by then.
    w.MaterialItemRow = engine::Resources::Current().Load(MaterialItemRowPath);
    w.BtnEmpty = Button(root, "btnEmpty", {0, -560});
    w.BtnDone = Button(root, Selvora::Scripts::ObjectNames::Done, {0, -560});
    root.AddComponent<Ui::AtelierDetail>()->SetWidgets(w);
}

}  // namespace

void Register(engine::Engine& engine) {
    auto& resources = engine.Resources();
    resources.RegisterTemplate(CharacterRowPath, CharacterRow);
    resources.RegisterTemplate(MaterialItemRowPath, MaterialItemRow);
    resources.RegisterTemplate(AtelierDetailPath, AtelierDetail);
    resources.RegisterTemplate(AvatarRowPath, AvatarRow);
    // The atlas name is the component's own constant, which keeps registration and lookup from
    // drifting apart.
    resources.RegisterSpriteAtlas(std::string(Ui::CharacterRow::CharacterSprites),
                                  {"Aoi", "Hiyori", "Ruri", "Tsumugi", "Kanon", "Mikoto"});
    std::vector<std::string> items;
    // Pads the number to three digits: 7 becomes "item_007" and 60 becomes "item_060". The min
    // keeps the unsigned subtraction from wrapping round if a number ever had more than three
    // digits; it would then get no zeros.
    for (int i = 1; i <= 60; ++i) {
        std::string name = std::to_string(i);
        items.push_back("item_" + std::string(3 - std::min<std::size_t>(3, name.size()), '0') + name);
    }
    resources.RegisterSpriteAtlas(std::string(Ui::Atelier::MaterialItemRow::MaterialSprites), std::move(items));
    RegisterStaff(engine);
}

}  // namespace Content::Club
