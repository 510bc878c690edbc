/*
 * Turns a reward's kind and master id into the atlas, icon, name and character a reward row draws.
 * KindOf picks the kind from a row's id columns, and Of takes that kind with the matching id and
 * fills one RewardLook from the master lookups. Costumes and stills or voices go on to a second
 * lookup, for the character they name. A lookup that finds nothing leaves the defaults in place,
 * so nothing here reports an error by itself.
 */
#include "game/kit/items/RewardLook.h"

#include "framework/core/extends/ObjectExtends.h"
#include "game/data/facade/NuvelaData.h"

namespace Selvora::Scripts::Ui {

namespace {

using Utility::NuvelaData;

// The character's name; empty when the master lacks it.
std::string SetCharacter(RewardLook& look, std::int32_t characterId) {
    // Stored before the lookup, so the id can still be reported when CharacterKnown stays false.
    look.CharacterId = characterId;
    const auto character = NuvelaData::MasterCharacterData(characterId);
    if (!character) return std::string();
    look.CharacterKnown = true;
    look.CharacterSpell = character->Spell();
    return ItemSprites::Text(character->Name());
}

}  // namespace

RewardLook RewardLook::Of(RewardKind kind, std::int32_t id, std::string_view staffAtlas) {
    RewardLook look;
    switch (kind) {
        case RewardKind::Item: {
            look.Atlas = ItemSprites::Items;
            if (const auto item = NuvelaData::MasterItemData(id)) {
                look.Known = true;
                look.Icon = item->ImageID();
                look.Name = ItemSprites::Text(item->Name());
                look.Description = item->Description();
            }
            break;
        }
        case RewardKind::Staff: {
            // Atlas is only a view: the text behind staffAtlas must outlive the returned look.
            look.Atlas = staffAtlas;
            if (const auto staff = NuvelaData::MasterStaffData(id)) {
                look.Known = true;
                look.Icon = staff->ImageID();
                look.Name = ItemSprites::Text(staff->Name());
            }
            break;
        }
        case RewardKind::Avatar: {
            look.Atlas = ItemSprites::GachaItems;
            // Set before the lookup, so a costume the master lacks still has its mark.
            look.Icon = "avatar";
            if (const auto avatar = NuvelaData::MasterAvatarData(id)) {
                look.Known = true;
                look.Name = ItemSprites::Text(avatar->Name());
                // Only the first character counts. The name SetCharacter returns is dropped here,
                // because the costume keeps its own.
                const auto characters = avatar->Characters();
                // A piece that is no number names character 0, which the master never has.
                if (!characters.empty())
                    SetCharacter(look,
                                 Dravo::Utilities::Extends::ObjectExtends::ToInt(characters.front()).Result);
            }
            break;
        }
        case RewardKind::StillVoice: {
            look.Atlas = ItemSprites::GachaItems;
            look.Icon = "still";
            if (const auto setting = NuvelaData::StillVoiceSettingDataOne(id)) {
                look.Known = true;
                look.StillVoiceCategory = setting->CategoryID();
                // A setting whose character is missing ends with Known true and an empty Name.
                look.Name = SetCharacter(look, setting->CharacterID());
            }
            // Runs even when no setting was found. Category 3 gives "still_voice" and 5 gives
            // "voice"; 4, and the 0 left by a failed lookup, keep "still".
            switch (look.StillVoiceCategory) {
                case StillAndVoice:
                    look.Icon = "still_voice";
                    break;
                case Voice:
                    look.Icon = "voice";
                    break;
                default:
                    break;
            }
            break;
        }
    }
    return look;
}

std::optional<RewardKind> RewardLook::KindOf(std::int32_t itemId, std::int32_t staffId, std::int32_t avatarId,
                                             std::int32_t stillVoiceId) {
    // Zero means unset, and the first set id wins: ids 0, 12, 5, 0 give Staff, and the costume id
    // 5 is ignored.
    if (itemId != 0) return RewardKind::Item;
    if (staffId != 0) return RewardKind::Staff;
    if (avatarId != 0) return RewardKind::Avatar;
    if (stillVoiceId != 0) return RewardKind::StillVoice;
    return std::nullopt;
}

// The text ends in an open bracket, leaving the rest of the label to the caller. Check for null
// before making a std::string of it.
const char* RewardLook::StillVoicePrefix(std::int32_t category) {
    switch (category) {
        case StillAndVoice:
            return "スチル&ボイス(";
        case Still:
            return "スチル(";
        case Voice:
            return "ボイス(";
        default:
            return nullptr;
    }
}

}  // namespace Selvora::Scripts::Ui
