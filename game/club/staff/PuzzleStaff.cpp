/*
 * Lets the player pick a staff member for a puzzle battle, reports the start to the server, and
 * later shows the winnings with an offer to double them for a video. A choice travels two ways:
 * the row's toggle stores a staff ID in the preferences, and its model passes through the list to
 * the selector, which uses it to swap buttons. The battle request takes its ID from the
 * preferences. When a row's rest ends it raises IsRecovery, and the list rebuilds itself from the
 * user data. The result scene reads the stage clear record afresh whenever it needs the items.
 */
#include "game/club/staff/PuzzleStaff.h"

#include <algorithm>
#include <vector>

#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/PrimitiveExtensions.h"
#include "framework/core/extends/TransformExtends.h"
#include "framework/presentation/dialog/Dialog.h"
#include "framework/presentation/dialog/screens/IItemYesNo.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/club/staff/WorkTexts.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/shared/AdCategory.h"
#include "game/data/shared/PrefKey.h"
#include "game/data/utility/AssetManager.h"
#include "game/data/utility/Nuvela.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/kit/items/ItemRows.h"
#include "game/kit/items/ItemSprites.h"
#include "game/kit/purchase/NuvelaUi.h"
#include "game/kit/reward/RewardVideoNotices.h"
#include "game/kit/reward/RewardVideoPanels.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/server/apis/Api.h"
#include "game/server/apis/ad/PuzzleDoubleUpRequest.h"
#include "game/server/apis/puzzle_games/StaffRecoveryRequest.h"
#include "game/server/apis/puzzle_games/StartRequest.h"
#include "game/server/response/UserStaffItemResponse.h"
#include "game/server/response/UserStaffResponse.h"
#include "game/server/response/ads/AdPuzzleDoubleUpResponse.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"
#include "platform/rx/operators/Select.h"
#include "platform/rx/operators/Take.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace Selvora::Scripts {

namespace {
namespace Db = VxModule::Database;
namespace Apis = VxModule::Network::Apis;
namespace Res = VxModule::Network::Response;
using Dravo::Utilities::Extends::PrimitiveExtensions;
using Se = Dravo::Audio::SourceType::SeEnum;
using Settings::PrefKey;
using Settings::TextLabelExtends;
using Utility::NuvelaData;

void Play(engine::Component& owner, Se se) { Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(owner).SePlayer().Play(se, 0); }
Apis::ProvidedApi& Provided() { return Dravo::Di::DiExtends::GetManager<Apis::Api>(nullptr).Provided(); }
// Opens a one-message dialog and ignores a failure to open. The subscription is tied to no
// component, so a notice can be raised by a row or scene that is about to go away.
void Notice(const std::string& text) {
    auto frame = Common::Ui::Dialog::Dialog::Notice();
    frame->Message.SetValueAndForceNotify(text);
    frame->OpenAsObservable().Subscribe([](const auto&) {}, [](std::exception_ptr) {}).Detach();
}
}  // namespace

namespace Ui {

// ---- Row

void StaffSelectListRow::SetWidgets(const Widgets& w) {
    // Must run before a model is shown: Show reads the widgets once per model and does not come
    // back for those set later.
    _imgStaff = w.ImgStaff;
    _txtName = w.TxtName;
    _txtRare = w.TxtRare;
    _txtLv = w.TxtLv;
    _objNoSelected = w.ObjNoSelected;
    _btnNoSelected = w.BtnNoSelected;
    _txtRecoveryTimer = w.TxtRecoveryTimer;
    _objSelected = w.ObjSelected;
    _toggle = w.Toggle;
}

bool StaffSelectListRow::Resting() const {
    const auto& model = StaffSelectModelProperty.Value();
    // A row without a model or without user data counts as not resting.
    return model && model->UserStaff && model->UserStaff->IsPuzzleSelected();
}

rx::Observable<StaffSelectModelRef> StaffSelectListRow::OnSelectStaffObservable() {
    auto* toggle = _toggle.Get();
    if (toggle == nullptr) return rx::Observable<StaffSelectModelRef>();
    engine::Handle<StaffSelectListRow> self(this);
    // Three cases give null: the toggle went off, the row is gone, or the member is resting.
    // Listeners must therefore expect null and take it as no new choice.
    return toggle->OnValueChangedAsObservable().Select([self](bool on) -> StaffSelectModelRef {
        auto* row = self.Get();
        return on && row && !row->Resting() ? row->StaffSelectModelProperty.Value() : nullptr;
    });
}

void StaffSelectListRow::Start() {
    // A reactive property hands its current value to a new subscriber, so the model may be set
    // before or after this runs. The initial null and models lacking either half are passed over,
    // and such a row keeps the look of its template.
    StaffSelectModelProperty
        .Subscribe([this](const StaffSelectModelRef& model) {
            if (model && model->Staff && model->UserStaff) Show(model);
        })
        .AddTo(*this);
}

// Expects one model per row. Each call adds a click or toggle subscription that lasts as long as
// the row; only the countdown in timer_ is replaced.
void StaffSelectListRow::Show(const StaffSelectModelRef& model) {
    // Read once for the whole call: a row never changes from resting to selectable by itself. The
    // end of a rest is reported through IsRecovery, and the list then makes a new row that takes
    // the other branch.
    const bool resting = model->UserStaff->IsPuzzleSelected();
    auto* toggle = _toggle.Get();
    if (resting) {
        if (auto* mark = _objSelected.Get()) mark->SetActive(false);
        // Never on: a click reaches the overlay's recovery offer instead.
        if (toggle) toggle->SetInteractable(false);
        if (auto* button = _btnNoSelected.Get())
            button->OnClickAsObservable().Subscribe([this, model](const rx::Unit&) { ShowItemUseDialog(model); }).AddTo(*this);
        if (auto* overlay = _objNoSelected.Get()) overlay->SetActive(true);
        engine::Handle<ui::RichText> label = _txtRecoveryTimer;
        // Each value rewrites the countdown, and completion of the stream marks the end of the
        // rest.
        timer_.Set(Utility::NuvelaExtensions::PuzzleRecoveryTimerAsObservable(*model->UserStaff)
                       .Subscribe([label](const lang::TimeSpan& left) { WorkTexts::Set(label.Get(), WorkTexts::Countdown(left)); },
                                  [this] {
                                      if (auto* overlay = _objNoSelected.Get()) overlay->SetActive(false);
                                      // Keep this last: it makes the list rebuild and remove its
                                      // rows, this one included, so nothing after it should touch
                                      // the row.
                                      IsRecovery.SetValue(true);
                                  }));
    } else {
        if (toggle)
            toggle->OnValueChangedAsObservable()
                .Subscribe([this, model](bool on) {
                    // The stream starts with the toggle's present state, so the mark is right from
                    // the moment of subscribing and not just after the first click.
                    if (auto* mark = _objSelected.Get()) mark->SetActive(on);
                    // Switching off leaves the key in place, so a stored ID alone does not prove
                    // that a member is still chosen. StartBattle asks the toggle group for that
                    // reason.
                    if (on) engine::PlayerPrefs::SetInt(PrefKey::PuzzleSelectStaffID, model->Staff->ID());
                })
                .AddTo(*this);
        if (auto* overlay = _objNoSelected.Get()) overlay->SetActive(false);
    }
    if (auto* image = _imgStaff.Get()) image->SetSprite(ItemSprites::Get(ItemSprites::StaffSmalls, model->Staff->ImageID().value_or("")));
    WorkTexts::Set(_txtName.Get(), model->Staff->Name().value_or(""));
    WorkTexts::Set(_txtRare.Get(), std::to_string(model->Staff->Rare()));
    WorkTexts::Set(_txtLv.Get(), std::to_string(model->UserStaff->Level()));
}

// Leads to one of two windows: the empty-item panel when none is held, otherwise a yes/no dialog
// whose confirmation asks the server to end the member's rest.
void StaffSelectListRow::ShowItemUseDialog(const StaffSelectModelRef& model) {
    const auto item = NuvelaData::MasterItemData(std::string_view("3MatchRecovery"));
    if (!item) {
        engine::Debug::LogWarning("StaffSelectListRow: the master data has no \"3MatchRecovery\" item");
        return;
    }
    const auto holding = NuvelaData::UserItemData(item->ID());
    // A player with no record for this item is treated as holding 0, which leads to the panel
    // below.
    const std::int32_t held = holding ? holding->Value() : 0;
    engine::Handle<StaffSelectListRow> self(this);
    if (held <= 0) {
        auto* canvas = engine::GameObject::Find("MenuCanvas");
        if (canvas == nullptr) return;
        auto detail = std::make_shared<ItemDetailModel>();
        detail->Item = item;
        detail->UserItem = holding;
        // When the panel reports back, the whole method runs again and reads the holding anew. If
        // it is still 0 the panel comes up again; if it is now 1 the yes/no dialog follows.
        Utility::NuvelaUi::ShowItemEmptyPanelAsObservable(canvas->transform(), std::move(detail))
            .Subscribe([self, model](const rx::Unit&) {
                if (auto* row = self.Get()) row->ShowItemUseDialog(model);
            })
            .AddTo(*this);
        return;
    }
    // The texts are filled in before the dialog is opened further down; the button itself can be
    // reached only once the opened screen arrives.
    auto frame = Common::Ui::Dialog::Dialog::ItemYesNo();
    frame->Title.SetValue(TextLabelExtends::ReturnTextKey("Confirm"));
    frame->Message.SetValue(TextLabelExtends::ReturnTextKeyFormat("Message_StaffRecovery", model->Staff->Name().value_or("")));
    frame->ImageIconName.SetValue(item->ImageID());
    frame->ImageText.SetValue(item->Name());
    frame->LabelRequired.SetValue(TextLabelExtends::ReturnTextKey("Use"));
    frame->TextRequiredNum.SetValue(PrimitiveExtensions::Numbers(item->Value()));
    frame->LabelPossessio.SetValue(TextLabelExtends::ReturnTextKey("PossessionNum"));
    frame->TextPossessionNum.SetValue(PrimitiveExtensions::Numbers(held));
    frame->OkButtonText.SetValue(TextLabelExtends::ReturnTextKey("Yes"));
    frame->NoButtonText.SetValue(TextLabelExtends::ReturnTextKey("Cancel"));
    // Holding some is not the same as holding enough. If the item's value is 3 and 2 are held, the
    // dialog still opens and shows both numbers, but its OK button is disabled.
    const bool enough = held >= item->Value();
    // Copied out so that the click handler needs just the number and not the model.
    const std::int32_t staffId = model->Staff->ID();
    frame->OpenAsObservable()
        .Subscribe(
            [self, enough, staffId](const engine::Handle<Dravo::URP::DIalog::IItemYesNo>& opened) {
                auto* screen = opened.Get();
                auto* ok = screen ? screen->OkButton() : nullptr;
                if (ok == nullptr) return;
                if (!enough) ok->SetInteractable(false);
                // The click subscription belongs to the button and ends with the dialog, while the
                // one for opening belongs to the row. The row can vanish while the dialog is up,
                // hence the handle check inside.
                ok->OnClickAsObservable()
                    .Subscribe([self, staffId](const rx::Unit&) {
                        auto* row = self.Get();
                        if (row == nullptr) return;
                        Play(*row, Se::Ok);
                        Utility::ScreenAnswerParts<StaffSelectListRow, Res::UserStaffItemResponse> parts;
                        parts.shown = [](StaffSelectListRow& live, const Res::UserStaffItemResponse&) {
                            // This sets off the list's rebuild, which removes the live row. The
                            // notice that follows uses nothing of the row, and any new step that
                            // does should go before this one.
                            live.IsRecovery.SetValue(true);
                            Notice(TextLabelExtends::ReturnTextKey("Message_StaffRecoveryComp"));
                        };
                        Utility::ScreenAnswer::Post(
                            *row,
                            Provided().PuzzleGame().StaffRecoveryAsObservable(
                                Apis::PuzzleGames::StaffRecoveryRequest(Utility::Nuvela::RequestBase(), staffId)),
                            std::move(parts));
                    })
                    .AddTo(*ok);
            },
            [](std::exception_ptr) {})
        .AddTo(*this);
}

// ---- List

void StaffSelectList::SetWidgets(engine::Transform* contentsParent, const engine::Template* row, ui::ToggleGroup* group) {
    _contentsParent = contentsParent;
    // Kept as a plain pointer, unlike the handles around it, so the template must outlive the
    // list, which instantiates from it at every rebuild.
    _staffSelectListRow = row;
    _toggleGroup = group;
}

// Rebuilds from nothing instead of updating rows in place. It runs at Start and again whenever a
// row raises IsRecovery, so the widgets must be set before Start or the first call returns without
// building.
void StaffSelectList::UpdateList() {
    auto* parent = _contentsParent.Get();
    if (parent == nullptr || _staffSelectListRow == nullptr) return;
    // Cleared before the data is checked, so a player without staff sees an empty list and not the
    // rows of an earlier build.
    Dravo::Utilities::Extends::TransformExtends::RemoveChildrens(*parent);
    const auto staffs = NuvelaData::UserDataManager().UserStaffData();
    if (!staffs || !staffs->UserStaffs() || staffs->UserStaffs()->empty()) return;
    std::vector<StaffSelectModel> models;
    for (const auto& member : *staffs->UserStaffs())
        models.push_back({NuvelaData::MasterStaffData(member.StaffID()), UserStaffRef(staffs, &member)});
    // Lowest rarity first, with equal rarities left in the order of the user data. A member
    // missing from the master data counts as 0: rarities 3, missing, 1, 3 come out as missing, 1,
    // 3, 3.
    std::stable_sort(models.begin(), models.end(), [](const StaffSelectModel& a, const StaffSelectModel& b) {
        return (a.Staff ? a.Staff->Rare() : 0) < (b.Staff ? b.Staff->Rare() : 0);
    });
    std::int32_t index = 0;
    for (auto& model : models) {
        auto& object = engine::Instantiate(*_staffSelectListRow, parent);
        // The index advances before the component check below, so an object without a row
        // component still takes up a grid cell.
        ui::PlaceInGrid(*parent, object, index++);
        auto* row = object.GetComponent<StaffSelectListRow>();
        if (row == nullptr) continue;
        // Subscribed while the row has no model yet, so the toggle's starting state passes on null
        // and is not taken for a choice. Tying it to the row stops a removed row from reporting to
        // the list.
        row->OnSelectStaffObservable().Subscribe([this](const StaffSelectModelRef& chosen) { OnSelectStaffObservable.OnNext(chosen); }).AddTo(*row);
        row->IsRecovery
            .Subscribe([this](bool recovered) {
                // Subscribing delivers the initial false at once. Without this test every new row
                // would start another rebuild from inside the current one, without end.
                if (recovered) UpdateList();
            })
            .AddTo(*row);
        // StartBattle asks this group whether a toggle is on, so a row left out of it could be
        // chosen and still be turned away.
        if (auto* group = _toggleGroup.Get())
            if (auto* toggle = row->Toggle()) toggle->SetGroup(group);
        // Comes last because it moves the model out of the vector and shares it as const. By now
        // the toggle is in its group and the listeners are attached.
        row->StaffSelectModelProperty.SetValueAndForceNotify(std::make_shared<const StaffSelectModel>(std::move(model)));
    }
}

}  // namespace Ui

namespace Scene {

// Preferences outlast the scene, so an ID from an earlier battle would still be there and could be
// sent without a new choice.
void PuzzleStaffSelectScene::Awake() { engine::PlayerPrefs::DeleteKey(PrefKey::PuzzleSelectStaffID); }

void PuzzleStaffSelector::SetWidgets(Ui::StaffSelectList* list, ui::Button* start, ui::Button* empty) {
    _staffSelectList = list;
    _btnStart = start;
    _btnEmpty = empty;
}

void PuzzleStaffSelector::Start() {
    // The list is used here just as a source of events; the staff ID itself is not taken from the
    // model but from the preferences when the battle starts.
    if (auto* list = _staffSelectList.Get())
        list->OnSelectStaffObservable.AsObservable()
            .Subscribe([this](const Ui::StaffSelectModelRef& model) {
                // Null comes from a toggle switching off, among other cases. It does not bring the
                // placeholder back, so the start button can be visible with no member chosen;
                // StartBattle covers that.
                if (!model) return;
                Play(*this, Se::Select);
                if (auto* empty = _btnEmpty.Get()) empty->gameObject().SetActive(false);
                if (auto* start = _btnStart.Get()) start->gameObject().SetActive(true);
            })
            .AddTo(*this);
    if (auto* empty = _btnEmpty.Get())
        empty->OnClickAsObservable()
            .Subscribe([this](const rx::Unit&) {
                Play(*this, Se::Cancel);
                Notice(NoChoice);
            })
            .AddTo(*this);
    if (auto* start = _btnStart.Get())
        start->OnClickAsObservable().Subscribe([this](const rx::Unit&) { StartBattle(); }).AddTo(*this);
}

void PuzzleStaffSelector::StartBattle() {
    auto* list = _staffSelectList.Get();
    auto* group = list ? list->ToggleGroup() : nullptr;
    // The toggles decide, not the stored key, because the key survives a switch-off. Choosing
    // member 7 and then switching it off leaves 7 stored with no toggle on; the key is then
    // deleted and the notice shown.
    if (group == nullptr || !group->AnyTogglesOn()) {
        Play(*this, Se::Cancel);
        if (engine::PlayerPrefs::HasKey(PrefKey::PuzzleSelectStaffID)) engine::PlayerPrefs::DeleteKey(PrefKey::PuzzleSelectStaffID);
        Notice(NoChoice);
        return;
    }
    // The row's toggle handler stored this ID when it was switched on. The fallback of 0 is sent
    // only if the key is absent.
    const Apis::PuzzleGames::StartRequest request(Utility::Nuvela::RequestBase(),
                                                  engine::PlayerPrefs::GetInt(PrefKey::PuzzleSelectStaffID, 0));
    Utility::ScreenAnswerParts<PuzzleStaffSelector, Res::UserStaffResponse> parts;
    parts.shown = [](PuzzleStaffSelector& selector, const Res::UserStaffResponse&) { selector.MoveToPuzzle(); };
    // A refusal loads the select scene again, so the player must choose anew with the stored ID
    // cleared.
    parts.refused = [](PuzzleStaffSelector& selector, const Res::UserStaffResponse&) { selector.MoveToPuzzleStaffSelectScene(); };
    Utility::ScreenAnswer::Post(*this, Provided().PuzzleGame().StartAsObservable(request), std::move(parts));
}

void PuzzleStaffSelector::MoveToPuzzle() {
    // The voice is optional: without a selected character, or when loading fails, the move to the
    // puzzle goes ahead all the same.
    if (const auto character = NuvelaData::UrgeSelectedCharacter())
        Utility::AssetManager::LoadingVoiceSeAsObservable(Utility::Nuvela::VoiceSe::Code::Puzzle_Start, character.get())
            .Subscribe(
                [](const Utility::AssetManager::Clip& clip) {
                    auto& sound = Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(clip);
                    const auto se = sound.SoundSetting().Se();
                    // With sound effects switched off the clip is still played, but at volume 0.
                    sound.AttentionPlayer().Play(clip, 0, se->Enable.Value() ? se->Volume.Value() : 0.0f);
                },
                [](std::exception_ptr) { engine::Debug::LogWarning("PuzzleStaffSelector: the start voice did not load"); })
            .AddTo(*this);
    // Does not wait for the clip. The loading is tied to this component, so a clip that arrives
    // after it has gone is not played.
    SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Puzzle);
}

void PuzzleStaffSelector::MoveToPuzzleStaffSelectScene() { SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_PuzzleStaffSelect); }

// ---- Result

void PuzzleResultScene::SetWidgets(const Widgets& w) {
    _txtEnemyValue = w.TxtEnemyValue;
    _getContentsParent = w.GetContentsParent;
    // A plain pointer like the panel template below, so both must outlive the scene component.
    _getItemRow = w.GetItemRow;
    _menuCanvas = w.MenuCanvas;
    _txtAdResult = w.TxtAdResult;
    _doubleUpContentsParent = w.DoubleUpContentsParent;
    _btnVideo = w.BtnVideo;
    _videoPanel = w.VideoPanel;
    _btnBack = w.BtnBack;
}

void PuzzleResultScene::MoveToBack() { SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Home); }

// Appends one row per won item and numbers the grid cells from 0, so the caller has to empty the
// parent first. It serves both the normal list and the doubled one, reading the record at each
// call.
void PuzzleResultScene::Rows(engine::Transform& parent) const {
    const auto record = NuvelaData::UserDataManager().StageClearData();
    if (!record || !record->GetItems() || _getItemRow == nullptr) return;
    std::int32_t index = 0;
    for (const auto& item : *record->GetItems()) {
        auto& object = engine::Instantiate(*_getItemRow, &parent);
        object.transform().SetLocalScale({1, 1, 1});
        ui::PlaceInGrid(parent, object, index++);
        if (auto* row = object.GetComponent<Ui::GetItemRow>())
            row->GetItemProperty.SetValueAndForceNotify(Db::Held<Db::GetItem>(record, &item));
    }
}

void PuzzleResultScene::Start() {
    if (auto* back = _btnBack.Get()) back->OnClickAsObservable().Subscribe([this](const rx::Unit&) { MoveToBack(); }).AddTo(*this);
    if (auto* button = _btnVideo.Get()) {
        // The ad widgets are hidden first, so that the early return for a battle without winnings
        // leaves them hidden. The button comes back only at the end of this method.
        button->gameObject().SetActive(false);
        button->OnClickAsObservable().Subscribe([this](const rx::Unit&) { ShowVideo(); }).AddTo(*this);
    }
    if (auto* label = _txtAdResult.Get()) label->gameObject().SetActive(false);
    if (auto* doubled = _doubleUpContentsParent.Get()) doubled->gameObject().SetActive(false);
    auto* parent = _getContentsParent.Get();
    if (parent) Dravo::Utilities::Extends::TransformExtends::RemoveChildrens(*parent);
    // Without a stored count the member keeps its initial 0, and that is what the label shows.
    if (engine::PlayerPrefs::HasKey(PrefKey::PuzzleDefeatCount)) enemyValue = engine::PlayerPrefs::GetInt(PrefKey::PuzzleDefeatCount, 0);
    Ui::WorkTexts::Set(_txtEnemyValue.Get(), PrimitiveExtensions::Numbers(enemyValue));
    const auto record = NuvelaData::UserDataManager().StageClearData();
    if (!record || !record->GetItems() || record->GetItems()->empty()) return;
    if (parent) Rows(*parent);
    const auto ad = NuvelaData::UserAdSetting(Settings::AdCategory::Puzzle);
    // A missing ad setting counts as permission. With no setting and the tutorial done the button
    // appears; with a setting that says no, or an unfinished tutorial, it stays hidden.
    const bool mayPlay = !ad || ad->DoPlayAd();
    if (auto* button = _btnVideo.Get())
        button->gameObject().SetActive(mayPlay && NuvelaData::UserDataManager().IsTutorialCompleted());
}

void PuzzleResultScene::ShowVideo() {
    auto* canvas = _menuCanvas.Get();
    const auto record = NuvelaData::UserDataManager().StageClearData();
    // The record is fetched again here, since the click can come long after Start, and a missing
    // one ends the offer quietly.
    if (canvas == nullptr || _videoPanel == nullptr || !record || !record->GetItems()) return;
    auto& object = engine::Instantiate(*_videoPanel, canvas);
    auto* panel = object.GetComponent<Ui::PuzzleResultRewardVideoPanel>();
    if (panel == nullptr) return;
    panel->Placement = "rewardedVideo";
    auto list = std::make_shared<std::vector<std::shared_ptr<const Db::GetItem>>>();
    // The panel receives its own list of the won items, each tied to the record it was read from.
    for (const auto& item : *record->GetItems()) list->push_back(Db::Held<Db::GetItem>(record, &item));
    panel->ValueProperty.SetValueAndForceNotify(std::move(list));
    engine::Handle<PuzzleResultScene> self(this);
    // Values are ignored and an error shows the failure notice. Only completion of the stream asks
    // the server for the doubling, so a video that ends in an error sends no request.
    panel->RewardVideoResultSubject.AsObservable()
        .Subscribe([](const rx::Unit&) {}, [](std::exception_ptr error) { Ui::ShowRewardVideoFailure(error); },
                   [self] {
                       auto* scene = self.Get();
                       if (scene == nullptr) return;
                       Utility::ScreenAnswerParts<PuzzleResultScene, Res::Ads::AdPuzzleDoubleUpResponse> parts;
                       parts.shown = [](PuzzleResultScene& live, const Res::Ads::AdPuzzleDoubleUpResponse&) {
                           // Hidden once the server has agreed, so the offer cannot be taken again
                           // from this screen. After a failed request it stays for another try.
                           if (auto* button = live._btnVideo.Get()) button->gameObject().SetActive(false);
                           Notice(TextLabelExtends::ReturnTextKey("Message_AdWatch_Success_DoubleUp"));
                           if (auto* label = live._txtAdResult.Get()) label->gameObject().SetActive(true);
                           if (auto* doubled = live._doubleUpContentsParent.Get()) {
                               // Emptied first because Rows appends. The rows then come from the
                               // record as it stands after the server's answer.
                               Dravo::Utilities::Extends::TransformExtends::RemoveChildrens(*doubled);
                               doubled->gameObject().SetActive(true);
                               live.Rows(*doubled);
                           }
                       };
                       Utility::ScreenAnswer::Post(*scene,
                                                   Provided().Ad().PuzzleDoubleUpAsObservable(
                                                       Apis::Ad::PuzzleDoubleUpRequest(Utility::Nuvela::RequestBase())),
                                                   std::move(parts));
                   })
        .AddTo(*this);
}

}  // namespace Scene

}  // namespace Selvora::Scripts
