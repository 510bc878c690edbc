#pragma once

#include <vector>

#include "game/data/manager/Held.h"
#include "game/data/master/staff/Work.h"
#include "game/data/users/UserWork.h"
#include "game/kit/panels/PopupContentsBase.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/rx/subjects/Subject.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

using UserWorkRef = VxModule::Database::Held<VxModule::Database::Users::UserWork>;
using WorkRef = VxModule::Database::Held<VxModule::Database::Work>;

// One master work in the dispatch list: locked until released; else its name, type, duration,
// compensation and slots (enabled up to ReleaseCount, grey for each staff member on it), and the
// full frame once every slot is taken. A click yields the released work, or none when full.
class WorkSetListRow : public engine::Component {
public:
    rx::ReactiveProperty<WorkRef> WorkProperty{nullptr};

    struct Widgets {
        ui::Button* BtnContents = nullptr;
        engine::GameObject* LockFrame = nullptr;
        ui::RichText* TxtName = nullptr;
        std::vector<ui::Image*> ImgIcons;
        ui::Image* ImgTypeFrame = nullptr;
        ui::RichText* TxtType = nullptr;
        ui::RichText* TxtTime = nullptr;
        ui::RichText* TxtMoney = nullptr;
        engine::GameObject* MaxWorkerFrame = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    rx::Observable<UserWorkRef> OnClickAsObservable();

    // The tint of a slot taken by a staff member.
    static constexpr engine::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};

protected:
    void Awake() override;

private:
    void Show(const VxModule::Database::Work& work);

    engine::Handle<ui::Button> _btnContents;
    engine::Handle<engine::GameObject> _lockFrame;
    engine::Handle<ui::RichText> _txtName;
    std::vector<engine::Handle<ui::Image>> _imgIcons;
    engine::Handle<ui::Image> _imgTypeFrame;
    engine::Handle<ui::RichText> _txtType;
    engine::Handle<ui::RichText> _txtTime;
    engine::Handle<ui::RichText> _txtMoney;
    engine::Handle<engine::GameObject> _maxWorkerFrame;
};

// The list of works to send a staff member to: a row per master work in table order; a row's
// click is the list's choice with that row's value (a released work, or none when full), after
// which the list dismisses itself as an enter would.
class WorkSetList : public PopupContentsBase<UserWorkRef> {
public:
    void SetRows(engine::Transform* contentsParent, const engine::Template* row);

    rx::Observable<UserWorkRef> OnSelectedAsObservable() const { return selected_.AsObservable(); }

protected:
    void StartPopup() override;

private:
    engine::Handle<engine::Transform> _contentsParent;
    const engine::Template* _workSetListRow = nullptr;
    rx::Subject<UserWorkRef> selected_;
};

}  // namespace Selvora::Scripts::Ui
