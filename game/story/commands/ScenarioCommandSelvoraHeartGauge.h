#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/scenario/commands/Command.h"

namespace Selvora::Scripts::Scenario {

// "SelvoraHeartGauge": `Arg1` "Open" (also when empty) shows the selected character on the gauge,
// "Update" animates "Point" and "Love" into it with touch input off until both gauges are done,
// "CountUp" marks "ActionCount" actions used and stores the count. Only "Update" on a row without
// text and page control holds the scenario.
class ScenarioCommandSelvoraHeartGauge : public scenario::Command {
public:
    static constexpr std::string_view ArgOpen = "Open";
    static constexpr std::string_view ArgUpdate = "Update";
    static constexpr std::string_view ArgCountUp = "CountUp";

    ScenarioCommandSelvoraHeartGauge(const scenario::SheetRow& row, engine::Handle<engine::GameObject> heartGauge)
        : Command(row), heartGauge_(heartGauge) {}

    void Run(scenario::PlayEngine& engine) override;
    std::vector<std::string> ExtraCommandIds(const Command* next) const override;

private:
    std::string Arg1() const;

    engine::Handle<engine::GameObject> heartGauge_;
};

}  // namespace Selvora::Scripts::Scenario
