#include "game/shell/login/DistributionItemListRow.h"

#include <string>

#include "framework/core/extends/ObjectExtends.h"
#include "framework/core/extends/PrimitiveExtensions.h"
#include "game/data/facade/NuvelaData.h"
#include "game/kit/items/ItemSprites.h"
#include "platform/engine/log/Debug.h"

namespace Selvora::Scripts::Ui::Bonus {

namespace {

using Dravo::Utilities::Extends::PrimitiveExtensions;
using Utility::NuvelaData;

std::string Times(std::int32_t value) { return " x" + PrimitiveExtensions::Numbers(value); }

// A reward naming what the master data lacks keeps what the earlier steps set.
void Missing(const char* what, std::int32_t id, std::int32_t rewardId) {
    engine::Debug::LogWarning("Distribution reward " + std::to_string(rewardId) + ": no master " + what + " " +
                              std::to_string(id));
}

}  // namespace

void DistributionItemListRow::SetWidgets(ui::Image* imgIcon, engine::GameObject* charaIcon, ui::Image* imgChara,
                                         ui::RichText* txtNameValue) {
    _imgIcon = imgIcon;
    _charaIcon = charaIcon;
    _imgChara = imgChara;
    _txtNameValue = txtNameValue;
}

void DistributionItemListRow::Start() {
    DistributionItemProperty
        .Subscribe([this](const std::shared_ptr<const VxModule::Database::DistributionItem>& item) {
            if (item) Show(*item);
        })
        .AddTo(*this);
}

void DistributionItemListRow::Show(const VxModule::Database::DistributionItem& item) {
    auto icon = [this](std::string_view atlas, const std::optional<std::string>& name) {
        if (auto* image = _imgIcon.Get()) image->SetSprite(ItemSprites::Get(atlas, name));
    };
    auto chara = [this](bool shown) {
        if (auto* object = _charaIcon.Get()) object->SetActive(shown);
    };
    auto charaImage = [this](const std::optional<std::string>& spell) {
        if (auto* image = _imgChara.Get()) image->SetSprite(ItemSprites::Get(ItemSprites::GachaItems, spell));
    };
    auto text = [this](std::string value) {
        if (auto* label = _txtNameValue.Get()) label->SetText(std::move(value));
    };
    // The four kinds are tested one after another: a later one overwrites what an earlier one set.
    if (item.ItemID() != 0) {
        if (const auto master = NuvelaData::MasterItemData(item.ItemID())) {
            icon(ItemSprites::Items, master->ImageID());
            chara(false);
            text(ItemSprites::Text(master->Name()) + Times(item.Value()));
        } else {
            Missing("item", item.ItemID(), item.ID());
        }
    }
    if (item.StaffID() != 0) {
        if (const auto staff = NuvelaData::MasterStaffData(item.StaffID())) {
            icon(ItemSprites::StaffSmalls, staff->ImageID());
            chara(false);
            text(ItemSprites::Text(staff->Name()) + Times(item.Value()));
        } else {
            Missing("staff member", item.StaffID(), item.ID());
        }
    }
    if (item.AvatarID() != 0) {
        if (const auto avatar = NuvelaData::MasterAvatarData(item.AvatarID())) {
            icon(ItemSprites::GachaItems, std::string("avatar"));
            for (const std::string& entry : avatar->Characters()) {
                const auto id = Dravo::Utilities::Extends::ObjectExtends::ToInt(entry);
                const auto character = NuvelaData::MasterCharacterData(id.Result);
                if (character) {
                    charaImage(character->Spell());
                    chara(true);
                } else {
                    Missing("character", id.Result, item.ID());
                }
                break;
            }
            text(ItemSprites::Text(avatar->Name()) + Times(item.Value()));
        } else {
            Missing("costume", item.AvatarID(), item.ID());
        }
    }
    if (item.StillVoiceID() != 0) {
        icon(ItemSprites::GachaItems, std::string("still"));
        const auto setting = NuvelaData::StillVoiceSettingDataOne(item.StillVoiceID());
        if (!setting) Missing("still or voice", item.StillVoiceID(), item.ID());
        const auto character = setting ? NuvelaData::MasterCharacterData(setting->CharacterID()) : nullptr;
        if (setting && !character) Missing("character", setting->CharacterID(), item.ID());
        charaImage(character ? character->Spell() : std::nullopt);
        const char* prefix = nullptr;
        switch (setting ? setting->CategoryID() : 0) {
            case 3:
                icon(ItemSprites::GachaItems, std::string("still_voice"));
                prefix = "スチル&ボイス(";
                break;
            case 4:
                icon(ItemSprites::GachaItems, std::string("still"));
                prefix = "スチル(";
                break;
            case 5:
                icon(ItemSprites::GachaItems, std::string("voice"));
                prefix = "ボイス(";
                break;
            default: break;
        }
        const std::string name = character ? ItemSprites::Text(character->Name()) : "";
        text(prefix != nullptr ? prefix + name + ")" + Times(item.Value()) : Times(item.Value()));
        chara(true);
    }
}

}  // namespace Selvora::Scripts::Ui::Bonus
