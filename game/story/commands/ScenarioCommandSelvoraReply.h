#pragma once

#include <memory>
#include <string>

#include "platform/engine/objects/Handle.h"
#include "platform/scenario/commands/Command.h"

namespace Selvora::Scripts::Scenario {

// The character's lines of the talk and question: each rebuilds its row from the drawn
// parameters (the row's own speaker in Arg1, the line, the expression and the pose; every other
// cell empty), lets ScenarioCommandSelvoraCharacter give the avatar the expression and pose, then
// shows the line. The pose goes into "Pose", which the character command writes into Arg2, so a
// "主人公" line loses it together with its expression.
class ScenarioCommandSelvoraReplyBase : public scenario::TextCommand {
public:
    ScenarioCommandSelvoraReplyBase(const scenario::SheetRow& row, scenario::SettingData& setting)
        : TextCommand(row, setting, LineGivenLater{}), setting_(&setting) {}

protected:
    void Rebuild(const std::string& expression, const std::string& pose, const std::string& line);
    // The character command on the rebuilt row, then the line.
    void Show(scenario::PlayEngine& engine);

private:
    engine::Handle<scenario::SettingData> setting_;
};

// "SelvoraQuestion": the drawn question with its expression and pose; no server call.
class ScenarioCommandSelvoraQuestion : public ScenarioCommandSelvoraReplyBase {
public:
    using ScenarioCommandSelvoraReplyBase::ScenarioCommandSelvoraReplyBase;
    void Run(scenario::PlayEngine& engine) override;
};

// "SelvoraTalk": the reply to the talk named by "SelectedIndex"; its points go into "Love" and
// the talk is reported while the scenario goes on (a success merges the profile and sets
// "ScenarioStart"). An entry whose id or points is no number (one no draw filled) counts 0
// points and is not reported, logged.
class ScenarioCommandSelvoraTalk : public ScenarioCommandSelvoraReplyBase {
public:
    using ScenarioCommandSelvoraReplyBase::ScenarioCommandSelvoraReplyBase;
    void Run(scenario::PlayEngine& engine) override;
};

// "SelvoraQuestionTalk": the reply to answer "SelectedIndex" (1 or 2) of the drawn question, as
// "SelvoraTalk" does for a talk; the report names the question and the answer.
class ScenarioCommandSelvoraQuestionTalk : public ScenarioCommandSelvoraReplyBase {
public:
    using ScenarioCommandSelvoraReplyBase::ScenarioCommandSelvoraReplyBase;
    void Run(scenario::PlayEngine& engine) override;
};

}  // namespace Selvora::Scripts::Scenario
