/*
 * Fills the confirmation panel from one exchange line: the price, the goods, what they hold, then
 * the coins before and after. Setting the line property leads to Show, which switches on the
 * target type, reads master records by the target id and appends detail rows under one parent.
 * That parent is emptied in Start and not in Show, so a second line on the same panel would add
 * its rows to those of the first; the scene builds a new panel for each line opened. The widgets
 * must be set before Start, which hooks the No button once.
 */
#include "game/shop/exchange/ExchangeDeteilPanel.h"

#include <string>
#include <type_traits>

#include "framework/core/extends/PrimitiveExtensions.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/master/MasterData.h"
#include "game/kit/items/ItemRows.h"
#include "game/kit/items/ItemSprites.h"
#include "game/shop/ShopScreens.h"
#include "game/shop/exchange/ExchangeDetailRow.h"
#include "game/shop/exchange/ExchangeGoods.h"
#include "game/shop/exchange/ExchangeItemTarget.h"
#include "game/shop/exchange/ExchangeNames.h"
#include "game/shop/exchange/StillVoiceCategory.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"

namespace Selvora::Scripts::Exchange {

namespace {
namespace Db = VxModule::Database;
using Dravo::Utilities::Extends::PrimitiveExtensions;
using Se = Dravo::Audio::SourceType::SeEnum;
using Shop::ShopScreens;
using Ui::ItemSprites;
using Utility::NuvelaData;

// These helpers skip an absent widget, so Show needs no null checks of its own for labels and
// images.
void SetText(const engine::Handle<ui::RichText>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
void SetIcon(const engine::Handle<ui::Image>& image, std::string_view atlas, const std::optional<std::string>& name) {
    if (auto* i = image.Get()) i->SetSprite(ItemSprites::Get(atlas, name));
}
// Switches the game object that carries the image rather than clearing its sprite.
void ShowImage(const engine::Handle<ui::Image>& image, bool shown) {
    if (auto* i = image.Get()) i->gameObject().SetActive(shown);
}
}  // namespace

void ExchangeDeteilPanel::SetWidgets(const Widgets& w) {
    _txtMessage = w.TxtMessage;
    _imgItem = w.ImgItem;
    _imgChara = w.ImgChara;
    _txtExValue = w.TxtExValue;
    _txtName = w.TxtName;
    _txtCategory = w.TxtCategory;
    _exchangeDetailParent = w.ExchangeDetailParent;
    _exchangeDetailRow = w.ExchangeDetailRow;
    _itemDescriptionRow = w.ItemDescriptionRow;
    _imgPrevEx = w.ImgPrevEx;
    _imgNextEx = w.ImgNextEx;
    _txtPrevValue = w.TxtPrevValue;
    _txtNextValue = w.TxtNextValue;
    _btnYes = w.BtnYes;
    _btnNo = w.BtnNo;
}

void ExchangeDeteilPanel::Start() {
    // Must come before the subscription below, which may deliver a line that is already set; its
    // rows would otherwise be removed again.
    ShopScreens::RemoveChildren(_exchangeDetailParent);
    SetText(_txtMessage, NuvelaData::LocalizeText("Message_Conf_ExchangeItem"));
    if (auto* no = _btnNo.Get())
        no->OnClickAsObservable()
            .Subscribe([this](const rx::Unit&) {
                ShopScreens::PlaySe(Se::Cancel);
                // Only hides the panel; the scene removes it when the next line is opened.
                gameObject().SetActive(false);
            })
            .AddTo(*this);
    ExchangeItemProperty
        .Subscribe([this](const Line& line) {
            if (line) Show(*line);
        })
        .AddTo(*this);
}

// Adds one row under the detail parent and hands it the record through the property of the
// record's type, chosen at compile time: an episode goes to BillingEpisodeProperty, anything else
// to StillVoiceProperty. A null record adds no row, so a caller may pass the result of a failed
// lookup as it is.
template <class T>
void ExchangeDeteilPanel::DetailRow(const T& record) {
    auto* parent = _exchangeDetailParent.Get();
    if (parent == nullptr || _exchangeDetailRow == nullptr || !record) return;
    if (auto* row = engine::Instantiate(*_exchangeDetailRow, parent).GetComponentInChildren<ExchangeDetailRow>(true)) {
        if constexpr (std::is_same_v<T, ExchangeDetailRow::Episode>)
            row->BillingEpisodeProperty.SetValueAndForceNotify(record);
        else
            row->StillVoiceProperty.SetValueAndForceNotify(record);
    }
}

void ExchangeDeteilPanel::Show(const Db::ExchangeItem& line) {
    SetText(_txtExValue, PrimitiveExtensions::Numbers(line.ExCoin()));
    const auto character = ExchangeGoods::CharacterOf(line);
    // Shared by the avatar, episode, still and voice cases. Without a character the name is
    // emptied, so the template's text does not stay.
    auto showCharacter = [&] {
        SetIcon(_imgChara, ExchangeGoods::Atlas, character ? character->Spell() : std::nullopt);
        ShowImage(_imgChara, true);
        SetText(_txtName, character ? character->Name().value_or("") : "");
    };
    switch (static_cast<ExchangeItemTarget>(line.TargetType())) {
        case ExchangeItemTarget::Item: {
            const auto item = NuvelaData::MasterItemData(line.TargetID());
            ShowImage(_imgChara, false);
            // An item has no character, so dashes stand where the name would be and the picture is
            // hidden.
            SetText(_txtName, "--");
            SetIcon(_imgItem, ItemSprites::Items, item ? item->ImageID() : std::nullopt);
            SetText(_txtCategory, item ? item->Name().value_or("") : "");
            auto* parent = _exchangeDetailParent.Get();
            // Unlike DetailRow, this adds a row even when the item's record is missing; the row
            // then gets an empty description.
            if (parent != nullptr && _itemDescriptionRow != nullptr)
                if (auto* row = engine::Instantiate(*_itemDescriptionRow, parent)
                                    .GetComponentInChildren<Ui::ItemDescriptionRow>(true))
                    row->DescriptionProperty.SetValueAndForceNotify(item ? item->Description() : std::nullopt);
            break;
        }
        case ExchangeItemTarget::Avatar: {
            SetIcon(_imgItem, ExchangeGoods::Atlas, "avatar");
            showCharacter();
            const auto avatar = NuvelaData::MasterAvatarData(line.TargetID());
            SetText(_txtCategory, ExchangeNames::Name(avatar ? avatar->Name().value_or("") : ""));
            break;
        }
        case ExchangeItemTarget::Episode: {
            SetIcon(_imgItem, ExchangeGoods::Atlas, "episode");
            showCharacter();
            SetText(_txtCategory, NuvelaData::LocalizeText("Episode"));
            const auto episode = NuvelaData::MasterBillingEpisodeData(line.TargetID());
            // Leaves only the switch, so the coins at the end are filled in even without an
            // episode record.
            if (!episode) break;
            DetailRow(episode);
            const auto voices = Db::HeldLookup::All(
                NuvelaData::MasterDataManager().Data(), &Db::MasterData::StillVoiceSettings,
                [id = episode->ID()](const Db::StillVoiceSetting& setting) {
                    // Both conditions are needed: the category picks the voices of episodes, the
                    // level ID those of this episode. Episode 12 thus gets its title row first,
                    // then a row for each BillingEp setting whose ScenarioLevelID is 12.
                    return setting.CategoryID() == static_cast<std::int32_t>(StillVoiceCategory::BillingEp) &&
                           setting.ScenarioLevelID() == id;
                });
            for (const auto& voice : voices) DetailRow(voice);
            break;
        }
        case ExchangeItemTarget::Still:
        case ExchangeItemTarget::Voice: {
            // A first icon that Voice and StillVoice replace below; Still and an unlisted category
            // keep it.
            SetIcon(_imgItem, ExchangeGoods::Atlas, "still");
            showCharacter();
            const auto setting = NuvelaData::StillVoiceSettingDataOne(line.TargetID());
            // The setting's category decides the label and icon, not whether the line's target was
            // Still or Voice.
            switch (static_cast<StillVoiceCategory>(ExchangeGoods::StillVoiceCategoryOf(line))) {
                case StillVoiceCategory::Voice:
                    SetText(_txtCategory, NuvelaData::LocalizeText("Voice"));
                    SetIcon(_imgItem, ExchangeGoods::Atlas, "voice");
                    DetailRow(setting);
                    break;
                case StillVoiceCategory::Still:
                    // A still gets a label but no detail row.
                    SetText(_txtCategory, NuvelaData::LocalizeText("Still"));
                    break;
                case StillVoiceCategory::StillVoice:
                    SetText(_txtCategory, NuvelaData::LocalizeText("StillVoice"));
                    SetIcon(_imgItem, ExchangeGoods::Atlas, "still_voice");
                    DetailRow(setting);
                    break;
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
    const std::int32_t coins = ExchangeGoods::CoinsOfShop(line.ExchangeID());
    // Widened to 64 bits before subtracting, so a large price cannot wrap the result. With 300
    // coins and a price of 500 it is -200 and drawn in red; with 500 and 500 it is 0 and stays
    // plain.
    const std::int64_t next = static_cast<std::int64_t>(coins) - line.ExCoin();
    SetText(_txtPrevValue, PrimitiveExtensions::Numbers(coins));
    const std::string nextText = PrimitiveExtensions::Numbers(next);
    SetText(_txtNextValue, next < 0 ? "<color=red>" + nextText + "</color>" : nextText);
}

}  // namespace Selvora::Scripts::Exchange
