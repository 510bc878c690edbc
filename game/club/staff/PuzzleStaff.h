#pragma once

#include <memory>

#include "game/club/staff/StaffSimpleData.h"
#include "game/data/manager/Held.h"
#include "game/data/master/staff/Staff.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/disposables/SerialDisposable.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/rx/subjects/Subject.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/ui/widgets/ToggleGroup.h"

namespace Selvora::Scripts::Ui {

struct StaffSelectModel {
    VxModule::Database::Held<VxModule::Database::Staff> Staff;
    UserStaffRef UserStaff;
};
using StaffSelectModelRef = std::shared_ptr<const StaffSelectModel>;

// One staff member of the puzzle picker, a toggle of the list's group named
// "PuzzleStaffListRow(Clone)". Switched on it stores its staff ID under "PuzzleSelectStaffID".
// A resting member (a puzzle within the last two hours) shows its recovery countdown under an
// overlay whose button offers the recovery item; its toggle never switches on, so the group never
// reports a choice for which no key was stored.
class StaffSelectListRow : public engine::Component {
public:
    rx::ReactiveProperty<StaffSelectModelRef> StaffSelectModelProperty{nullptr};
    rx::ReactiveProperty<bool> IsRecovery{false};

    struct Widgets {
        ui::Image* ImgStaff = nullptr;
        ui::RichText* TxtName = nullptr;
        ui::RichText* TxtRare = nullptr;
        ui::RichText* TxtLv = nullptr;
        engine::GameObject* ObjNoSelected = nullptr;
        ui::Button* BtnNoSelected = nullptr;
        ui::RichText* TxtRecoveryTimer = nullptr;
        engine::GameObject* ObjSelected = nullptr;
        ui::Toggle* Toggle = nullptr;
    };
    void SetWidgets(const Widgets& widgets);
    ui::Toggle* Toggle() const { return _toggle.Get(); }

    // The row's model each time its toggle switches on, none each time it switches off; it starts
    // with the toggle's current state.
    rx::Observable<StaffSelectModelRef> OnSelectStaffObservable();

    void ShowItemUseDialog(const StaffSelectModelRef& model);

protected:
    void Start() override;

private:
    void Show(const StaffSelectModelRef& model);
    bool Resting() const;

    engine::Handle<ui::Image> _imgStaff;
    engine::Handle<ui::RichText> _txtName, _txtRare, _txtLv, _txtRecoveryTimer;
    engine::Handle<engine::GameObject> _objNoSelected, _objSelected;
    engine::Handle<ui::Button> _btnNoSelected;
    engine::Handle<ui::Toggle> _toggle;
    rx::SerialDisposable timer_;
};

// The puzzle picker's list: a row per held staff member by rarity, rebuilt whenever a row's rest
// ends; every row's selections are its own.
class StaffSelectList : public engine::Component {
public:
    rx::Subject<StaffSelectModelRef> OnSelectStaffObservable;

    void SetWidgets(engine::Transform* contentsParent, const engine::Template* row, ui::ToggleGroup* group);
    ui::ToggleGroup* ToggleGroup() const { return _toggleGroup.Get(); }

    void UpdateList();

protected:
    void Start() override { UpdateList(); }

private:
    engine::Handle<engine::Transform> _contentsParent;
    const engine::Template* _staffSelectListRow = nullptr;
    engine::Handle<ui::ToggleGroup> _toggleGroup;
    rx::SerialDisposable rows_;
};

}  // namespace Selvora::Scripts::Ui

namespace Selvora::Scripts::Scene {

// The select scene: it comes up with no choice stored.
class PuzzleStaffSelectScene : public engine::Component {
protected:
    void Awake() override;
};

// The start controls: the placeholder until a row is chosen, then the start button, which tells
// the server the battle starts with the stored choice and moves to the battle; a refused start
// reloads the select scene.
class PuzzleStaffSelector : public engine::Component {
public:
    static constexpr const char* NoChoice = "仲間を選択してください";

    void SetWidgets(Ui::StaffSelectList* list, ui::Button* start, ui::Button* empty);

    void MoveToPuzzle();
    void MoveToPuzzleStaffSelectScene();

protected:
    void Start() override;

private:
    void StartBattle();

    engine::Handle<Ui::StaffSelectList> _staffSelectList;
    engine::Handle<ui::Button> _btnStart, _btnEmpty;
};

// The battle's result: the enemies beaten (the battle's "PuzzleDefeatCount"), the items won and,
// while the puzzle ad may play after the tutorial, the offer to double them.
class PuzzleResultScene : public engine::Component {
public:
    struct Widgets {
        ui::RichText* TxtEnemyValue = nullptr;
        engine::Transform* GetContentsParent = nullptr;
        const engine::Template* GetItemRow = nullptr;
        engine::Transform* MenuCanvas = nullptr;
        ui::RichText* TxtAdResult = nullptr;
        engine::Transform* DoubleUpContentsParent = nullptr;
        ui::Button* BtnVideo = nullptr;
        const engine::Template* VideoPanel = nullptr;
        ui::Button* BtnBack = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    void MoveToBack();
    std::int32_t EnemyValue() const { return enemyValue; }

protected:
    void Start() override;

private:
    void ShowVideo();
    void Rows(engine::Transform& parent) const;

    engine::Handle<ui::RichText> _txtEnemyValue, _txtAdResult;
    engine::Handle<engine::Transform> _getContentsParent, _menuCanvas, _doubleUpContentsParent;
    const engine::Template* _getItemRow = nullptr;
    const engine::Template* _videoPanel = nullptr;
    engine::Handle<ui::Button> _btnVideo, _btnBack;
    std::int32_t enemyValue = 0;
};

}  // namespace Selvora::Scripts::Scene
