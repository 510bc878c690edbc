#pragma once

#include <memory>
#include <vector>

#include "game/club/staff/WorkSetList.h"
#include "game/kit/panels/PopupContentsBase.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// One master work of the work list: name, duration, type and the price of its next release
// (money before the first, dia after, with the slots already open). While the tutorial's flag
// is 4 only work 1 can be tapped. The row's object is named "WorkListRow(Clone)".
class WorkListRow : public engine::Component {
public:
    rx::ReactiveProperty<WorkRef> WorkProperty{nullptr};

    struct Widgets {
        ui::Button* BtnContents = nullptr;
        ui::RichText* TxtName = nullptr;
        std::vector<ui::Image*> ImgIcons;
        ui::Image* ImgTypeFrame = nullptr;
        ui::RichText* TxtType = nullptr;
        ui::RichText* TxtTime = nullptr;
        ui::RichText* TxtRelease = nullptr;
        ui::Image* ImgRelease = nullptr;
        std::shared_ptr<const engine::Sprite> DiaIcon;
    };
    void SetWidgets(const Widgets& widgets);

    rx::Observable<WorkRef> OnClickAsObservable();

protected:
    void Awake() override;

private:
    void Show(const VxModule::Database::Work& work);

    engine::Handle<ui::Button> _btnContents;
    engine::Handle<ui::RichText> _txtName;
    std::vector<engine::Handle<ui::Image>> _imgIcons;
    engine::Handle<ui::Image> _imgTypeFrame;
    engine::Handle<ui::RichText> _txtType, _txtTime, _txtRelease;
    engine::Handle<ui::Image> _imgRelease;
    std::shared_ptr<const engine::Sprite> _diaIcon;
};

// The release offer of a work: its details, the slots before and after, the price, and the
// empty button in place of enter when the player cannot pay (money: the notice
// "Message_Empty_Money"; dia: the dia-shortage dialog). At the maximum it only informs. It decides
// once, from the money, dia and released works at its start.
class WorkReleaseDetail : public PopupContentsBase<WorkRef> {
public:
    struct Widgets {
        ui::RichText* TxtTitle = nullptr;
        ui::RichText* TxtMessage = nullptr;
        ui::RichText* TxtWorkName = nullptr;
        ui::RichText* TxtWorkType = nullptr;
        ui::RichText* TxtWorkTime = nullptr;
        ui::RichText* TxtWorkReward = nullptr;
        engine::GameObject* FrameReleaseCount = nullptr;
        engine::GameObject* FrameReleaseCountPrev = nullptr;
        engine::GameObject* FrameReleaseCountArrow = nullptr;
        engine::GameObject* FrameReleaseValue = nullptr;
        ui::Image* ImgMoneyIcon = nullptr;
        ui::Image* ImgDiaIcon = nullptr;
        ui::RichText* TxtReleaseValue = nullptr;
        std::vector<ui::Image*> ImgBeforeIcons;
        std::vector<ui::Image*> ImgAfterIcons;
    };
    void SetWidgets(const Widgets& widgets);

protected:
    void StartPopup() override;

private:
    void Show(const VxModule::Database::Work& work);

    engine::Handle<ui::RichText> _txtMessage, _txtWorkName, _txtWorkType, _txtWorkTime, _txtWorkReward,
        _txtReleaseValue;
    engine::Handle<engine::GameObject> _frameReleaseCount, _frameReleaseCountPrev, _frameReleaseCountArrow,
        _frameReleaseValue;
    engine::Handle<ui::Image> _imgMoneyIcon, _imgDiaIcon;
    std::vector<engine::Handle<ui::Image>> _imgBeforeIcons, _imgAfterIcons;
};

}  // namespace Selvora::Scripts::Ui

namespace Selvora::Scripts::Scene {

// The list of every master work and its release panel; a purchase stores the released works and
// rebuilds the list.
class WorkScene : public engine::Component {
public:
    struct Widgets {
        engine::Transform* ContentsParent = nullptr;
        const engine::Template* WorkListRow = nullptr;
        engine::Transform* WorkDetailParent = nullptr;
        const engine::Template* WorkReleaseDetail = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    void ShowContents();
    void SelectedWork(const Ui::WorkRef& work);

protected:
    void Start() override;

private:
    engine::Handle<engine::Transform> _contentsParent;
    const engine::Template* _workListRow = nullptr;
    engine::Handle<engine::Transform> _workDetailParent;
    const engine::Template* _workReleaseDetail = nullptr;
};

}  // namespace Selvora::Scripts::Scene
