/*
 * Builds the staff list from the stored user data and carries a tapped member through the work
 * cycle. A row's click enters SelectedUserStaff, which opens a panel or posts a request; a panel's
 * answer leads to the next panel or to one of the request methods. Each request's shown callback
 * calls ShowContents, so the rows are rebuilt from the stored data instead of being patched one by
 * one. Rows live under the contents parent and panels under the menu parent, so a rebuild leaves
 * an open panel alone.
 */
#include "game/club/staff/StaffScene.h"

#include <algorithm>
#include <memory>

#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/TransformExtends.h"
#include "framework/presentation/dialog/Dialog.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/club/staff/StaffListRow.h"
#include "game/club/staff/WorkTexts.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/shared/AdCategory.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/kit/faces/ObjectNames.h"
#include "game/kit/purchase/NuvelaUi.h"
#include "game/kit/reward/RewardVideoNotices.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/server/apis/Api.h"
#include "game/server/apis/ad/WorkCompleteRequest.h"
#include "game/server/apis/works/RecompenseRequest.h"
#include "game/server/apis/works/UseItemRequest.h"
#include "game/server/response/UserStaffResponse.h"
#include "game/server/response/WorkRecompenseResponse.h"
#include "game/server/response/ads/AdWorkCompleteResponse.h"
#include "game/data/utility/Nuvela.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace Selvora::Scripts::Scene {

namespace {
namespace Db = VxModule::Database;
namespace Apis = VxModule::Network::Apis;
namespace Res = VxModule::Network::Response;
using Se = Dravo::Audio::SourceType::SeEnum;
using Utility::NuvelaData;
using Utility::NuvelaExtensions;
using Utility::ScreenAnswer;
using Utility::ScreenAnswerParts;

constexpr const char* TimeSavingItemType = "WorkTimeSaving";

void Play(engine::Component& owner, Se se) { Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(owner).SePlayer().Play(se, 0); }

Apis::ProvidedApi& Provided() { return Dravo::Di::DiExtends::GetManager<Apis::Api>(nullptr).Provided(); }

std::string Text(const char* key) { return Settings::TextLabelExtends::ReturnTextKey(key); }
}  // namespace

void StaffScene::SetWidgets(const Widgets& w) {
    _contentsParent = w.ContentsParent;
    _staffListRow = w.StaffListRow;
    _staffMenuParent = w.StaffMenuParent;
    _workSetList = w.WorkSetList;
    _workSetDetail = w.WorkSetDetail;
    _workResultDetail = w.WorkResultDetail;
    _staffUseItemDetail = w.StaffUseItemDetail;
    _staffRewardVideoPanel = w.StaffRewardVideoPanel;
}

void StaffScene::Start() { ShowContents(); }

void StaffScene::ShowContents() {
    auto* parent = _contentsParent.Get();
    if (parent == nullptr || _staffListRow == nullptr) return;
    // The old rows go before the data is looked up, so missing staff data leaves an empty list,
    // while a missing parent or row template leaves the list untouched.
    Dravo::Utilities::Extends::TransformExtends::RemoveChildrens(*parent);
    const auto staffs = NuvelaData::UserDataManager().UserStaffData();
    if (!staffs || !staffs->UserStaffs()) return;
    using Entry = SortEntry;
    // Taken, not borrowed: a rebuild inside this one finds it empty.
    std::vector<Entry> entries = std::move(sortBuffer_);
    entries.clear();
    // Allocates only when the collection has outgrown the capacity kept from earlier rebuilds:
    // after a list of 120, one of 80 fits as it is.
    entries.reserve(staffs->UserStaffs()->size());
    for (const Db::Users::UserStaff& member : *staffs->UserStaffs()) {
        // A member without master data sorts as rarity 0 and is still listed. The order is the
        // entry count before the push: members of rarity 3, 1, 3 get orders 0, 1, 2 and are listed
        // as 1, 0, 2.
        const auto master = NuvelaData::MasterStaffData(member.StaffID());
        entries.push_back({master ? master->Rare() : 0, static_cast<std::int32_t>(entries.size()), UserStaffRef(staffs, &member)});
    }
    // Equal rarities keep the collection's order; a stable sort would ask the heap for a buffer.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.rare != b.rare ? a.rare < b.rare : a.order < b.order; });
    std::int32_t index = 0;
    for (const Entry& entry : entries) {
        auto& object = engine::Instantiate(*_staffListRow, parent);
        object.transform().SetLocalScale({1, 1, 1});
        // The index advances for each created object, before the check for the row component, so
        // the grid position always follows the sorted order.
        ui::PlaceInGrid(*parent, object, index++);
        auto* row = object.GetComponent<Ui::StaffListRow>();
        if (row == nullptr) continue;
        row->UserStaffProperty.SetValueAndForceNotify(entry.staff);
        // Both click subscriptions belong to the row, so they end with it and do not pile up on
        // the scene from one rebuild to the next.
        row->OnClickAsObservable().Subscribe([this](const UserStaffRef& staff) { SelectedUserStaff(staff); }).AddTo(*row);
        row->OnClickDetailAsObservable().Subscribe([this](const UserStaffRef& staff) { MoveToDetail(staff); }).AddTo(*row);
    }
    entries.clear();  // the capacity stays; the members' data does not
    // If another rebuild ran inside this one, it left its own buffer here, and this assignment
    // replaces it.
    sortBuffer_ = std::move(entries);
}

void StaffScene::MoveToDetail(const UserStaffRef& staff) {
    SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_StaffDetail, lang::Object::Make(staff));
}

// Creates a panel under the menu parent and returns its component. The result is null when the
// parent or template is missing or the created object has no such component, so each caller checks
// it before pushing a value or subscribing.
template <class Panel>
Panel* StaffScene::Open(const engine::Template* source) {
    auto* parent = _staffMenuParent.Get();
    if (parent == nullptr || source == nullptr) return nullptr;
    auto& object = engine::Instantiate(*source, parent);
    return object.GetComponent<Panel>();
}

// The order of the tests matters: completion is asked only of a member at work, and the
// time-saving choices are reached only while the work still runs. An empty reference is ignored.
void StaffScene::SelectedUserStaff(const UserStaffRef& staff) {
    if (!staff) return;
    if (!staff->IsWorking()) {
        ShowWorkSetList(staff);
        return;
    }
    if (staff->IsWorkCompleted()) {
        RecompenseApiRequest(true, staff);
        return;
    }
    const auto item = NuvelaData::MasterItemData(std::string_view(TimeSavingItemType));
    const auto holding = item ? NuvelaData::UserItemData(item->ID()) : nullptr;
    // A holding with value 0 counts as none. During the tutorial the panel opens even then, so the
    // later branches are reached only once the tutorial is completed.
    if ((holding && holding->Value() > 0) || !NuvelaData::UserDataManager().IsTutorialCompleted()) {
        ShowUseItemDetail(staff);
        return;
    }
    const auto ad = NuvelaData::UserAdSetting(Settings::AdCategory::Work);
    // A missing ad setting counts as permission to play; only a setting that refuses leads on to
    // the item-empty panel.
    if (!ad || ad->DoPlayAd()) {
        ShowRewardVideo(staff);
        return;
    }
    auto* parent = _staffMenuParent.Get();
    if (parent == nullptr) return;
    auto detail = std::make_shared<Ui::ItemDetailModel>();
    detail->Item = item;
    detail->UserItem = holding;
    // Runs the whole decision again instead of opening the time-saving panel directly. If the
    // holding is now above 0 that panel follows, but if the work has finished in the meantime the
    // reward is requested instead.
    Utility::NuvelaUi::ShowItemEmptyPanelAsObservable(*parent, std::move(detail))
        .Subscribe([this, staff](const rx::Unit&) { SelectedUserStaff(staff); })
        .AddTo(*this);
}

void StaffScene::ShowWorkSetList(const UserStaffRef& staff) {
    Play(*this, Se::WindowOpen);
    auto* panel = Open<Ui::WorkSetList>(_workSetList);
    if (panel == nullptr) return;
    panel->OnCloseAsObservable().Subscribe([this](const rx::Unit&) { Play(*this, Se::Cancel); }).AddTo(*panel);
    // The member is captured here because the list hands back only the chosen work; the two are
    // joined into one value for the confirmation panel.
    panel->OnSelectedAsObservable()
        .Subscribe([this, staff](const Ui::UserWorkRef& work) {
            Play(*this, Se::Ok);
            // An empty choice ends in a notice, and neither the confirmation panel nor a request
            // follows.
            if (!work) {
                Ui::ShowTextNotice("Message_SelectWorkerFull");
                return;
            }
            ShowWorkSetDetail(std::make_shared<const Ui::WorkSetData>(Ui::WorkSetData{staff, work}));
        })
        .AddTo(*panel);
}

void StaffScene::ShowWorkSetDetail(const Ui::WorkSetDataRef& data) {
    Play(*this, Se::WindowOpen);
    auto* panel = Open<Ui::WorkSetDetail>(_workSetDetail);
    if (panel == nullptr) return;
    panel->ValueProperty.SetValueAndForceNotify(data);
    // Closing goes one step back: the work list opens anew for the same member. The reference is
    // copied out of the pair, so the callback does not need the pair itself.
    panel->OnCloseAsObservable()
        .Subscribe([this, staff = data->UserStaff](const rx::Unit&) {
            Play(*this, Se::Cancel);
            ShowWorkSetList(staff);
        })
        .AddTo(*panel);
    panel->OnEnterAsObservable()
        .Subscribe([this](const Ui::WorkSetDataRef& chosen) {
            Play(*this, Se::Ok);
            // Both halves are dereferenced for their IDs, so a choice lacking either one sends
            // nothing.
            if (chosen && chosen->UserStaff && chosen->UserWork)
                ConsignApiRequest({ConsignData{chosen->UserStaff->StaffID(), chosen->UserWork->WorkID()}});
        })
        .AddTo(*panel);
}

// Shared by the confirmation panel, which sends one entry, and the repeat question, which sends
// one entry for each member of its list.
void StaffScene::ConsignApiRequest(const std::vector<ConsignData>& list) {
    const Apis::Works::ConsignRequest request(Utility::Nuvela::RequestBase(), list);
    ScreenAnswerParts<StaffScene, Res::UserStaffResponse> parts;
    // The scene comes in as an argument and is not captured, so the callback holds no pointer of
    // its own to a screen that may be gone when the answer arrives.
    parts.shown = [](StaffScene& scene, const Res::UserStaffResponse&) { scene.ShowContents(); };
    ScreenAnswer::Post(*this, Provided().Work().ConsignAsObservable(request), std::move(parts));
}

void StaffScene::RecompenseApiRequest(bool single, const UserStaffRef& staff) {
    Play(*this, Se::WindowOpen);
    using Mode = Apis::Works::RecompenseRequest::ModeTypeEnum;
    // The flag only chooses the mode; the staff ID is sent with either one, so the reference must
    // not be empty even for Mode::All.
    const Apis::Works::RecompenseRequest request(Utility::Nuvela::RequestBase(), single ? Mode::One : Mode::All,
                                                 staff->StaffID());
    ScreenAnswerParts<StaffScene, Res::WorkRecompenseResponse> parts;
    // The member reference from the tap is kept, because the panel's amounts are computed from it
    // and not taken from the answer. The rows are rebuilt first, then the panel opens.
    parts.shown = [staff](StaffScene& scene, const Res::WorkRecompenseResponse&) {
        scene.ShowContents();
        scene.OpenWorkCompletedDialog(staff);
    };
    ScreenAnswer::Post(*this, Provided().Work().RecompenseAsObservable(request), std::move(parts));
}

std::vector<Ui::WorkResult> StaffScene::WorkResults(const Db::Users::UserStaff& staff) {
    std::vector<Ui::WorkResult> results;
    const auto work = Ui::WorkTexts::AssignedWork(staff);
    // The money row is added even when no assigned work is found, so the result is never empty. A
    // work with two items gives three rows; without a work there is just the money row.
    results.push_back({MeonyItemId, NuvelaExtensions::RewardMoney(staff, work)});
    if (work)
        for (const auto& item : NuvelaExtensions::WorkItems(*work)) results.push_back({item->ItemID(), item->Value()});
    return results;
}

void StaffScene::OpenWorkCompletedDialog(const UserStaffRef& staff) {
    auto* panel = Open<Ui::WorkResultDetail>(_workResultDetail);
    if (panel == nullptr) return;
    panel->ValueProperty.SetValueAndForceNotify(std::make_shared<const std::vector<Ui::WorkResult>>(WorkResults(*staff)));
    panel->OnEnterAsObservable()
        .Subscribe([this, staff](const Ui::WorkResultList&) {
            Play(*this, Se::Ok);
            // The rewards handed back by the panel are ignored; the question concerns the member
            // alone, passed as a list of one.
            OpenReWorkingDialog({staff});
        })
        .AddTo(*panel);
}

// Asks whether the listed members should repeat their work and, on yes, sends them all in one
// request. The button subscriptions are tied to the buttons and not to the scene, so the callbacks
// reach the scene through a handle and do nothing once it is gone. An error from the dialog stream
// is swallowed without a notice.
void StaffScene::OpenReWorkingDialog(const std::vector<UserStaffRef>& list) {
    auto dialog = Common::Ui::Dialog::Dialog::YesNo();
    dialog->Title.SetValue(Text("Confirm"));
    dialog->Message.SetValue(Text("Message_StaffReWorkSet"));
    dialog->OkButtonText.SetValue(Text("Yes"));
    dialog->NoButtonText.SetValue(Text("No"));
    engine::Handle<StaffScene> self(this);
    dialog->OpenAsObservable()
        .Subscribe(
            [self, list](const auto& frame) {
                auto* open = frame.Get();
                if (open == nullptr) return;
                // The question's own yes button: the tutorial waits for it by this name, while
                // every other yes/no dialog keeps the frame's.
                if (auto* yes = open->OkButton()) {
                    yes->gameObject().SetName(ObjectNames::Yes);
                    yes->OnClickAsObservable()
                        .Subscribe([self, list](const rx::Unit&) {
                            auto* scene = self.Get();
                            if (scene == nullptr) return;
                            Play(*scene, Se::Ok);
                            std::vector<ConsignData> entries;
                            for (const auto& member : list) {
                                // The work is looked up when yes is pressed, not when the question
                                // opens. A member without one still gets an entry: staff 12 would
                                // be sent as 12 with work 0.
                                const auto work = NuvelaExtensions::UserWork(*member);
                                entries.push_back({member->StaffID(), work ? work->WorkID() : 0});
                            }
                            scene->ConsignApiRequest(entries);
                        })
                        .AddTo(*yes);
                }
                if (auto* no = open->NoButton())
                    no->OnClickAsObservable()
                        .Subscribe([self](const rx::Unit&) {
                            if (auto* scene = self.Get()) Play(*scene, Se::Cancel);
                        })
                        .AddTo(*no);
            },
            [](std::exception_ptr) {})
        .AddTo(*this);
}

void StaffScene::ShowUseItemDetail(const UserStaffRef& staff) {
    Play(*this, Se::WindowOpen);
    auto* panel = Open<Ui::StaffUseItemDetail>(_staffUseItemDetail);
    if (panel == nullptr) return;
    panel->ValueProperty.SetValueAndForceNotify(staff);
    // This also fires when the work runs out while the panel shows, because StaffUseItemDetail
    // then presses its own close button.
    panel->OnCloseAsObservable().Subscribe([this](const rx::Unit&) { Play(*this, Se::Cancel); }).AddTo(*panel);
    panel->OnEnterAsObservable()
        .Subscribe([this](const UserStaffRef& chosen) {
            Play(*this, Se::Ok);
            UseItemApiRequest(chosen);
        })
        .AddTo(*panel);
}

void StaffScene::UseItemApiRequest(const UserStaffRef& staff) {
    // The member comes back from the panel and not from a capture, so it may be empty and is
    // checked before its ID is read.
    if (!staff) return;
    const Apis::Works::UseItemRequest request(Utility::Nuvela::RequestBase(), staff->StaffID());
    ScreenAnswerParts<StaffScene, Res::UserStaffResponse> parts;
    parts.shown = [](StaffScene& scene, const Res::UserStaffResponse&) { scene.ShowContents(); };
    ScreenAnswer::Post(*this, Provided().Work().UseItemAsObservable(request), std::move(parts));
}

void StaffScene::ShowRewardVideo(const UserStaffRef& staff) {
    auto* panel = Open<Ui::StaffRewardVideoPanel>(_staffRewardVideoPanel);
    if (panel == nullptr) return;
    // Set before the value is pushed, since the value is what starts the panel's countdown.
    panel->Placement = "rewardedVideo";
    panel->ValueProperty.SetValueAndForceNotify(staff);
    engine::Handle<StaffScene> self(this);
    // Only the completion of the stream posts the request: its values are ignored, and an error
    // shows the failure notice and posts nothing. The subscription is tied to the scene and not to
    // the panel, so the panel going away does not cut off the result.
    panel->RewardVideoResultSubject.AsObservable()
        .Subscribe([](const rx::Unit&) {},
                   [](std::exception_ptr error) { Ui::ShowRewardVideoFailure(error); },
                   [self, staff] {
                       // Without a live scene the request is not posted at all, since posting
                       // needs the scene as its owner.
                       auto* scene = self.Get();
                       if (scene == nullptr) return;
                       const Apis::Ad::WorkCompleteRequest request(Utility::Nuvela::RequestBase(), staff->StaffID());
                       ScreenAnswerParts<StaffScene, Res::Ads::AdWorkCompleteResponse> parts;
                       parts.shown = [](StaffScene& live, const Res::Ads::AdWorkCompleteResponse&) {
                           live.ShowContents();
                           Ui::ShowTextNotice("Message_AdWatch_Success");
                       };
                       ScreenAnswer::Post(*scene, Provided().Ad().WorkCompleteAsObservable(request), std::move(parts));
                   })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::Scene
