/*
 * Decides from a setting's category whether a still or voice is released and whether a tab lists
 * it. The category selects which player record is asked: the character's played levels, the held
 * paid episodes or the held settings. IsListed builds on IsReleased, while the chapter lookup and
 * the caption cut stand apart.
 */
#include "game/club/characters/StillVoiceRelease.h"

#include "game/data/facade/NuvelaData.h"
#include "platform/ui/widgets/detail/Utf16.h"

namespace Selvora::Scripts::Ui {

namespace {
namespace Db = VxModule::Database;
using Utility::NuvelaData;
}  // namespace

bool StillVoiceRelease::IsReleased(const Db::StillVoiceSetting& setting, const Db::Users::UserCharacter* userCharacter) {
    switch (setting.CategoryID()) {
        case 1:
            return userCharacter != nullptr && userCharacter->CheckPlayScenario(setting.ScenarioLevelID());
        case 2:
            // For this category ScenarioLevelID is the key of the held episode, not of a level the
            // character has played.
            return static_cast<bool>(NuvelaData::UserBillingEpisodeData(setting.ScenarioLevelID()));
        case 3:
        case 4:
        case 5:
            return static_cast<bool>(NuvelaData::UserStillVoiceData(setting.ID()));
        default:
            return false;
    }
}

bool StillVoiceRelease::IsListed(Tab tab, const Db::StillVoiceSetting& setting) {
    const std::int32_t category = setting.CategoryID();
    if (tab == Tab::Still) {
        if (setting.StillFileName().value_or("").empty()) return false;
        if (category == 5 || category < 1 || category > 5) return false;
    } else {
        if (setting.VoiceContents().value_or("").empty()) return false;
        if (category < 1 || category > 5) return false;
    }
    // Passing no user character is enough here: only category 1 reads it, and that one is accepted
    // before the call.
    return category == 1 || IsReleased(setting, nullptr);
}

std::optional<std::int32_t> StillVoiceRelease::ReleaseChapter(const Db::StillVoiceSetting& setting) {
    const auto level = NuvelaData::MasterScenarioLevelData(setting.ScenarioLevelID());
    if (!level) return std::nullopt;
    return level->Chapter();
}

std::string StillVoiceRelease::Caption(const std::string& voiceContents) {
    // Counted in UTF-16 units, as the label counts them.
    const std::u16string units = ui::detail::ToUtf16(voiceContents);
    // 20 units pass unchanged; 21 become 17 plus three dots, so a cut caption is 20 units long.
    return units.size() > 20 ? ui::detail::ToUtf8(units.substr(0, 17)) + "..." : voiceContents;
}

}  // namespace Selvora::Scripts::Ui
