/*
 * Each screen's Create lays out a root under the canvas and fills it with rows read from
 * NuvelaData. On the staff and work screens a row tap leads through panels or a dialog to a
 * request sent with Post. The answer is written back to the user data manager first and
 * ShowContents then rebuilds the list from it, so that manager is the state the screens share. The
 * puzzle staff picker sends nothing: it writes a preference and counts battle taps. The counters
 * go up before a request leaves, so they count attempts, not answers.
 */
#include "tests/game/story/commands/TutorialScreensFixture.h"

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/dialog/Dialog.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/shared/PrefKey.h"
#include "game/data/utility/Nuvela.h"
#include "game/server/apis/Api.h"
#include "game/server/pipeline/DoAipResponse.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/rx/observables/Timer.h"
#include "platform/rx/operators/Where.h"
#include "platform/rx/operators/Take.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/widgets/Toggle.h"

namespace Selvora::Scripts::Scenario::Testing {

namespace {

namespace Apis = VxModule::Network::Apis;
namespace Res = VxModule::Network::Response;
using Utility::NuvelaData;
using Utility::NuvelaExtensions;

// Looks the manager up on each call, so no reference to it is kept between requests.
Apis::ProvidedApi& Provided() { return Dravo::Di::DiExtends::GetManager<Apis::Api>(nullptr).Provided(); }

engine::GameObject& Rect(engine::GameObject& parent, const std::string& name, float x, float y, float width,
                         float height) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent.transform());
    auto* rect = object.AddComponent<ui::RectTransform>();
    rect->SetAnchoredPosition({x, y});
    rect->SetSizeDelta({width, height});
    return object;
}

// The subscriber is empty because the answer is handled in onSuccess. Tying the subscription to
// the owner matters: the callbacks capture the owning scene and must not outlive it. Callers name
// Answer explicitly, since it cannot be deduced from a lambda passed as std::function.
template <class Answer, class Owner>
void Post(Owner& owner, const rx::Observable<Answer>& call, std::function<void(const Answer&)> onSuccess) {
    NuvelaExtensions::DoAipResponse<Answer>(call, std::move(onSuccess), nullptr)
        .Subscribe([](const Answer&) {})
        .AddTo(owner);
}

}  // namespace

ui::Button& MakeButton(engine::GameObject& parent, const std::string& name, float x, float y, float width,
                       float height) {
    engine::GameObject& object = Rect(parent, name, x, y, width, height);
    object.AddComponent<ui::Image>();
    return *object.AddComponent<ui::Button>();
}

// ---- Staff

StaffScene& StaffScene::Create(engine::GameObject& canvas) {
    engine::GameObject& root = Rect(canvas, "StaffScene", 0, 0, 1000, 1800);
    auto& scene = *root.AddComponent<StaffScene>();
    // The list must be set before ShowContents, which dereferences it without a check.
    scene.list_ = &Rect(root, "Contents", -300, 0, 300, 1800);
    scene.ShowContents();
    return scene;
}

// Run at creation and again after each stored answer. The old rows go before the data is checked,
// so missing staff data leaves an empty list rather than stale rows.
void StaffScene::ShowContents() {
    // Counting down keeps the remaining indexes valid even when a destroyed child leaves the
    // parent at once.
    for (std::int32_t i = list_->transform().childCount() - 1; i >= 0; --i)
        engine::Destroy(&list_->transform().GetChild(i).gameObject());
    const auto staffs = NuvelaData::UserDataManager().UserStaffData();
    if (!staffs || !staffs->UserStaffs()) return;
    float y = 800;
    for (const Db::Users::UserStaff& member : *staffs->UserStaffs()) {
        // The record lies inside the staff collection, so the handle is built from both the
        // collection and the pointer to the member.
        const Db::Held<Db::Users::UserStaff> held(staffs, &member);
        ui::Button& button = MakeButton(*list_, "StaffListRow(Clone)", 0, y, 200, 60);
        auto* row = button.gameObject().AddComponent<StaffListRow>();
        ui::Button& detail = MakeButton(button.gameObject(), "btnDetail", 160, 0, 80, 60);
        detail.onClick().AddListener([row] { ++row->detailTaps; });
        row->UserStaffProperty.SetValueAndForceNotify(held);
        // The property is read at tap time, so a value set on the row later is the one selected.
        button.onClick().AddListener([this, row] { SelectedUserStaff(row->UserStaffProperty.Value()); });
        // Rows are 60 high and 80 apart: 800, 720, 640, each with a gap of 20.
        y -= 80;
    }
}

// Makes a new panel on every call, as a sibling of the list. Rebuilding the list therefore leaves
// panels open, and whoever opens one must also close it.
engine::GameObject& StaffScene::Panel(const std::string& name) {
    return Rect(gameObject(), name, 250, 0, 450, 1800);
}

// The state is judged when the row is tapped. IsWorking is asked first, so a completed work is
// collected only from a member still marked as working; a member who is not working gets the list
// of works whatever IsWorkCompleted says.
void StaffScene::SelectedUserStaff(const Db::Held<Db::Users::UserStaff>& staff) {
    if (!staff) return;
    if (!staff->IsWorking()) {
        ShowWorkSetList(staff);
    } else if (staff->IsWorkCompleted()) {
        Recompense(staff);
    } else {
        ShowUseItemDetail(staff);
    }
}

void StaffScene::ShowWorkSetList(const Db::Held<Db::Users::UserStaff>& staff) {
    engine::GameObject& panel = Panel("WorkSetList(Clone)");
    // Without master works the panel still opens, but has no rows.
    const auto master = NuvelaData::MasterDataManager().Data();
    if (!master || !master->Works()) return;
    float y = 800;
    for (const Db::Work& work : *master->Works()) {
        ui::Button& row = MakeButton(panel, "WorkSetListRow(Clone)", 0, y, 300, 30);
        // A work not released cannot be chosen.
        row.SetInteractable(NuvelaData::UserWorkDataFromWorkID(work.ID()) != nullptr);
        const engine::Handle<engine::GameObject> list(&panel);
        // The id is copied because the loop's reference to the work is gone by the time of the
        // tap. The list closes before the detail panel takes its place.
        row.onClick().AddListener([this, staff, list, workId = work.ID()] {
            engine::Destroy(list.Get());
            ShowWorkSetDetail(staff, workId);
        });
        y -= 40;
    }
}

// The staff handle must not be null here; SelectedUserStaff has already turned away empty ones.
void StaffScene::ShowWorkSetDetail(const Db::Held<Db::Users::UserStaff>& staff, std::int32_t workId) {
    engine::GameObject& panel = Panel("WorkSetDetail(Clone)");
    const engine::Handle<engine::GameObject> open(&panel);
    MakeButton(panel, "btnEnter", 0, -700).onClick().AddListener([this, open, staffId = staff->StaffID(), workId] {
        engine::Destroy(open.Get());
        Consign(staffId, workId);
    });
}

// Reached both from the detail panel and from a yes to the re-dispatch question, so consigns
// counts the two together.
void StaffScene::Consign(std::int32_t staffId, std::int32_t workId) {
    ++consigns;
    // The request takes a list of staff and work pairs; this one holds a single pair.
    const Apis::Works::ConsignRequest request(Utility::Nuvela::RequestBase(), {{staffId, workId}});
    Post<Res::UserStaffResponse>(*this, Provided().Work().ConsignAsObservable(request),
                                 [this](const Res::UserStaffResponse& answer) {
                                     auto& user = NuvelaData::UserDataManager();
                                     // Both stores come before ShowContents, which reads the staff
                                     // data back from the manager.
                                     NuvelaExtensions::SetUserData(user, answer.UserData());
                                     user.SetUserStaffData(answer.UserStaffData());
                                     ShowContents();
                                 });
}

void StaffScene::Recompense(const Db::Held<Db::Users::UserStaff>& staff) {
    ++recompenses;
    const auto assigned = NuvelaData::UserWorkDataFromID(staff->UserWorkID());
    // The member refers to the user's own work record, while a dispatch needs the master work's
    // id. If UserWorkID is 7 and that record names work 3, workId is 3; if no record is found, 7
    // itself is used.
    const std::int32_t workId = assigned ? assigned->WorkID() : staff->UserWorkID();
    const Apis::Works::RecompenseRequest request(Utility::Nuvela::RequestBase(),
                                                 Apis::Works::RecompenseRequest::ModeTypeEnum::One, staff->StaffID());
    Post<Res::WorkRecompenseResponse>(
        *this, Provided().Work().RecompenseAsObservable(request),
        [this, staff, workId](const Res::WorkRecompenseResponse& answer) {
            auto& user = NuvelaData::UserDataManager();
            NuvelaExtensions::SetUserData(user, answer.UserData());
            user.SetUserItemData(answer.UserItemData());
            user.SetUserStaffData(answer.UserStaffData());
            user.SetUserOrderMissionData(answer.UserOrderMissionData());
            user.SetUserMissionCounterData(answer.UserMissionCounterData());
            ShowContents();
            // Opened only once the answer is stored, so the result panel appears over a list that
            // is already up to date.
            engine::GameObject& panel = Panel("WorkResultDetail(Clone)");
            const engine::Handle<engine::GameObject> open(&panel);
            MakeButton(panel, "btnEnter", 0, -700).onClick().AddListener([this, open, staff, workId] {
                engine::Destroy(open.Get());
                OpenReWorkingDialog(staff, workId);
            });
        });
}

// Asks whether to send the same member to the same work again. The button is renamed when the
// dialog's frame arrives, and a frame without an OK button is left as it is.
void StaffScene::OpenReWorkingDialog(const Db::Held<Db::Users::UserStaff>& staff, std::int32_t workId) {
    auto dialog = Common::Ui::Dialog::Dialog::YesNo();
    dialog->Title.SetValue("Confirm");
    dialog->Message.SetValue("Message_StaffReWorkSet");
    // The screen's question names its yes button so.
    dialog->OpenAsObservable()
        .Subscribe([](const auto& frame) {
            if (frame.Get() != nullptr && frame.Get()->OkButton() != nullptr)
                frame.Get()->OkButton()->gameObject().SetName("Button_Yes");
        })
        .AddTo(*this);
    dialog->Result.AsObservable()
        .Subscribe([this, staffId = staff->StaffID(), workId](const Dravo::URP::DIalog::YesNoEnum& answer) {
            // Any other answer sends nothing. A collection followed by a yes adds one to
            // recompenses and one to consigns.
            if (answer == Dravo::URP::DIalog::YesNoEnum::Yes) Consign(staffId, workId);
        })
        .AddTo(*this);
}

// The panel closes either on the answer to an item use or through the check made once a second,
// whichever comes first. A work ending 2.4 seconds after opening closes it at the third tick. The
// check belongs to the panel, so it ends with it.
void StaffScene::ShowUseItemDetail(const Db::Held<Db::Users::UserStaff>& staff) {
    engine::GameObject& panel = Panel("StaffUseItemDetail(Clone)");
    const engine::Handle<engine::GameObject> open(&panel);
    MakeButton(panel, "btnChange", 0, -700).onClick().AddListener([this, open, staffId = staff->StaffID()] {
        // The panel stays open until the answer, so each further tap counts and sends another
        // request.
        ++itemUses;
        const Apis::Works::UseItemRequest request(Utility::Nuvela::RequestBase(), staffId);
        Post<Res::UserStaffResponse>(*this, Provided().Work().UseItemAsObservable(request),
                                     [this, open](const Res::UserStaffResponse& answer) {
                                         auto& user = NuvelaData::UserDataManager();
                                         NuvelaExtensions::SetUserData(user, answer.UserData());
                                         user.SetUserStaffData(answer.UserStaffData());
                                         ShowContents();
                                         // The countdown may have closed the panel already, which
                                         // is why a handle is captured and not a reference.
                                         engine::Destroy(open.Get());
                                     });
    });
    // Its countdown closes it once the work has ended.
    rx::Interval(1.0)
        .Where([staff](std::int64_t) { return staff->IsWorkCompleted(); })
        .Take(1)
        .Subscribe([open](std::int64_t) { engine::Destroy(open.Get()); })
        .AddTo(panel);
}

// ---- Works

WorkScene& WorkScene::Create(engine::GameObject& canvas) {
    engine::GameObject& root = Rect(canvas, "WorkScene", 0, 0, 1000, 1800);
    auto& scene = *root.AddComponent<WorkScene>();
    scene.ShowContents();
    return scene;
}

void WorkScene::ShowContents() {
    // Replaces the whole container, not just its rows; on the first call there is none to remove.
    // A release panel is its sibling and is not touched.
    if (engine::Transform* old = transform().Find("Contents")) engine::Destroy(&old->gameObject());
    engine::GameObject& list = Rect(gameObject(), "Contents", -300, 0, 300, 1800);
    const auto master = NuvelaData::MasterDataManager().Data();
    if (!master || !master->Works()) return;
    float y = 800;
    for (const Db::Work& work : *master->Works()) {
        // Works are listed whether held or not; holding one only changes how the purchase is paid.
        MakeButton(list, "WorkListRow(Clone)", 0, y, 300, 30).onClick().AddListener([this, workId = work.ID()] {
            SelectedWork(workId);
        });
        y -= 60;
    }
}

void WorkScene::SelectedWork(std::int32_t workId) {
    engine::GameObject& panel = Rect(gameObject(), "WorkReleaseDetail(Clone)", 250, 0, 450, 1800);
    const engine::Handle<engine::GameObject> open(&panel);
    // Settled when the panel opens, not when the button is tapped.
    const bool held = NuvelaData::UserWorkDataFromWorkID(workId) != nullptr;
    MakeButton(panel, "btnEnter", 0, -700).onClick().AddListener([this, open, workId, held] {
        engine::Destroy(open.Get());
        ++purchases;
        using Buy = Apis::Works::BuyRequest;
        const Buy request(Utility::Nuvela::RequestBase(), workId, held ? Buy::BuyTypeEnum::Dia : Buy::BuyTypeEnum::Money);
        Post<Res::WorkResponse>(*this, Provided().Work().BuyAsObservable(request), [this](const Res::WorkResponse& answer) {
            auto& user = NuvelaData::UserDataManager();
            NuvelaExtensions::SetUserData(user, answer.UserData());
            // The next panel reads this data. Once the answer lists a work bought with money,
            // tapping its row again leads to a dia purchase.
            user.SetUserWorkData(answer.UserWorkData());
            user.SetUserOrderMissionData(answer.UserOrderMissionData());
            user.SetUserMissionCounterData(answer.UserMissionCounterData());
            ShowContents();
        });
    });
}

// ---- Puzzle staff

PuzzleStaffSelector& PuzzleStaffSelector::Create(engine::GameObject& canvas) {
    engine::GameObject& root = Rect(canvas, "PuzzleStaffSelector", 0, 0, 1000, 1800);
    auto& selector = *root.AddComponent<PuzzleStaffSelector>();
    const auto staffs = NuvelaData::UserDataManager().UserStaffData();
    float y = 800;
    if (staffs && staffs->UserStaffs()) {
        for (const Db::Users::UserStaff& member : *staffs->UserStaffs()) {
            engine::GameObject& row = Rect(root, "PuzzleStaffListRow(Clone)", -300, y, 300, 60);
            row.AddComponent<ui::Image>();
            auto* toggle = row.AddComponent<ui::Toggle>();
            toggle->onValueChanged().AddListener([staffId = member.StaffID()](bool on) {
                // Only switching on writes, so switching a row off keeps the stored id. The
                // toggles are not grouped here: with members 4 and then 9 switched on, 9 is
                // stored.
                if (on) engine::PlayerPrefs::SetInt(Settings::PrefKey::PuzzleSelectStaffID, staffId);
            });
            y -= 80;
        }
    }
    selector.battle = &MakeButton(root, "btnBattle", 250, -700);
    selector.battle->onClick().AddListener([&selector] { ++selector.starts; });
    return selector;
}

}  // namespace Selvora::Scripts::Scenario::Testing
