#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/kit/items/ItemSprites.h"

namespace Selvora::Scripts::Ui {

// What a reward row can give; a row names one of them by a non-zero id.
enum class RewardKind { Item, Staff, Avatar, StillVoice };

// How a reward of each kind looks, the one rule every reward row follows. An item or staff member
// shows its own picture (items in "Sprites/Items", staff members in the atlas the caller names);
// a costume shows the gacha atlas's "avatar" mark and its first character; a still or voice shows
// "still", "voice" or "still_voice" by its category and its character. What the master lacks is
// left empty and `Known` is false, so each row keeps its own way of telling the fault. The amount
// stays with each row: every screen writes its count its own way.
struct RewardLook {
    bool Known = false;                         // the master has the named record
    std::string_view Atlas;                     // the icon's atlas
    std::optional<std::string> Icon;            // the icon's name in it
    std::string Name;                           // the record's name; a still's or voice's, its character's
    std::optional<std::string> Description;     // an item's description; none for the other kinds
    std::optional<std::int32_t> CharacterId;    // the character a costume or still names, if it names one
    bool CharacterKnown = false;                // the master has that character
    std::optional<std::string> CharacterSpell;  // its picture in "Sprites/GachaItems"
    std::int32_t StillVoiceCategory = 0;        // 3 still and voice, 4 still, 5 voice

    static constexpr std::int32_t StillAndVoice = 3;
    static constexpr std::int32_t Still = 4;
    static constexpr std::int32_t Voice = 5;

    static RewardLook Of(RewardKind kind, std::int32_t id,
                         std::string_view staffAtlas = ItemSprites::StaffSmalls);

    // The first kind whose id is not zero, in the order item, staff, costume, still.
    static std::optional<RewardKind> KindOf(std::int32_t itemId, std::int32_t staffId,
                                            std::int32_t avatarId = 0, std::int32_t stillVoiceId = 0);

    // The opening of a still's or voice's label, "スチル(" and the like; null for another category.
    static const char* StillVoicePrefix(std::int32_t category);
};

}  // namespace Selvora::Scripts::Ui
