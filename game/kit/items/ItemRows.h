#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/data/answers/GetItem.h"
#include "game/data/manager/Held.h"
#include "game/data/users/UserItem.h"
#include "game/kit/panels/PopupContentsBase.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

// The small rows that list items. Each takes its value through one reactive property that the
// owner fills (as a rule with set-and-force-notify) right after instantiating it; null values are
// ignored, every other redraws. Subscriptions end with the row.
namespace Selvora::Scripts::Ui {

class ItemDescriptionRow : public engine::Component {
public:
    rx::ReactiveProperty<std::optional<std::string>> DescriptionProperty{std::nullopt};

    void SetTxtDescription(ui::RichText* label) { _txtDescription = label; }

protected:
    void Start() override;

private:
    engine::Handle<ui::RichText> _txtDescription;
};

// A row of an owned item.
class UserItemListRow : public engine::Component {
public:
    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::Users::UserItem>> UserItemProperty{nullptr};

    void SetWidgets(ui::Image* icon, ui::RichText* value, ui::RichText* name, ui::RichText* detail);

protected:
    void Start() override;

private:
    engine::Handle<ui::Image> _imgIcon;
    engine::Handle<ui::RichText> _txtValue;
    engine::Handle<ui::RichText> _txtName;
    engine::Handle<ui::RichText> _txtDetail;
};

// A received item or staff member; a click explains it in a confirm dialog, which shows the
// latest value's name and description.
class GetItemRow : public engine::Component {
public:
    rx::ReactiveProperty<std::shared_ptr<const VxModule::Database::GetItem>> GetItemProperty{nullptr};

    void SetWidgets(ui::RichText* value, ui::Image* item, ui::Button* button);
    const std::string& Name() const { return name_; }
    const std::string& Description() const { return description_; }

protected:
    void Start() override;

private:
    void Show(const VxModule::Database::GetItem& item);

    engine::Handle<ui::RichText> _txtValue;
    engine::Handle<ui::Image> _imgItem;
    engine::Handle<ui::Button> _btnItem;
    std::string name_;
    std::string description_;
};

// A sample row that no screen fills.
class ItemListRow : public engine::Component {
public:
    void SetWidgets(ui::RichText* name, ui::RichText* possession, ui::RichText* detail, ui::Button* button);

protected:
    void Start() override;

private:
    engine::Handle<ui::RichText> _txtName;
    engine::Handle<ui::RichText> _txtPossession;
    engine::Handle<ui::RichText> _txtDetail;
    engine::Handle<ui::Button> _btnDetail;
};

struct LevelUpData {
    std::int32_t CurrentLevel = 0;
    std::int32_t UpLevel = 0;
    friend bool operator==(const LevelUpData&, const LevelUpData&) = default;
};

// The level-up popup: the level before and after.
class LevelUpPanel : public PopupContentsBase<LevelUpData> {
public:
    void SetWidgets(ui::RichText* prevLv, ui::RichText* nextLv);

protected:
    void StartPopup() override;

private:
    engine::Handle<ui::RichText> _txtPrevLv;
    engine::Handle<ui::RichText> _txtNextLv;
};

// A confirm dialog of a title, a message and the "Ok" caption, whose buttons only log.
void ShowItemConfirm(const std::string& title, const std::string& message);

}  // namespace Selvora::Scripts::Ui
