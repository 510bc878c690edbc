/*
 * Draws one reward of a distribution notice as icon, character picture and text. Start subscribes
 * to DistributionItemProperty, and a value that is not null goes to Show, which asks RewardLook
 * how each non-zero id of the reward looks. The results are written through four small setters
 * that skip a widget whose handle gives null. An id that is not found is logged together with the
 * reward's own id, so the entry can be traced in the data.
 */
#include "game/shell/login/DistributionItemListRow.h"

#include <string>

#include "framework/core/extends/PrimitiveExtensions.h"
#include "game/kit/items/ItemSprites.h"
#include "game/kit/items/RewardLook.h"
#include "platform/engine/log/Debug.h"

namespace Selvora::Scripts::Ui::Bonus {

namespace {

using Dravo::Utilities::Extends::PrimitiveExtensions;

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
    // The property starts out null, so null is passed over and the row keeps what it last showed.
    // AddTo ties the subscription to this row, because the callback uses this.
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
        const RewardLook look = RewardLook::Of(RewardKind::Item, item.ItemID());
        if (look.Known) {
            icon(look.Atlas, look.Icon);
            // An item has no character to show, so the picture is switched off whatever state it
            // was in.
            chara(false);
            text(look.Name + Times(item.Value()));
        } else {
            Missing("item", item.ItemID(), item.ID());
        }
    }
    if (item.StaffID() != 0) {
        const RewardLook look = RewardLook::Of(RewardKind::Staff, item.StaffID());
        if (look.Known) {
            icon(look.Atlas, look.Icon);
            chara(false);
            text(look.Name + Times(item.Value()));
        } else {
            Missing("staff member", item.StaffID(), item.ID());
        }
    }
    if (item.AvatarID() != 0) {
        const RewardLook look = RewardLook::Of(RewardKind::Avatar, item.AvatarID());
        if (look.Known) {
            icon(look.Atlas, look.Icon);
            // A known character is shown and a named but unknown one is logged; a costume without
            // a character id does neither. In the last two cases the character picture keeps its
            // state, while the name is still set.
            if (look.CharacterKnown) {
                charaImage(look.CharacterSpell);
                chara(true);
            } else if (look.CharacterId) {
                Missing("character", *look.CharacterId, item.ID());
            }
            text(look.Name + Times(item.Value()));
        } else {
            Missing("costume", item.AvatarID(), item.ID());
        }
    }
    if (item.StillVoiceID() != 0) {
        const RewardLook look = RewardLook::Of(RewardKind::StillVoice, item.StillVoiceID());
        // Unlike the kinds above, a still or voice is drawn even when its entry is not found; the
        // lookups only decide which warnings are logged.
        if (!look.Known) Missing("still or voice", item.StillVoiceID(), item.ID());
        if (look.Known && !look.CharacterKnown) Missing("character", *look.CharacterId, item.ID());
        icon(look.Atlas, look.Icon);
        charaImage(look.CharacterSpell);
        const char* prefix = RewardLook::StillVoicePrefix(look.StillVoiceCategory);
        // A category without a prefix drops the name as well and leaves just the amount.
        text(prefix != nullptr ? prefix + look.Name + ")" + Times(item.Value()) : Times(item.Value()));
        chara(true);
    }
}

}  // namespace Selvora::Scripts::Ui::Bonus
