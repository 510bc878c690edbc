#include "game/shell/present/PresentListRow.h"

#include <optional>
#include <string>
#include <vector>

#include "framework/core/extends/ObjectExtends.h"
#include "game/data/facade/NuvelaData.h"
#include "game/kit/text/TextFormatExtends.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/kit/items/ItemSprites.h"
#include "platform/engine/objects/GameObject.h"

namespace Selvora::Scripts::Ui {

namespace {

namespace Db = VxModule::Database;
using Dravo::Utilities::Extends::ObjectExtends;
using Settings::TextFormatExtends;
using Settings::TextLabelExtends;
using Utility::NuvelaData;

void SetSprite(const engine::Handle<ui::Image>& image, std::string_view atlas, const std::optional<std::string>& name) {
    if (auto* i = image.Get()) i->SetSprite(ItemSprites::Get(atlas, name));
}

void SetShown(const engine::Handle<ui::Image>& image, bool shown) {
    if (auto* i = image.Get()) i->gameObject().SetActive(shown);
}

void SetText(const engine::Handle<ui::RichText>& label, std::string text) {
    if (auto* l = label.Get()) l->SetText(std::move(text));
}

std::optional<std::string> SpellOf(std::int32_t characterId) {
    const auto character = NuvelaData::MasterCharacterData(characterId);
    return character ? character->Spell() : std::nullopt;
}

}  // namespace

void PresentListRow::SetWidgets(const Widgets& widgets) {
    _imgIcon = widgets.ImgIcon;
    _imgChara = widgets.ImgChara;
    _txtName = widgets.TxtName;
    _txtPeriod = widgets.TxtPeriod;
    _btnReceipt = widgets.BtnReceipt;
}

void PresentListRow::Start() {
    UserPresentProperty
        .Subscribe([this](const Present& present) {
            if (present) Show(*present);
        })
        .AddTo(*this);
    if (auto* button = _btnReceipt.Get())
        button->OnClickAsObservable()
            .Subscribe([this](const rx::Unit&) {
                if (const Present& present = UserPresentProperty.Value()) OnReceiptAsObservable.OnNext(present);
            })
            .AddTo(*this);
}

void PresentListRow::Show(const Db::Users::UserPresent& present) {
    if (present.IsItemPresent()) {
        const auto item = NuvelaData::MasterItemData(present.ItemID());
        SetSprite(_imgIcon, ItemSprites::Items, item ? item->ImageID() : std::nullopt);
        SetShown(_imgChara, false);
        SetText(_txtName, (item ? ItemSprites::Text(item->Name()) : std::string()) + " x " +
                              std::to_string(present.Value()));
    } else if (present.IsStaffPresent()) {
        const auto staff = NuvelaData::MasterStaffData(present.StaffID());
        SetSprite(_imgIcon, ItemSprites::StaffSmalls, staff ? staff->ImageID() : std::nullopt);
        SetShown(_imgChara, false);
        SetText(_txtName, staff ? ItemSprites::Text(staff->Name()) : std::string());
    } else if (present.IsAvatarPresent()) {
        const auto avatar = NuvelaData::MasterAvatarData(present.AvatarID());
        SetSprite(_imgIcon, ItemSprites::GachaItems, "avatar");
        // Empty pieces of the list are skipped; a piece that is no number names no character.
        const std::vector<std::string> characters = avatar ? avatar->Characters() : std::vector<std::string>{};
        const std::int32_t characterId = characters.empty() ? 0 : ObjectExtends::ToInt(characters.front()).Result;
        SetSprite(_imgChara, ItemSprites::GachaItems, SpellOf(characterId));
        SetShown(_imgChara, true);
        SetText(_txtName, avatar ? ItemSprites::Text(avatar->Name()) : std::string());
    } else if (present.IsStillVoicePresent()) {
        const auto setting = NuvelaData::StillVoiceSettingDataOne(present.StillVoiceID());
        SetSprite(_imgChara, ItemSprites::GachaItems, SpellOf(setting ? setting->CharacterID() : 0));
        switch (setting ? setting->CategoryID() : 0) {
            case 5:
                SetText(_txtName, "ボイス");
                SetSprite(_imgIcon, ItemSprites::GachaItems, "voice");
                break;
            case 4:
                SetText(_txtName, "スチル");
                SetSprite(_imgIcon, ItemSprites::GachaItems, "still");
                break;
            case 3:
                SetText(_txtName, "スチル & ボイス");
                SetSprite(_imgIcon, ItemSprites::GachaItems, "still_voice");
                break;
            default:
                break;
        }
    }
    if (auto* period = _txtPeriod.Get())
        TextLabelExtends::SetTextKeyFormat(*period, "ReceiptLimit",
                                           TextFormatExtends::ToFullDateTime(present.ReceiptDays()));
}

}  // namespace Selvora::Scripts::Ui
