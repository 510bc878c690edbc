#pragma once

#include <memory>
#include <vector>

#include "game/kit/items/CharacterRow.h"
#include "game/kit/faces/ICharacterSelecter.h"
#include "game/data/manager/Held.h"
#include "game/data/master/characters/Character.h"
#include "game/kit/panels/ContentsBase.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/Unit.h"
#include "platform/rx/subjects/Subject.h"

namespace Selvora::Scripts::Ui {

// A character picker: one row in picker mode per master character, in table order. When it starts
// it announces the current choice (the favourite with isUrgeCharacter, else the club's character;
// null while the profile names none), then the character of every row tapped. As a popup it opens
// a window of its own; otherwise it stays part of its screen.
class CharacterSelecterList : public ContentsBase<rx::Unit>, public ICharacterSelecterList {
public:
    // Set by the template.
    engine::Handle<engine::Transform> _contentsParent;
    const engine::Template* _characterRow = nullptr;
    bool _isTabSelectable = false;
    bool _isPopupContents = false;
    // Start from the favourite instead of the club's character.
    bool isUrgeCharacter = false;

    rx::Observable<VxModule::Database::Held<VxModule::Database::Character>> OnSelectCharacterAsObservable()
        const override {
        return _selectCharacterSubject.AsObservable();
    }
    // Dismiss; an embedded list (no window of its own) is destroyed with it.
    void DismissSelecter() override;

    const std::vector<engine::Handle<CharacterRow>>& CharacterRows() const { return _characterRows; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    rx::Subject<VxModule::Database::Held<VxModule::Database::Character>> _selectCharacterSubject;
    std::vector<engine::Handle<CharacterRow>> _characterRows;
};

}  // namespace Selvora::Scripts::Ui
