#pragma once

#include <cstdint>
#include <string>

#include "game/kit/faces/IStaffListRow.h"
#include "game/data/manager/Held.h"
#include "game/data/users/UserStaff.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/widgets/Button.h"

// Stand-ins of the staff, work and puzzle staff screens that a later wave builds: objects with the
// names the tutorial's work steps look for and the behaviour the screens give them, sending the
// screens' own calls through the server layer. Each screen lays itself out on the given canvas.
namespace Selvora::Scripts::Scenario::Testing {

namespace Db = VxModule::Database;

// A row "StaffListRow(Clone)": its own button, and a detail button "btnDetail" below it.
class StaffListRow : public engine::Component, public Ui::IStaffListRow {
public:
    Db::Held<Db::Users::UserStaff> ShownUserStaff() const override { return UserStaffProperty.Value(); }
    rx::ReactiveProperty<Db::Held<Db::Users::UserStaff>> UserStaffProperty{nullptr};
    int detailTaps = 0;
};

// The staff list: a row tap sends an idle member to work (a list of works "WorkSetListRow(Clone)",
// then a panel with "btnEnter"), collects a finished work (the panel "WorkResultDetail(Clone)"
// with "btnEnter", then the re-dispatch question with its yes button "Button_Yes"), or offers the
// time-saving item for a working one ("StaffUseItemDetail(Clone)" with "btnChange"; it closes
// itself once the work has ended).
class StaffScene : public engine::Component {
public:
    static StaffScene& Create(engine::GameObject& canvas);
    void ShowContents();
    void SelectedUserStaff(const Db::Held<Db::Users::UserStaff>& staff);

    // What the screen itself sent: dispatches (its own enter and question), collections, item uses.
    int consigns = 0;
    int recompenses = 0;
    int itemUses = 0;

private:
    void ShowWorkSetList(const Db::Held<Db::Users::UserStaff>& staff);
    void ShowWorkSetDetail(const Db::Held<Db::Users::UserStaff>& staff, std::int32_t workId);
    void Consign(std::int32_t staffId, std::int32_t workId);
    void Recompense(const Db::Held<Db::Users::UserStaff>& staff);
    void OpenReWorkingDialog(const Db::Held<Db::Users::UserStaff>& staff, std::int32_t workId);
    void ShowUseItemDetail(const Db::Held<Db::Users::UserStaff>& staff);
    engine::GameObject& Panel(const std::string& name);

    engine::GameObject* list_ = nullptr;
};

// The work list: rows "WorkListRow(Clone)" (one per master work), each opening a release panel
// whose "btnEnter" buys the work (money when not held, dia when held).
class WorkScene : public engine::Component {
public:
    static WorkScene& Create(engine::GameObject& canvas);
    void ShowContents();

    int purchases = 0;

private:
    void SelectedWork(std::int32_t workId);
};

// The puzzle staff picker: toggle rows "PuzzleStaffListRow(Clone)" that store the chosen member
// under "PuzzleSelectStaffID", and the battle button "btnBattle".
class PuzzleStaffSelector : public engine::Component {
public:
    static PuzzleStaffSelector& Create(engine::GameObject& canvas);

    ui::Button* battle = nullptr;
    int starts = 0;
};

// An object with a rect, an image and a button under the parent, at that local position.
ui::Button& MakeButton(engine::GameObject& parent, const std::string& name, float x, float y, float width = 200,
                       float height = 40);

}  // namespace Selvora::Scripts::Scenario::Testing
