/*
 * Builds the character roster and opens the menu panels over it. Start empties both parents, wires
 * the two change buttons, then makes a row for each master character and fills the remaining
 * places with placeholders. Buttons and rows put their panels under the same menu parent, but only
 * the buttons go through OpenMenuPanel, which empties it first. A character chosen in a row
 * travels through the row's subject into the release panel's ValueProperty.
 */
#include "game/club/characters/CharacterListScene.h"

#include "framework/core/extends/TransformExtends.h"
#include "game/kit/items/CharacterRow.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/master/MasterData.h"
#include "game/data/shared/AppSettings.h"
#include "game/club/characters/CharacterChangePanel.h"
#include "game/club/characters/CharacterReleasePanel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace Selvora::Scripts::Scene {

namespace {
namespace Db = VxModule::Database;
using Dravo::Utilities::Extends::TransformExtends;
}  // namespace

// Call before Start, which reads these once. The templates are kept as plain pointers and used on
// later taps, so they must outlive the scene component.
void CharacterListScene::SetWidgets(const Widgets& widgets) {
    _btnCharacterChange = widgets.BtnCharacterChange;
    _btnUrageChange = widgets.BtnUrageChange;
    _contentsMenuParent = widgets.ContentsMenuParent;
    _urgeChangePanel = widgets.UrgeChangePanel;
    _characterChangePanel = widgets.CharacterChangePanel;
    _characterReleasePanel = widgets.CharacterReleasePanel;
    _contentsParent = widgets.ContentsParent;
    _characterRow = widgets.CharacterRow;
    _comingSoon = widgets.ComingSoon;
}

// Both checks come before the clearing, so a missing template leaves the open panel in place.
void CharacterListScene::OpenMenuPanel(const engine::Template* panel) {
    auto* parent = _contentsMenuParent.Get();
    if (parent == nullptr || panel == nullptr) return;
    TransformExtends::RemoveChildrens(*parent);
    engine::Instantiate(*panel, parent);
}

void CharacterListScene::Start() {
    if (auto* parent = _contentsMenuParent.Get()) TransformExtends::RemoveChildrens(*parent);
    if (auto* button = _btnCharacterChange.Get())
        button->OnClickAsObservable()
            .Subscribe([this](const rx::Unit&) { OpenMenuPanel(_characterChangePanel); })
            .AddTo(*this);
    if (auto* button = _btnUrageChange.Get())
        button->OnClickAsObservable().Subscribe([this](const rx::Unit&) { OpenMenuPanel(_urgeChangePanel); }).AddTo(*this);

    auto* parent = _contentsParent.Get();
    // The buttons are wired by now and keep working without a list parent; only the roster is left
    // out and the count stays 0.
    if (parent == nullptr) return;
    TransformExtends::RemoveChildrens(*parent);
    const auto master = Utility::NuvelaData::MasterDataManager().Data();
    if (_characterRow != nullptr && master && master->Characters()) {
        for (const auto& character : Db::HeldLookup::All(master, &Db::MasterData::Characters,
                                                         [](const Db::Character&) { return true; })) {
            // Counted before the row component is looked up: an object without one still takes a
            // place in the grid, and the placeholders must allow for it.
            ++characterNum;
            auto& object = engine::Instantiate(*_characterRow, parent);
            ui::PlaceInGrid(*parent, object);
            auto* row = object.GetComponentInChildren<Ui::CharacterRow>(true);
            if (row == nullptr) continue;
            row->CharacterProperty.SetValueAndForceNotify(character);
            row->OnSelectedCharacterSubject()
                .Subscribe([this](const Db::Held<Db::Character>& selected) {
                    auto* menu = _contentsMenuParent.Get();
                    // A notification without a character opens nothing. The menu parent is fetched
                    // at tap time, since it may have gone since Start.
                    if (!selected || menu == nullptr || _characterReleasePanel == nullptr) return;
                    auto& panel = engine::Instantiate(*_characterReleasePanel, menu);
                    if (auto* release = panel.GetComponentInChildren<Ui::CharacterReleasePanel>(true))
                        release->ValueProperty.SetValueAndForceNotify(selected);
                })
                .AddTo(*this);
        }
    }
    // Starts at the number of characters made: with 5 of them and a maximum of 8, i runs 5, 6, 7
    // and adds three placeholders. At or above the maximum it adds none, and without master data
    // it fills the whole range.
    if (_comingSoon != nullptr)
        for (std::int32_t i = characterNum; i < Settings::AppSettings::MaxCharacter; ++i)
            ui::PlaceInGrid(*parent, engine::Instantiate(*_comingSoon, parent));
}

}  // namespace Selvora::Scripts::Scene
