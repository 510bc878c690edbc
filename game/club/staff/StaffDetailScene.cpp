/*
 * Runs the growth of one staff member from button tap to refreshed panel. StaffDetailScene feeds
 * the staff panel, opens a StaffUpdateDetail for the growth tapped, posts the matching request on
 * enter, and lets Refresh show the resulting record with a notice and a voice. StaffUpdateDetail
 * works out the before and after values and the cost, then hands its texts and materials to row
 * components through reactive properties. UpdateData carries the record and the kind of growth
 * between the two, and both branch on that kind, so a new kind needs a branch in Show and in Send.
 */
#include "game/club/staff/StaffDetailScene.h"

#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/PrimitiveExtensions.h"
#include "framework/core/extends/TransformExtends.h"
#include "framework/core/scene/NavigationArgument.h"
#include "framework/core/scene/SceneFlow.h"
#include "framework/presentation/dialog/Dialog.h"
#include "framework/presentation/sound/Sound.h"
#include "game/club/staff/WorkTexts.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/utility/AssetManager.h"
#include "game/data/utility/Nuvela.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/kit/items/ItemSprites.h"
#include "game/kit/reward/RewardVideoNotices.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/server/apis/Api.h"
#include "game/server/apis/staffs/CharacteristicUpRequest.h"
#include "game/server/apis/staffs/LevelUpRequest.h"
#include "game/server/apis/staffs/LimitBreakRequest.h"
#include "game/server/response/UserStaffItemResponse.h"
#include "game/server/response/UserStaffMissionResponse.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace Selvora::Scripts::Ui {

namespace {
namespace Db = VxModule::Database;
using Dravo::Utilities::Extends::PrimitiveExtensions;
using Utility::NuvelaData;
using Type = Nuvela::StaffUpdateType;

// An item the player has no row for counts as 0 held, so callers can compare the result without a
// null check.
std::int32_t Held(std::int32_t itemId) {
    const auto holding = NuvelaData::UserItemData(itemId);
    return holding ? holding->Value() : 0;
}

// Characteristic::Of picks these rows by index, so their order must stay in step with its switch.
// The member pointer lets one branch of Show read whichever of the four values is being raised.
constexpr Characteristic Characteristics[] = {
    {"CharacteristicRed", 1, &Db::Users::UserStaff::CharacteristicPow},
    {"CharacteristicBlue", 2, &Db::Users::UserStaff::CharacteristicInt},
    {"CharacteristicGreen", 3, &Db::Users::UserStaff::CharacteristicCha},
    {"CharacteristicYellow", 4, &Db::Users::UserStaff::CharacteristicTec},
};
}  // namespace

// The error dialog of the growth screens: it logs its OK tap and its close.
void ShowSystemError(std::function<void()> closed) {
    // The callback may be empty: StaffUpdateDetail passes nullptr to stay on the screen, while the
    // scene passes one that leaves it. The texts are set before the dialog opens.
    auto frame = Common::Ui::Dialog::Dialog::Confirm();
    frame->Title.SetValue(Settings::TextLabelExtends::ReturnTextKey("ErrorTitle"));
    frame->Message.SetValue(Settings::TextLabelExtends::ReturnTextKey("Message_SystemError"));
    frame->ButtonText.SetValue(Settings::TextLabelExtends::ReturnTextKey("Ok"));
    frame->OpenAsObservable()
        .Subscribe(
            [closed](const engine::Handle<Dravo::URP::DIalog::IConfirm>& screen) {
                auto* open = screen.Get();
                if (open == nullptr) return;
                // Both subscriptions go into the dialog's own disposables, so they are tied to the
                // dialog and not to whoever asked for it.
                if (auto* ok = open->OkButton())
                    ok->OnClickAsObservable()
                        .Subscribe([](const rx::Unit&) { engine::Debug::Log("click button."); })
                        .AddTo(open->Disposables());
                open->CloseSubject()
                    .AsObservable()
                    .Subscribe([closed](const rx::Unit&) {
                        engine::Debug::Log("close.");
                        // The callback hangs on the close and not on the OK tap, which is just
                        // logged, so it runs however the dialog comes to be closed.
                        if (closed) closed();
                    })
                    .AddTo(open->Disposables());
            },
            [](std::exception_ptr) {})
        .Detach();
}

// Null doubles as the test for the last branch in Show and Send, which ask here after ruling out
// the limit break and the level-up.
const Characteristic* Characteristic::Of(Type type) {
    switch (type) {
        case Type::LevelUp_Power: return &Characteristics[0];
        case Type::LevelUp_Intel: return &Characteristics[1];
        case Type::LevelUp_Charm: return &Characteristics[2];
        case Type::LevelUp_Tech: return &Characteristics[3];
        default: return nullptr;
    }
}

void StaffUpdateRow::Awake() {
    BeforeAfterDataProperty
        .Subscribe([this](const std::shared_ptr<const BeforeAfterData>& data) {
            // The property starts out null, so the row leaves its labels alone until real data is
            // set.
            if (!data) return;
            WorkTexts::Set(_txtPrevValue.Get(), data->Before);
            WorkTexts::Set(_txtNextValue.Get(), data->After);
        })
        .AddTo(*this);
}

void ElementRow::Awake() {
    ElementDataProperty
        .Subscribe([this](const std::shared_ptr<const ElementData>& data) {
            if (!data) return;
            Db::Held<Db::Item> item = data->Item;
            std::int32_t need = 1;
            // A limit-break row names its item by ID and brings its own count, replacing both
            // defaults. Without one, the item passed in is used with a need of 1.
            if (data->StaffLimitItem) {
                item = NuvelaData::MasterItemData(data->StaffLimitItem->ItemID());
                need = data->StaffLimitItem->Value();
            }
            if (auto* icon = _imgElement.Get())
                icon->SetSprite(item ? ItemSprites::Get(ItemSprites::Items, item->ImageID()) : nullptr);
            // Red at the count needed too, though it suffices.
            const std::string held = PrimitiveExtensions::Numbers(data->HoldValue);
            WorkTexts::Set(_txtHoldValue.Get(), data->HoldValue <= need ? "<color=red>" + held + "</color>" : held);
            WorkTexts::Set(_txtNeedValue.Get(), "/" + PrimitiveExtensions::Numbers(need));
        })
        .AddTo(*this);
}

void StaffUpdateDetail::SetWidgets(const Widgets& w) {
    _txtTitle = w.TxtTitle;
    _txtMessage = w.TxtMessage;
    _staffSimpleData = w.Summary;
    _staffUpdateContentParent = w.StaffUpdateContentParent;
    _staffUpdateRow = w.StaffUpdateRow;
    _objElement = w.ObjElement;
    _elementContentParent = w.ElementContentParent;
    _elementRow = w.ElementRow;
}

void StaffUpdateDetail::StartPopup() {
    PopupContentsBase::StartPopup();
    ValueProperty
        .Subscribe([this](const UpdateDataRef& data) {
            // Enter data is checked for a record here because Show dereferences it without a
            // further test.
            if (data && data->UserStaff) Show(*data);
        })
        .AddTo(*this);
}

void StaffUpdateDetail::SetKey(ui::RichText* label, const char* key) {
    if (label) Settings::TextLabelExtends::SetTextKey(*label, key);
}

// Adds one material row to the grid. The template and the parent are both needed; without either
// the row is left out, but the caller's check of the held count still applies.
void StaffUpdateDetail::AddElement(ElementData element) {
    auto* parent = _elementContentParent.Get();
    if (parent == nullptr || _elementRow == nullptr) return;
    // The rows emptied before this one go at the end of the frame: place after the live ones.
    std::int32_t index = 0;
    // Counted before the new row is created, or it would count itself. With two rows awaiting
    // destruction and one live row, childCount is 3 and the new row gets index 1.
    for (std::int32_t i = 0; i < parent->childCount(); ++i)
        if (!parent->GetChild(i).gameObject().isDestroyPending()) ++index;
    auto& object = engine::Instantiate(*_elementRow, parent);
    ui::PlaceInGrid(*parent, object, index);
    if (auto* row = object.GetComponent<ElementRow>())
        row->ElementDataProperty.SetValueAndForceNotify(std::make_shared<const ElementData>(std::move(element)));
}

// The item must not be null, since its ID is read without a check; Show calls this after testing
// it. Rows from an earlier value are removed first, leaving a single material row.
void StaffUpdateDetail::CreateElementRow(const Db::Held<Db::Item>& item) {
    SetKey(_txtTitle.Get(), "ImprovedCharacteristics");
    if (auto* section = _objElement.Get()) section->SetActive(true);
    if (auto* parent = _elementContentParent.Get()) Dravo::Utilities::Extends::TransformExtends::RemoveChildrens(*parent);
    const std::int32_t held = Held(item->ID());
    // The null limit-break row is what makes ElementRow take this item and a need of 1.
    AddElement({nullptr, item, held});
    // The flag is just cleared here, not set, so an earlier failed check stands. Show resets it to
    // true before its branches run.
    if (held <= 0) isEnterBtnActive = false;
}

// Rebuilds the whole panel for one request. Each branch sets min and max and clears
// isEnterBtnActive when a check fails; the shared tail then draws the summary and the before/after
// row from them. The tail must stay after the branches, as it reads what they leave behind.
void StaffUpdateDetail::Show(const UpdateData& data) {
    // The empty button stands in while the checks run; the last line of this method settles which
    // button stays.
    IsEnableEmpty.SetValue(true);
    isEnterBtnActive = true;
    min = 0;
    max = 0;
    bool levelDisplay = false;
    const Db::Users::UserStaff& staff = *data.UserStaff;
    const auto master = NuvelaData::MasterStaffData(staff.StaffID());
    if (data.Type == Type::LimitBreak && master) {
        levelDisplay = true;
        SetKey(_txtTitle.Get(), "LimitBreak");
        // This panel's table: the fourth break has no next cap, so 4 reads as 0.
        const std::int32_t breaks = staff.LimitBreakNum() >= 1 && staff.LimitBreakNum() <= 3 ? staff.LimitBreakNum() : 0;
        // In this branch min and max are level caps, not the member's level: the row shows how far
        // the cap moves.
        min = WorkTexts::LevelCap(*master, breaks);
        max = WorkTexts::NextLevelCap(*master, breaks);
        if (auto* label = _txtMessage.Get())
            Settings::TextLabelExtends::SetTextKeyFormatSecond(*label, "Message_StaffLimitConf", PrimitiveExtensions::Numbers(min),
                                                               PrimitiveExtensions::Numbers(max));
        if (auto* section = _objElement.Get()) section->SetActive(true);
        if (auto* parent = _elementContentParent.Get()) Dravo::Utilities::Extends::TransformExtends::RemoveChildrens(*parent);
        // Materials are listed for the break about to be made: a member with 1 break done gets the
        // rows of break 2. This uses the record's own count, not the table value worked out above.
        for (const auto& material : NuvelaData::MasterDataManager().GetStaffLimitItemDatas(master->ID(), staff.LimitBreakNum() + 1)) {
            const std::int32_t held = Held(material->ItemID());
            AddElement({material, nullptr, held});
            // Holding exactly the count is enough: 5 of 5 passes and 4 of 5 clears the flag. One
            // short material is sufficient to block enter, whatever the others hold.
            if (held < material->Value()) isEnterBtnActive = false;
        }
    } else if (data.Type == Type::LevelUp && master) {
        levelDisplay = true;
        SetKey(_txtTitle.Get(), "TitleLevel");
        // A level-up costs money and no items, so the material section is hidden.
        if (auto* section = _objElement.Get()) section->SetActive(false);
        min = staff.Level();
        max = staff.Level() + 1;
        // The cost row is looked up by the current level and the rarity, so going from level 7 to
        // 8 uses the row of level 7.
        if (const auto level = NuvelaData::MasterStaffLevelData(staff.Level(), master->Rare())) {
            if (auto* label = _txtMessage.Get())
                Settings::TextLabelExtends::SetTextKeyFormatSecond(*label, "Message_StaffLevelConf", master->Name().value_or(""),
                                                                   PrimitiveExtensions::Numbers(level->NextExp()));
            // NextExp serves as the price here and in the message above. Money equal to it
            // suffices.
            if (NuvelaData::UserDataManager().MoneyProperty().Value() < level->NextExp()) isEnterBtnActive = false;
        } else {
            // No cost is known, so none can be offered.
            engine::Debug::LogWarning("StaffUpdateDetail: no StaffLevel row for level " + std::to_string(staff.Level()) +
                                      " and rarity " + std::to_string(master->Rare()));
            isEnterBtnActive = false;
        }
    } else if (const auto* kind = Characteristic::Of(data.Type)) {
        // The item is found in two steps, type name to item type and item type to item; a miss in
        // either one ends in the error branch.
        const auto itemType = NuvelaData::MasterItemTypeData(kind->ItemTypeName);
        const auto item = itemType ? NuvelaData::MasterItemData(*itemType) : nullptr;
        if (!item) {
            // Nothing could be spent: the player stays on the screen with the error shown.
            ShowSystemError(nullptr);
            isEnterBtnActive = false;
        } else {
            // With a value of 12 and an UpPoint of 3, min is 12 and max is 15, shown below as 12%
            // and 15%. The message names the gain alone, 3%.
            min = (staff.*(kind->Value))();
            max = min + item->UpPoint();
            const auto type = NuvelaData::MasterStaffTypeData(kind->StaffTypeId);
            if (auto* label = _txtMessage.Get())
                Settings::TextLabelExtends::SetTextKeyFormatSecond(*label, "Message_StaffCharacteristicConf",
                                                                   type ? type->Name().value_or("") : "",
                                                                   PrimitiveExtensions::Numbers(item->UpPoint()) + "%");
            CreateElementRow(item);
        }
    }
    // Done for every kind of growth, even after a failed check, so the panel still tells whose
    // growth it is.
    if (auto* summary = _staffSimpleData.Get()) summary->StaffProperty.SetValueAndForceNotify(data.UserStaff);
    if (auto* parent = _staffUpdateContentParent.Get(); parent && _staffUpdateRow) {
        // The old row is removed first, so a second value replaces the before/after row instead of
        // adding another.
        Dravo::Utilities::Extends::TransformExtends::RemoveChildrens(*parent);
        auto& object = engine::Instantiate(*_staffUpdateRow, parent);
        const std::string before = PrimitiveExtensions::Numbers(min), after = PrimitiveExtensions::Numbers(max);
        auto rows = std::make_shared<BeforeAfterData>();
        // Levels and caps read as Lv.7 and Lv.8, characteristics as 12% and 15%. Just the new
        // number is red; the prefix or percent sign stays outside the colour.
        if (levelDisplay) {
            rows->Before = "Lv." + before;
            rows->After = "Lv.<color=red>" + after + "</color>";
        } else {
            rows->Before = before + "%";
            rows->After = "<color=red>" + after + "</color>%";
        }
        if (auto* row = object.GetComponent<StaffUpdateRow>()) row->BeforeAfterDataProperty.SetValueAndForceNotify(std::move(rows));
    }
    // Inverted, because the property switches the empty button: a flag still true after the checks
    // turns it off and gives the place to enter.
    IsEnableEmpty.SetValue(!isEnterBtnActive);
}

}  // namespace Selvora::Scripts::Ui

namespace Selvora::Scripts::Scene {

namespace {
namespace Db = VxModule::Database;
namespace Apis = VxModule::Network::Apis;
namespace Res = VxModule::Network::Response;
using Type = Ui::Nuvela::StaffUpdateType;
using Utility::NuvelaData;

Apis::ProvidedApi& Provided() { return Dravo::Di::DiExtends::GetManager<Apis::Api>(nullptr).Provided(); }

// Gives null when the latest argument is missing or of another type. The staff panel skips a null
// value, and ShowDetailContents stops on it.
Ui::UserStaffRef ArgumentStaff() {
    const auto* argument = Dravo::Procedure::Scene::NavigationArgument::LatestArgument().As<Ui::UserStaffRef>();
    return argument ? *argument : nullptr;
}

Ui::UserStaffRef FromAnswer(const std::shared_ptr<const Db::Users::UserStaffData>& staffs, std::int32_t staffId) {
    if (!staffs || !staffs->UserStaffs()) return nullptr;
    // The loop variable must stay a reference: its address goes into the result together with the
    // data that owns the list, and the address of a copy would dangle after the loop.
    for (const auto& member : *staffs->UserStaffs())
        if (member.StaffID() == staffId) return Ui::UserStaffRef(staffs, &member);
    return nullptr;
}
}  // namespace

void StaffDetailScene::SetWidgets(const Widgets& w) {
    _staffDetail = w.StaffDetail;
    _staffUpdateDetail = w.StaffUpdateDetail;
    _contentsParent = w.ContentsParent;
}

void StaffDetailScene::Start() {
    if (auto* panel = _staffDetail.Get()) {
        // Set before the clicks are bound, so the panel has its member before a tap can ask for a
        // growth.
        panel->ValueProperty.SetValueAndForceNotify(ArgumentStaff());
        panel->OnClickAsUpdate.AsObservable().Subscribe([this](Type type) { ShowDetailContents(type); }).AddTo(*this);
    }
}

// Opens the confirmation for one kind of growth. The staff ID comes from the scene's argument, but
// the values come from the stored record.
void StaffDetailScene::ShowDetailContents(Type type) {
    auto* parent = _contentsParent.Get();
    if (parent == nullptr || _staffUpdateDetail == nullptr) return;
    // Removes the confirmation opened before, so that tapping another growth button swaps the
    // panel instead of stacking a second one.
    Dravo::Utilities::Extends::TransformExtends::RemoveChildrens(*parent);
    const auto argument = ArgumentStaff();
    if (!argument) return;
    // Read afresh: a panel opened after an earlier growth shows the stored values.
    const auto staff = NuvelaData::UserStaffData(argument->StaffID());
    auto& object = engine::Instantiate(*_staffUpdateDetail, parent);
    auto* panel = object.GetComponent<Ui::StaffUpdateDetail>();
    if (panel == nullptr) return;
    panel->ValueProperty.SetValueAndForceNotify(std::make_shared<const Ui::UpdateData>(Ui::UpdateData{staff, type}));
    // Tied to the panel and not to the scene, so the subscription ends with the panel it listens
    // to.
    panel->OnEnterAsObservable()
        .Subscribe([this](const Ui::UpdateDataRef& data) {
            if (data && data->UserStaff) Send(*data);
        })
        .AddTo(*panel);
}

// Posts the request for the confirmed kind. The record must not be null, which the enter handler
// checks. The staff ID is copied into the answer handlers, since they run after this call has
// returned and data may be gone by then.
void StaffDetailScene::Send(const Ui::UpdateData& data) {
    const std::int32_t staffId = data.UserStaff->StaffID();
    if (data.Type == Type::LimitBreak) {
        Utility::ScreenAnswerParts<StaffDetailScene, Res::UserStaffItemResponse> parts;
        parts.shown = [staffId](StaffDetailScene& scene, const Res::UserStaffItemResponse& answer) {
            // Limit break and level-up show the record found in the answer by its staff ID,
            // whereas a characteristic rise reads the stored one.
            scene.Refresh(FromAnswer(answer.UserStaffData(), staffId), "Message_StaffLimitBreak",
                          static_cast<std::int32_t>(Utility::Nuvela::VoiceSe::Code::Staff_LimitBreak));
        };
        Utility::ScreenAnswer::Post(*this, Provided().Staff().LimitBreakAsObservable(
                                               Apis::Staffs::LimitBreakRequest(Utility::Nuvela::RequestBase(), staffId)),
                                    std::move(parts));
    } else if (data.Type == Type::LevelUp) {
        Utility::ScreenAnswerParts<StaffDetailScene, Res::UserStaffMissionResponse> parts;
        parts.shown = [staffId](StaffDetailScene& scene, const Res::UserStaffMissionResponse& answer) {
            scene.Refresh(FromAnswer(answer.UserStaffData(), staffId), "Message_StaffLevelUp",
                          static_cast<std::int32_t>(Utility::Nuvela::VoiceSe::Code::Staff_LevelUp));
        };
        Utility::ScreenAnswer::Post(*this, Provided().Staff().LevelUpAsObservable(
                                               Apis::Staffs::LevelUpRequest(Utility::Nuvela::RequestBase(), staffId, 1)),
                                    std::move(parts));
    } else if (const auto* kind = Ui::Characteristic::Of(data.Type)) {
        // Looked up again because UpdateData carries just the record and the kind, not the item
        // the panel showed.
        const auto itemType = NuvelaData::MasterItemTypeData(kind->ItemTypeName);
        if (!itemType) {
            SystemErrorDialog();
            return;
        }
        SendCharacteristicUp(data, itemType->ID());
    }
}

// Takes the first item of the given type in master order; later items of the same type are
// ignored. The found row is held together with the master data that contains it.
void StaffDetailScene::SendCharacteristicUp(const Ui::UpdateData& data, std::int32_t itemTypeID) {
    Db::Held<Db::Item> item;
    if (const auto master = NuvelaData::MasterDataManager().Data(); master && master->Items())
        for (const auto& row : *master->Items())
            if (row.ItemTypeID() == itemTypeID) {
                item = Db::Held<Db::Item>(master, &row);
                break;
            }
    // Reached when there is no master data, no item list or no item of this type. Nothing has been
    // posted by then.
    if (!item) {
        SystemErrorDialog();
        return;
    }
    const std::int32_t staffId = data.UserStaff->StaffID();
    Utility::ScreenAnswerParts<StaffDetailScene, Res::UserStaffItemResponse> parts;
    // The gain is copied now, as the handler does not keep the item. An UpPoint of 3 puts the
    // number 3 into the notice text.
    parts.shown = [staffId, upPoint = item->UpPoint()](StaffDetailScene& scene, const Res::UserStaffItemResponse&) {
        scene.Refresh(NuvelaData::UserStaffData(staffId), "Message_StaffCharacteristicUp",
                      static_cast<std::int32_t>(Utility::Nuvela::VoiceSe::Code::Staff_LevelUp),
                      Dravo::Utilities::Extends::PrimitiveExtensions::Numbers(upPoint));
    };
    Utility::ScreenAnswer::Post(*this, Provided().Staff().CharacteristicUpAsObservable(
                                           Apis::Staffs::CharacteristicUpRequest(Utility::Nuvela::RequestBase(), staffId, item->ID())),
                                std::move(parts));
}

// Shows the result of a growth in three steps: panel, notice, voice. A null record does not stop
// the other two. An empty value selects the plain text, a filled one is formatted into it.
void StaffDetailScene::Refresh(const Ui::UserStaffRef& staff, const char* notice, std::int32_t voice, const std::string& value) {
    // An answer without the member leaves the panel showing what it showed.
    if (auto* panel = _staffDetail.Get()) panel->ValueProperty.SetValueAndForceNotify(staff);
    auto frame = Common::Ui::Dialog::Dialog::Notice();
    frame->Message.SetValueAndForceNotify(value.empty() ? Settings::TextLabelExtends::ReturnTextKey(notice)
                                                        : Settings::TextLabelExtends::ReturnTextKeyFormat(notice, value));
    // Detached, so the notice is not bound to this scene's lifetime. The empty error handler means
    // a dialog that fails to open does not hold up the voice.
    frame->OpenAsObservable().Subscribe([](const auto&) {}, [](std::exception_ptr) {}).Detach();
    const auto character = NuvelaData::UrgeSelectedCharacter();
    // The voice belongs to the selected character, so without one the method ends here. Steps that
    // must happen regardless belong above this line.
    if (!character) return;
    Utility::AssetManager::LoadingVoiceSeAsObservable(static_cast<Utility::Nuvela::VoiceSe::Code>(voice), character.get())
        .Subscribe(
            [](const Utility::AssetManager::Clip& clip) {
                auto& sound = Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(clip);
                const auto se = sound.SoundSetting().Se();
                // With sound effects turned off the clip is still played, at volume 0.
                sound.AttentionPlayer().Play(clip, 0, se->Enable.Value() ? se->Volume.Value() : 0.0f);
            },
            [](std::exception_ptr) { engine::Debug::LogWarning("StaffDetailScene: the growth voice did not load"); })
        .AddTo(*this);
}

void StaffDetailScene::SystemErrorDialog() {
    // A handle and not the bare pointer, because the dialog's subscription can outlive the scene.
    // If the scene is gone when the dialog closes, Get returns null and no move is made.
    engine::Handle<StaffDetailScene> self(this);
    Ui::ShowSystemError([self] {
        if (auto* scene = self.Get()) scene->MoveToInitializeScene();
    });
}

void StaffDetailScene::MoveToInitializeScene() {
    SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Initialize, lang::Object());
}

}  // namespace Selvora::Scripts::Scene
