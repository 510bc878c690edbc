/*
 * Builds a picker with a row for each master character and merges the taps of the rows into one
 * subject, which owners observe. Start does the work in a fixed order: rows first, then the
 * highlighting, then the announcement of the current choice, so that the announcement reaches rows
 * that are already there. _characterRows holds handles to the rows, for placing and highlighting
 * them.
 */
#include "game/club/characters/CharacterSelecterList.h"

#include <algorithm>

#include "game/data/facade/NuvelaData.h"
#include "game/data/master/MasterData.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace Selvora::Scripts::Ui {

namespace {
namespace Db = VxModule::Database;
using Utility::NuvelaData;
}  // namespace

// The base Awake runs for a popup only; an embedded list goes straight to Start.
void CharacterSelecterList::Awake() {
    if (_isPopupContents) ContentsBase::Awake();
}

void CharacterSelecterList::Start() {
    ContentsBase::Start();
    if (engine::Transform* parent = _contentsParent.Get()) {
        for (std::int32_t i = parent->childCount() - 1; i >= 0; --i) engine::Destroy(&parent->GetChild(i).gameObject());
        const auto master = NuvelaData::MasterDataManager().Data();
        const Db::HeldRows<Db::Character> characters =
            Db::HeldLookup::All(master, &Db::MasterData::Characters, [](const Db::Character&) { return true; });
        for (const auto& character : characters) {
            // Without a row template the list stays empty, but the current choice is still
            // announced below.
            if (!_characterRow) break;
            engine::GameObject& made = engine::Instantiate(*_characterRow, parent);
            // The number of rows gathered so far is the grid index: the first row is placed at 0
            // and the third at 2. The row must therefore be placed before it is added to the
            // vector.
            ui::PlaceInGrid(*parent, made, static_cast<std::int32_t>(_characterRows.size()));
            auto* row = made.GetComponent<CharacterRow>();
            if (row == nullptr) continue;
            // Set before the character, so that whatever reacts to the character already finds the
            // row in picker mode.
            row->IsCharacterSelecter = true;
            row->CharacterProperty.SetValue(character);
            row->OnSelectedCharacterSubject()
                .Subscribe([this](const Db::Held<Db::Character>& picked) { _selectCharacterSubject.OnNext(picked); })
                .AddTo(*row);
            _characterRows.emplace_back(row);
        }
    }
    if (_isTabSelectable) {
        // Subscribed before the choice is announced below, so the starting choice is highlighted
        // just like a tapped one.
        _selectCharacterSubject.AsObservable()
            .Subscribe([this](const Db::Held<Db::Character>& picked) {
                // Every row is told, not just the picked one, so the previous highlight goes out.
                // A null pick clears them all.
                for (const auto& handle : _characterRows)
                    if (CharacterRow* row = handle.Get())
                        row->IsSelectedProperty.SetValueAndForceNotify(picked != nullptr &&
                                                                        row->CharacterProperty.Value() == picked);
            })
            .AddTo(*this);
    }
    // Null while the profile names no such character: owners ignore it.
    _selectCharacterSubject.OnNext(isUrgeCharacter ? NuvelaData::UrgeSelectedCharacter()
                                                   : NuvelaData::SelectedCharacter());
}

void CharacterSelecterList::DismissSelecter() {
    // Asked before Dismiss, so the answer does not depend on what dismissing does to the window.
    const bool embedded = Window() == nullptr;
    Dismiss();
    if (embedded) engine::Destroy(&gameObject());
}

void CharacterSelecterList::OnDestroy() { _selectCharacterSubject = {}; }

}  // namespace Selvora::Scripts::Ui
