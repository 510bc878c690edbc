#pragma once

#include "game/data/manager/Held.h"
#include "game/data/master/characters/Character.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// A row of the change and favourite panels: portrait and name. A tap sets OnSelectedCharacter
// with a forced notification, so tapping the same row again notifies again. A locked row cannot
// be tapped: its portrait is greyed and the lock shows.
class CharacterChangeRow : public engine::Component {
public:
    struct Widgets {
        ui::Image* ImgChara = nullptr;
        ui::Image* ImgLock = nullptr;
        ui::RichText* TxtName = nullptr;
        ui::Button* BtnSelect = nullptr;
    };

    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::Character>> CharacterProperty{nullptr};
    rx::ReactiveProperty<bool> IsLock{false};
    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::Character>> OnSelectedCharacter{nullptr};

    void SetWidgets(const Widgets& widgets);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Handle<ui::Image> _imgChara;
    engine::Handle<ui::Image> _imgLock;
    engine::Handle<ui::RichText> _txtName;
    engine::Handle<ui::Button> _btnSelect;
};

// A plain pick row for a tutorial character list; nothing in the game makes one.
class TutorialSelectCharacterRow : public engine::Component {
public:
    struct Widgets {
        ui::Image* ImgChara = nullptr;
        ui::RichText* TxtName = nullptr;
        ui::Button* BtnSelect = nullptr;
    };

    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::Character>> CharacterProperty{nullptr};
    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::Character>> OnSelectedCharacter{nullptr};

    void SetWidgets(const Widgets& widgets);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Handle<ui::Image> _imgChara;
    engine::Handle<ui::RichText> _txtName;
    engine::Handle<ui::Button> _btnSelect;
};

}  // namespace Selvora::Scripts::Ui
