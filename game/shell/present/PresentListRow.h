#pragma once

#include "game/data/manager/Held.h"
#include "game/data/users/UserPresent.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/rx/subjects/Subject.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// One present of the box: its picture, what it is, until when it can be taken, and the button that
// takes it. The owner pushes the present with set-and-force-notify and listens for its receipt.
class PresentListRow : public engine::Component {
public:
    using Present = VxModule::Database::Held<VxModule::Database::Users::UserPresent>;

    struct Widgets {
        ui::Image* ImgIcon = nullptr;
        ui::Image* ImgChara = nullptr;
        ui::RichText* TxtName = nullptr;
        ui::RichText* TxtPeriod = nullptr;
        ui::Button* BtnReceipt = nullptr;
    };

    // The row's present, each time its button is clicked while it shows one.
    rx::Subject<Present> OnReceiptAsObservable;
    rx::ReactiveProperty<Present> UserPresentProperty{nullptr};

    void SetWidgets(const Widgets& widgets);

protected:
    void Start() override;

private:
    void Show(const VxModule::Database::Users::UserPresent& present);

    engine::Handle<ui::Image> _imgIcon;
    engine::Handle<ui::Image> _imgChara;
    engine::Handle<ui::RichText> _txtName;
    engine::Handle<ui::RichText> _txtPeriod;
    engine::Handle<ui::Button> _btnReceipt;
};

}  // namespace Selvora::Scripts::Ui
