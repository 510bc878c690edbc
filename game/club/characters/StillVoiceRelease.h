#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/manager/Held.h"
#include "game/data/master/characters/Chapter.h"
#include "game/data/master/characters/Character.h"
#include "game/data/master/characters/StillVoiceSetting.h"
#include "game/data/users/UserCharacter.h"

namespace Selvora::Scripts::Ui {

// A chapter row's record: the chapter and the player's record of its character (or none).
struct ChapterCharacterData {
    VxModule::Database::Held<VxModule::Database::Chapter> Chapter;
    VxModule::Database::Held<VxModule::Database::Users::UserCharacter> UserCharacter;
};

// A still or voice row's record.
struct StillCharacterData {
    VxModule::Database::Held<VxModule::Database::Character> Character;
    VxModule::Database::Held<VxModule::Database::StillVoiceSetting> StillVoice;
    VxModule::Database::Held<VxModule::Database::Users::UserCharacter> UserCharacter;
};

// When a still or voice of a character is released, and which of them a page's still and voice
// tabs list. Category 1 (story): once the player holds the character and has played its level;
// 2 (paid episode): while the episode is held; 3 (still and voice), 4 (still), 5 (voice): while the
// player holds the setting. Story entries are always listed (locked until released); the others
// only once released, and only in the tab of what they hold.
struct StillVoiceRelease {
    enum class Tab { Still, Voice };

    static bool IsReleased(const VxModule::Database::StillVoiceSetting& setting,
                           const VxModule::Database::Users::UserCharacter* userCharacter);
    static bool IsListed(Tab tab, const VxModule::Database::StillVoiceSetting& setting);
    // The chapter of the setting's level, for the release condition; none when no master level
    // has that id.
    static std::optional<std::int32_t> ReleaseChapter(const VxModule::Database::StillVoiceSetting& setting);
    // A caption longer than 20 characters: its first 17 and "...".
    static std::string Caption(const std::string& voiceContents);
};

}  // namespace Selvora::Scripts::Ui
