#pragma once

#include <cstdint>

#include "game/data/manager/Held.h"
#include "game/data/master/characters/Character.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// The roster's two menu panels: a CharacterChangeRow per master character; a pick shows the
// confirm button, or its inactive look when the pick is the current choice; confirm sends the
// change. They stay under the roster's menu parent rather than opening windows of their own, so
// opening one replaces the other; exit and a completed change only hide them.
class CharacterChoicePanel : public engine::Component {
public:
    struct Widgets {
        ui::Button* BtnExit = nullptr;
        ui::Button* BtnChange = nullptr;
        ui::Button* BtnChangeEmpty = nullptr;
        engine::Transform* ContentsParent = nullptr;
        const engine::Template* CharaChangeRow = nullptr;
        ui::Button* BtnPrev = nullptr;
        ui::Button* BtnNext = nullptr;
        ui::Image* ImgNowChara = nullptr;
        ui::RichText* TxtNowChara = nullptr;
        ui::Image* ImgAfterChara = nullptr;
        ui::RichText* TxtAfterChara = nullptr;
        engine::GameObject* ObjNoSelet = nullptr;
    };

    // The picked character's id; 0 while nothing is picked.
    std::int32_t afterCharacterID = 0;

    void SetWidgets(const Widgets& widgets);

protected:
    void Start() override;
    void Hide() { gameObject().SetActive(false); }

    // The choice the panel changes.
    virtual VxModule::Database::Held<VxModule::Database::Character> Current() const = 0;
    virtual bool Locks(const VxModule::Database::Character& character) const = 0;
    // Sends the change of afterCharacterID.
    virtual void Change() = 0;

    engine::Handle<ui::Button> _btnChange;
    engine::Handle<ui::Button> _btnChangeEmpty;

private:
    void Pick(const VxModule::Database::Character& picked);

    engine::Handle<ui::Button> _btnExit;
    engine::Handle<engine::Transform> _contentsParent;
    const engine::Template* _charaChangeRow = nullptr;
    engine::Handle<ui::Button> _btnPrev;
    engine::Handle<ui::Button> _btnNext;
    engine::Handle<ui::Image> _imgNowChara;
    engine::Handle<ui::RichText> _txtNowChara;
    engine::Handle<ui::Image> _imgAfterChara;
    engine::Handle<ui::RichText> _txtAfterChara;
    engine::Handle<engine::GameObject> _objNoSelet;
};

// Switches the club's character among the held ones ("api/users/change_chara"); characters the
// player does not hold are greyed and locked. The confirm buttons start as the template shows
// them; a confirm before any pick only hides the panel.
class CharacterChangePanel : public CharacterChoicePanel {
protected:
    VxModule::Database::Held<VxModule::Database::Character> Current() const override;
    bool Locks(const VxModule::Database::Character& character) const override;
    void Change() override;
};

// Chooses the favourite character, held or not ("api/users/urage_set"). On success the id is kept
// under "UrgeSelectedCharacterD" at once; the profile takes the answer when the confirm dialog
// closes (or, should the panel or dialog go first, then).
class UrgeChangePanel : public CharacterChoicePanel {
protected:
    void Start() override;
    VxModule::Database::Held<VxModule::Database::Character> Current() const override;
    bool Locks(const VxModule::Database::Character&) const override { return false; }
    void Change() override;
};

}  // namespace Selvora::Scripts::Ui
