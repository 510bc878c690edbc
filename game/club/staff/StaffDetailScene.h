#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/club/staff/StaffDetail.h"
#include "game/club/staff/StaffEnums.h"
#include "game/club/staff/StaffSimpleData.h"
#include "game/data/manager/Held.h"
#include "game/data/master/items/Item.h"
#include "game/data/master/staff/StaffLimitItem.h"
#include "game/kit/panels/PopupContentsBase.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"

namespace Selvora::Scripts::Ui {

// The growth asked for: the staff member's record and the kind of growth.
struct UpdateData {
    UserStaffRef UserStaff;
    Nuvela::StaffUpdateType Type = Nuvela::StaffUpdateType::LevelUp;
};
using UpdateDataRef = std::shared_ptr<const UpdateData>;

struct BeforeAfterData {
    std::string Before;
    std::string After;
};

// One material: a limit-break row (its item and count) or a characteristic item (count 1), and
// what the player holds of it.
struct ElementData {
    VxModule::Database::Held<VxModule::Database::StaffLimitItem> StaffLimitItem;
    VxModule::Database::Held<VxModule::Database::Item> Item;
    std::int32_t HoldValue = 0;
};

// What each characteristic kind raises, and the item type that raises it.
struct Characteristic {
    const char* ItemTypeName;
    std::int32_t StaffTypeId;
    std::int32_t (VxModule::Database::Users::UserStaff::*Value)() const;

    // Null for a kind that is no characteristic.
    static const Characteristic* Of(Nuvela::StaffUpdateType type);
};

class StaffUpdateRow : public engine::Component {
public:
    rx::ReactiveProperty<std::shared_ptr<const BeforeAfterData>> BeforeAfterDataProperty{nullptr};
    void SetWidgets(ui::RichText* prev, ui::RichText* next) {
        _txtPrevValue = prev;
        _txtNextValue = next;
    }

protected:
    void Awake() override;

private:
    engine::Handle<ui::RichText> _txtPrevValue, _txtNextValue;
};

// A material: its icon, the count held (red when at most the count needed) and "/" the count needed.
class ElementRow : public engine::Component {
public:
    rx::ReactiveProperty<std::shared_ptr<const ElementData>> ElementDataProperty{nullptr};
    void SetWidgets(ui::Image* element, ui::RichText* hold, ui::RichText* need) {
        _imgElement = element;
        _txtHoldValue = hold;
        _txtNeedValue = need;
    }

protected:
    void Awake() override;

private:
    engine::Handle<ui::Image> _imgElement;
    engine::Handle<ui::RichText> _txtHoldValue, _txtNeedValue;
};

// The growth confirmation: title, message, the staff member, a before/after row and, for a limit
// break or a characteristic, the materials. A check that fails (money short of the level row's
// NextExp, a material short, no characteristic item held, the level row or the characteristic's
// item type or item missing) puts the inactive empty button in the enter button's place; a
// missing item type or item also shows the error dialog. The server applies every rule.
class StaffUpdateDetail : public PopupContentsBase<UpdateDataRef> {
public:
    struct Widgets {
        ui::RichText* TxtTitle = nullptr;
        ui::RichText* TxtMessage = nullptr;
        StaffSimpleData* Summary = nullptr;
        engine::Transform* StaffUpdateContentParent = nullptr;
        const engine::Template* StaffUpdateRow = nullptr;
        engine::GameObject* ObjElement = nullptr;
        engine::Transform* ElementContentParent = nullptr;
        const engine::Template* ElementRow = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    std::int32_t Min() const { return min; }
    std::int32_t Max() const { return max; }

    void CreateElementRow(const VxModule::Database::Held<VxModule::Database::Item>& item);

protected:
    void StartPopup() override;

private:
    void Show(const UpdateData& data);
    void AddElement(ElementData element);
    void SetKey(ui::RichText* label, const char* key);

    engine::Handle<ui::RichText> _txtTitle, _txtMessage;
    engine::Handle<StaffSimpleData> _staffSimpleData;
    engine::Handle<engine::Transform> _staffUpdateContentParent;
    const engine::Template* _staffUpdateRow = nullptr;
    engine::Handle<engine::GameObject> _objElement;
    engine::Handle<engine::Transform> _elementContentParent;
    const engine::Template* _elementRow = nullptr;
    std::int32_t min = 0;
    std::int32_t max = 0;
    bool isEnterBtnActive = true;
};

}  // namespace Selvora::Scripts::Ui

namespace Selvora::Scripts::Scene {

// The growth screen of one staff member (the argument of the move here): the staff panel, whose
// growth buttons open the confirmation; its enter posts the growth, and the answer's record
// refreshes the panel.
class StaffDetailScene : public engine::Component {
public:
    struct Widgets {
        Ui::StaffDetail* StaffDetail = nullptr;
        const engine::Template* StaffUpdateDetail = nullptr;
        engine::Transform* ContentsParent = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    void ShowDetailContents(Ui::Nuvela::StaffUpdateType type);
    void SendCharacteristicUp(const Ui::UpdateData& data, std::int32_t itemTypeID);
    void SystemErrorDialog();
    void MoveToInitializeScene();

protected:
    void Start() override;

private:
    void Send(const Ui::UpdateData& data);
    void Refresh(const Ui::UserStaffRef& staff, const char* notice, std::int32_t voice, const std::string& value = "");

    engine::Handle<Ui::StaffDetail> _staffDetail;
    const engine::Template* _staffUpdateDetail = nullptr;
    engine::Handle<engine::Transform> _contentsParent;
};

}  // namespace Selvora::Scripts::Scene
