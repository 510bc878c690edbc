#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/utility/Nuvela.h"
#include "platform/scenario/commands/Command.h"

namespace Selvora::Scripts::Scenario {

// "SelvoraVoice": one of the selected character's greeting voices, played on the attention
// player at the sound-effect volume (0 while effects are off: the voice follows the effect
// setting, not the voice one). The wait ends the clip's length after it started; a clip that
// cannot be loaded ends it at once, logged, so the scenario never waits on a missing voice.
class ScenarioCommandSelvoraVoice : public scenario::Command {
public:
    static constexpr std::string_view ArgWellcome = "Wellcome";
    static constexpr std::string_view ArgThankYou = "ThankYou";

    explicit ScenarioCommandSelvoraVoice(const scenario::SheetRow& row) : Command(row) {}

    void Run(scenario::PlayEngine& engine) override;
    // Always "WaitCustom".
    std::vector<std::string> ExtraCommandIds(const Command* next) const override;

    // "ThankYou" gives the thanks; any other text, the empty one and "Welcome" included, the welcome.
    static Utility::Nuvela::VoiceSe::Code VoiceCode(std::string_view arg1);
};

}  // namespace Selvora::Scripts::Scenario
