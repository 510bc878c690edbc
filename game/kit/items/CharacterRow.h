#pragma once

#include <string_view>

#include "game/data/manager/Held.h"
#include "game/data/master/characters/Character.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/rx/subjects/Subject.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// One roster entry: portrait, name, lock frame and selection frame. In page mode a tap opens the
// character's page; in picker mode (`IsCharacterSelecter`) it emits the row's character. Every
// character pushed is shown, one pushed before the row starts included.
class CharacterRow : public engine::Component {
public:
    // Portraits are the sprite named by the character's Spell in this atlas.
    static constexpr std::string_view CharacterSprites = "Sprites/Characters";

    struct Widgets {
        ui::Image* ImgChara = nullptr;
        engine::GameObject* LockFrame = nullptr;      // optional
        engine::GameObject* SelectedFrame = nullptr;  // optional
        ui::RichText* TxtName = nullptr;              // optional
        ui::Button* BtnContents = nullptr;
    };

    bool IsCharacterSelecter = false;
    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::Character>> CharacterProperty{nullptr};
    rx::ReactiveProperty<bool> IsSelectedProperty{false};

    rx::Observable<VxModule::Database::Held<VxModule::Database::Character>> OnSelectedCharacterSubject() {
        return _onSelectedCharacterSubject.AsObservable();
    }

    void SetWidgets(const Widgets& widgets);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Show(const VxModule::Database::Character& character);
    void Tap();

    engine::Handle<ui::Image> _imgChara;
    engine::Handle<engine::GameObject> _lockFrame;
    engine::Handle<engine::GameObject> _selectedFrame;
    engine::Handle<ui::RichText> _txtName;
    engine::Handle<ui::Button> _btnContents;
    rx::Subject<VxModule::Database::Held<VxModule::Database::Character>> _onSelectedCharacterSubject;
};

}  // namespace Selvora::Scripts::Ui
