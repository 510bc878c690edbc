#pragma once

#include "game/data/manager/Held.h"
#include "game/data/master/characters/EpisodeAvatar.h"
#include "game/data/master/characters/EpisodeAvatarMaterial.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/rx/subjects/Subject.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui::Atelier {

// One material of a costume: its icon and name, and the counts held and needed. The held count is
// red while it falls short.
class MaterialItemRow : public engine::Component {
public:
    static constexpr std::string_view MaterialSprites = "Sprites/ElementStrings";

    struct Widgets {
        ui::Image* ImgIcon = nullptr;
        ui::RichText* TxtName = nullptr;
        ui::RichText* TxtUserValue = nullptr;
        ui::RichText* TxtValue = nullptr;
    };

    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::EpisodeAvatarMaterial>>
        EpisodeAvatarMaterialProperty{nullptr};

    void SetWidgets(const Widgets& widgets);

protected:
    void Start() override;

private:
    void Show(const VxModule::Database::EpisodeAvatarMaterial& material);

    engine::Handle<ui::Image> _imgIcon;
    engine::Handle<ui::RichText> _txtName;
    engine::Handle<ui::RichText> _txtUserValue;
    engine::Handle<ui::RichText> _txtValue;
};

}  // namespace Selvora::Scripts::Ui::Atelier

namespace Selvora::Scripts::Ui {

// The costume-making detail of the atelier: the costume's picture, name and description, a row per
// material, and the make button when every material is held in the needed amount (an inactive
// placeholder, whose tap explains, otherwise). Make emits the costume on OnSelectedSubject; the
// atelier scene sends the call. Each costume shown replaces the rows of the one before. The
// caution label and both buttons are optional.
class AtelierDetail : public engine::Component {
public:
    static constexpr const char* ShortageMessage = "必要な素材が足りません";

    struct Widgets {
        ui::RawImage* ImgAtelier = nullptr;
        ui::RichText* TxtName = nullptr;
        ui::RichText* TxtDetail = nullptr;
        ui::RichText* TxtCaution = nullptr;  // optional
        engine::Transform* ContentsMaterialParent = nullptr;
        const engine::Template* MaterialItemRow = nullptr;
        ui::Button* BtnEmpty = nullptr;  // optional
        ui::Button* BtnDone = nullptr;   // optional
    };

    // Set by the atelier scene with a forced notification; null values are ignored.
    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::EpisodeAvatar>> EpisodeAvatarProperty{
        nullptr};

    rx::Observable<VxModule::Database::Held<VxModule::Database::EpisodeAvatar>> OnSelectedSubject() {
        return _onSelectedSubject.AsObservable();
    }

    void SetWidgets(const Widgets& widgets);

protected:
    void Start() override;

private:
    void Show(const VxModule::Database::EpisodeAvatar& episodeAvatar);

    engine::Handle<ui::RawImage> _imgAtelier;
    engine::Handle<ui::RichText> _txtName;
    engine::Handle<ui::RichText> _txtDetail;
    engine::Handle<ui::RichText> _txtCaution;
    engine::Handle<engine::Transform> _contentsMaterialParent;
    const engine::Template* _materialItemRow = nullptr;
    engine::Handle<ui::Button> _btnEmpty;
    engine::Handle<ui::Button> _btnDone;
    rx::Subject<VxModule::Database::Held<VxModule::Database::EpisodeAvatar>> _onSelectedSubject;
};

}  // namespace Selvora::Scripts::Ui
