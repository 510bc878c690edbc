#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scenario/commands/Command.h"

namespace Selvora::Scripts::Scenario {

class WaitEnd;

// "SelvoraLottery": draws the visit's talk choices, then its question, into the parameter tables
// "GameTalkTbl" and "GameQuestionTbl" (declared parameters only); the wait ends once both draws
// have succeeded. A refused draw starts the lottery again from the talk draw once its error
// dialog has closed (at once when none opened, as for a call that ended without an answer), at
// most MaxDraws times in a row: a server that keeps refusing then lets the scenario go on, logged.
class ScenarioCommandSelvoraLottery : public scenario::Command {
public:
    static constexpr int MaxDraws = 3;

    explicit ScenarioCommandSelvoraLottery(const scenario::SheetRow& row) : Command(row) {}

    void Run(scenario::PlayEngine& engine) override;
    // "WaitCustom" for a row whose Text and PageCtrl are empty; nothing otherwise.
    std::vector<std::string> ExtraCommandIds(const Command* next) const override;

private:
    static void Draw(scenario::PlayEngine& engine, const WaitEnd& end, int draw, const std::string& place);
    static void DrawQuestion(scenario::PlayEngine& engine, const WaitEnd& end, int draw, const std::string& place);
    static void Redraw(scenario::PlayEngine& engine, const WaitEnd& end, int draw, const std::string& place);
};

}  // namespace Selvora::Scripts::Scenario
