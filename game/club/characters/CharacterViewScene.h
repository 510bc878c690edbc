#pragma once

#include <string>

#include "game/data/manager/Held.h"
#include "game/data/master/characters/Character.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/graphics/RichText.h"

namespace Selvora::Scripts::Scene {

// One character's 3D model and name, for the character named by the argument (its ID as decimal
// text). Set up on arrival, since the roster move it may make would be dropped while the move here
// still runs.
class CharacterViewScene : public engine::Component {
public:
    void SetWidgets(ui::RichText* name) { _txtName = name; }

    // The master character whose ID the latest navigation argument names; none for a missing,
    // non-text or non-numeric argument, and for one naming no character.
    static VxModule::Database::Held<VxModule::Database::Character> ArgumentCharacter();
    // To the roster with the empty argument, unloading this scene.
    static void MoveToCosPlayerListScene();

protected:
    void Start() override;

private:
    void Arrival();

    engine::Handle<ui::RichText> _txtName;
};

// The album, profile and story stubs load the one fixed model; whether they stay is open.
std::string FixedCharacterModel();
void LoadFixedCharacterModel(engine::Component& owner);

class CharacterAlbumScene : public engine::Component {
protected:
    void Start() override { LoadFixedCharacterModel(*this); }
};

class CharacterStoryScene : public engine::Component {
protected:
    void Start() override { LoadFixedCharacterModel(*this); }
};

}  // namespace Selvora::Scripts::Scene
