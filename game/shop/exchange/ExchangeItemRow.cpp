/*
 * Draws one line of the exchange list whenever its line property is set. Show picks the icon and
 * name by target type, takes the character and the owned state from ExchangeGoods, and writes the
 * price last for every type. The button is only exposed, not handled here; the scene subscribes to
 * it.
 */
#include "game/shop/exchange/ExchangeItemRow.h"

#include <string>

#include "framework/core/extends/PrimitiveExtensions.h"
#include "game/data/facade/NuvelaData.h"
#include "game/kit/items/ItemSprites.h"
#include "game/kit/items/RewardLook.h"
#include "game/shop/exchange/ExchangeGoods.h"
#include "game/shop/exchange/ExchangeItemTarget.h"
#include "game/shop/exchange/ExchangeNames.h"
#include "game/shop/exchange/StillVoiceCategory.h"

namespace Selvora::Scripts::Exchange {

namespace {
namespace Db = VxModule::Database;
using Dravo::Utilities::Extends::PrimitiveExtensions;
using Ui::ItemSprites;
using Utility::NuvelaData;

// These helpers pass over absent widgets, so a template without some part still shows the rest.
void SetRowActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}
void SetRowText(const engine::Handle<ui::RichText>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
void SetRowIcon(const engine::Handle<ui::Image>& image, std::string_view atlas, const std::optional<std::string>& name) {
    if (auto* i = image.Get()) i->SetSprite(ItemSprites::Get(atlas, name));
}
}  // namespace

void ExchangeItemRow::SetWidgets(const Widgets& w) {
    _imgIcon = w.ImgIcon;
    _objChara = w.ObjChara;
    _imgChara = w.ImgChara;
    _txtName = w.TxtName;
    _exIcon = w.ExIcon;
    _txtPrice = w.TxtPrice;
    _btnExchange = w.BtnExchange;
    _objAcquired = w.ObjAcquired;
}

void ExchangeItemRow::Start() {
    ExchangeItemProperty
        .Subscribe([this](const Line& line) {
            // A null line, which is also the starting value, changes nothing on the row.
            if (line) Show(*line);
        })
        .AddTo(*this);
}

void ExchangeItemRow::Show(const Db::ExchangeItem& line) {
    // Cleared first because the item case never sets the mark again; an item therefore ends with
    // it off.
    SetRowActive(_objAcquired, false);
    const auto target = static_cast<ExchangeItemTarget>(line.TargetType());
    const auto character = ExchangeGoods::CharacterOf(line);
    const std::string characterName = character ? character->Name().value_or("") : "";
    // Shows the character's object even when no character was found; the picture is then set
    // without a sprite name.
    auto showCharacter = [&] {
        SetRowIcon(_imgChara, ExchangeGoods::Atlas, character ? character->Spell() : std::nullopt);
        SetRowActive(_objChara, true);
    };
    switch (target) {
        case ExchangeItemTarget::Item: {
            const auto item = NuvelaData::MasterItemData(line.TargetID());
            SetRowIcon(_imgIcon, ItemSprites::Items, item ? item->ImageID() : std::nullopt);
            SetRowText(_txtName, item ? item->Name().value_or("") : "");
            // Hides the whole character object, not just its picture.
            SetRowActive(_objChara, false);
            break;
        }
        case ExchangeItemTarget::Avatar: {
            SetRowIcon(_imgIcon, ExchangeGoods::Atlas, "avatar");
            const auto avatar = NuvelaData::MasterAvatarData(line.TargetID());
            showCharacter();
            SetRowText(_txtName, ExchangeNames::Name(avatar ? avatar->Name().value_or("") : ""));
            break;
        }
        case ExchangeItemTarget::Episode: {
            SetRowIcon(_imgIcon, ExchangeGoods::Atlas, "episode");
            const auto episode = NuvelaData::MasterBillingEpisodeData(line.TargetID());
            showCharacter();
            // The episode's title goes in as it stands, while costume and voice names pass through
            // ExchangeNames::Name.
            SetRowText(_txtName, episode ? episode->Title().value_or("") : "");
            break;
        }
        case ExchangeItemTarget::Still:
        case ExchangeItemTarget::Voice: {
            SetRowIcon(_imgIcon, ExchangeGoods::Atlas, "still");
            showCharacter();
            const std::int32_t category = ExchangeGoods::StillVoiceCategoryOf(line);
            // Maps the setting's category to a sprite name. Null marks a category with no icon of
            // its own, including BillingEp, and serves below as the sign to leave the row alone.
            const char* icon = category == static_cast<std::int32_t>(StillVoiceCategory::Voice)        ? "voice"
                               : category == static_cast<std::int32_t>(StillVoiceCategory::Still)      ? "still"
                               : category == static_cast<std::int32_t>(StillVoiceCategory::StillVoice) ? "still_voice"
                                                                                                       : nullptr;
            // With an unlisted category the "still" icon set above remains and the name label
            // keeps its earlier text.
            if (icon != nullptr) {
                SetRowIcon(_imgIcon, ExchangeGoods::Atlas, icon);
                // The name is built from the category's prefix, the character's name and a closing
                // bracket added here; without a character the bracket directly follows the prefix.
                // The prefix and this bracket must be changed together.
                SetRowText(_txtName, ExchangeNames::Name(std::string(Ui::RewardLook::StillVoicePrefix(category)) + characterName + ")"));
            }
            break;
        }
        default:
            break;
    }
    // Runs after the switch so that one lookup serves every type other than items, an unlisted
    // type included, for which IsOwned gives false.
    if (target != ExchangeItemTarget::Item) SetRowActive(_objAcquired, ExchangeGoods::IsOwned(line));
    SetRowText(_txtPrice, PrimitiveExtensions::Numbers(line.ExCoin()));
}

}  // namespace Selvora::Scripts::Exchange
