/*
 * Turns a drawn prize into a look (atlas, picture name, character spell) and paints it into two
 * kinds of row. GachaPrizeLook::Of does the master data lookups and touches no widget; the rows
 * subscribe to their GachaResultProperty in Start and apply the look when a non-null result
 * arrives. SetWidgets has to run before a result is applied, since empty handles are skipped
 * without a message. Both rows paint through SetPicture, so a lookup that finds nothing leaves the
 * picture already in the widget.
 */
#include "game/shop/gacha/GachaResultRow.h"

#include <string>

#include "framework/core/extends/ObjectExtends.h"
#include "framework/core/extends/PrimitiveExtensions.h"
#include "game/data/facade/NuvelaData.h"
#include "game/kit/items/ItemSprites.h"

namespace Selvora::Scripts::Gacha {

namespace {
namespace Db = VxModule::Database;
using Dravo::Utilities::Extends::PrimitiveExtensions;
using Ui::ItemSprites;
using Utility::NuvelaData;

// An unknown ID and a character without a spell both come back as nullopt, which SetPicture treats
// as no picture to set.
std::optional<std::string> SpellOf(std::int32_t characterId) {
    const auto character = NuvelaData::MasterCharacterData(characterId);
    return character ? character->Spell() : std::nullopt;
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}

// The picture goes in only when there is one: a prize the master lacks keeps the template's.
void SetPicture(const engine::Handle<ui::Image>& image, const std::optional<std::string>& atlas,
                const std::optional<std::string>& name) {
    if (!atlas || !name) return;
    // A null sprite also keeps the present picture, so the image is not blanked here.
    if (auto* i = image.Get())
        if (auto sprite = ItemSprites::Get(*atlas, name)) i->SetSprite(std::move(sprite));
}
}  // namespace

GachaPrizeLook GachaPrizeLook::Of(const Db::GachaResult& result) {
    GachaPrizeLook look;
    const std::string kind = result.TargetType().value_or("");
    const std::string gachaItems(ItemSprites::GachaItems);
    if (kind == "Item") {
        look.Item = true;
        const auto item = NuvelaData::MasterItemData(result.TargetID());
        look.ImageAtlas = std::string(ItemSprites::Items);
        // Without the master item the atlas is set but Image stays empty; SetPicture needs both
        // and then does nothing.
        if (item) look.Image = item->ImageID();
        return look;
    }
    std::optional<std::int32_t> character;
    if (kind == "Avatar") {
        look.ImageAtlas = gachaItems;
        look.Image = "avatar";
        if (const auto avatar = NuvelaData::MasterAvatarData(result.TargetID())) {
            // The first entry that is not empty: ",4" names character 4.
            const auto characters = avatar->Characters();
            if (!characters.empty()) character = Dravo::Utilities::Extends::ObjectExtends::ToInt(characters.front()).Result;
        }
    } else if (kind == "Episode") {
        look.ImageAtlas = gachaItems;
        look.Image = "episode";
        if (const auto episode = NuvelaData::MasterBillingEpisodeData(result.TargetID())) character = episode->CharacterID();
    } else if (kind == "Still" || kind == "Voice") {
        look.StillVoice = true;
        if (const auto setting = NuvelaData::StillVoiceSettingDataOne(result.TargetID())) {
            character = setting->CharacterID();
            const std::int32_t category = setting->CategoryID();
            // Another category, 2 for instance, gives nullptr: Image and ImageAtlas stay unset, so
            // GachaResultRow keeps its template picture while GachaItemRow falls back to a still.
            const char* icon = category == 5 ? "voice" : category == 4 ? "still" : category == 3 ? "still_voice" : nullptr;
            if (icon != nullptr) {
                look.ImageAtlas = gachaItems;
                look.Image = icon;
            }
        }
    } else {
        // An unknown or absent kind returns the default look: Item and HasCharacter are both
        // false, so the rows change nothing.
        return look;
    }
    // Set even when no character was found: the rows then still show the character object, with
    // the picture it already has.
    look.HasCharacter = true;
    if (character) look.CharacterSpell = SpellOf(*character);
    return look;
}

void GachaResultRow::SetWidgets(const Widgets& w) {
    _btnDetail = w.BtnDetail;
    _imgItem = w.ImgItem;
    _objChara = w.ObjChara;
    _imgChara = w.ImgChara;
    _objEx = w.ObjEx;
    _txtValue = w.TxtValue;
}

void GachaResultRow::Start() {
    GachaResultProperty
        .Subscribe([this](const Result& result) {
            // The property starts as null, which carries no prize to paint.
            if (result) Show(*result);
        })
        .AddTo(*this);
}

void GachaResultRow::Show(const Db::GachaResult& result) {
    const GachaPrizeLook look = GachaPrizeLook::Of(result);
    SetPicture(_imgItem, look.ImageAtlas, look.Image);
    if (look.Item) {
        if (auto* value = _txtValue.Get()) value->SetText("x" + PrimitiveExtensions::Numbers(result.Value()));
        // Switched off explicitly, so a row that showed a character prize before carries nothing
        // over.
        SetActive(_objChara, false);
        SetActive(_objEx, false);
        return;
    }
    if (!look.HasCharacter) return;
    SetActive(_objChara, true);
    SetPicture(_imgChara, std::string(ItemSprites::GachaItems), look.CharacterSpell);
    SetActive(_objEx, result.ExFlg());
    // With ExFlg set the coins are shown in place of the amount: Value 1 and ExCoin 50 give "x50",
    // and without the flag "x1".
    const std::int32_t amount = result.ExFlg() ? result.ExCoin() : result.Value();
    if (auto* value = _txtValue.Get()) value->SetText("x" + PrimitiveExtensions::Numbers(amount));
}

void GachaItemRow::SetWidgets(ui::Image* item, engine::GameObject* charaIcon, ui::Image* chara) {
    _imgItem = item;
    _charaIcon = charaIcon;
    _imgChara = chara;
}

void GachaItemRow::Start() {
    GachaResultProperty
        .Subscribe([this](const Result& result) {
            if (!result) return;
            GachaPrizeLook look = GachaPrizeLook::Of(*result);
            // The presentation shows a still of another category as a still.
            if (look.StillVoice && !look.Image) {
                look.ImageAtlas = std::string(ItemSprites::GachaItems);
                look.Image = "still";
            }
            SetPicture(_imgItem, look.ImageAtlas, look.Image);
            // Only an item hides the icon; a look with neither an item nor a character leaves it
            // as it is.
            if (look.Item) SetActive(_charaIcon, false);
            if (!look.HasCharacter) return;
            SetPicture(_imgChara, std::string(ItemSprites::GachaItems), look.CharacterSpell);
            SetActive(_charaIcon, true);
        })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::Gacha
