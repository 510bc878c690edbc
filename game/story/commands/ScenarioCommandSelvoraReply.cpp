/*
 * Speaks the character's side of a talk or question from text already held in the scenario's
 * parameters, and reports the player's choice to the server. Data flows one way: a Run method
 * reads its entry, Rebuild writes it into the row, and Show hands that row to the character
 * command and then to the text command. The talk and the answer also write "Love" before showing
 * and send their report last, so neither the line nor the points wait for the server.
 * "SelectedIndex" must be set before either of those two runs.
 */
#include "game/story/commands/ScenarioCommandSelvoraReply.h"

#include <vector>

#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/ObjectExtends.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/utility/Nuvela.h"
#include "game/server/apis/Api.h"
#include "game/story/commands/ClubCallWait.h"
#include "game/story/commands/ScenarioCommandSelvoraCharacter.h"
#include "platform/engine/log/Debug.h"
#include "platform/scenario/PlayEngine.h"

namespace Selvora::Scripts::Scenario {

using Dravo::Utilities::Extends::ObjectExtends;
using Utility::NuvelaData;
using Utility::NuvelaExtensions;

namespace {

auto& ReplyClubOf(scenario::PlayEngine& engine) {
    return Dravo::Di::DiExtends::GetManager<VxModule::Network::Apis::Api>(engine).Provided().Club();
}

std::string Param(scenario::PlayEngine& engine, const std::string& name) {
    return engine.GetParam().GetParameterString(name);
}

// A report runs while the scenario goes on: nothing waits on it, a refusal's dialog is the
// pipeline's, and an unanswered one is only logged.
template <class T>
void Report(scenario::PlayEngine& engine, const rx::Observable<T>& call, const std::string& place) {
    // The answer can arrive after the engine is gone, so the callback holds a handle instead of
    // the reference and drops "ScenarioStart" when the handle is empty.
    const engine::Handle<scenario::PlayEngine> target(&engine);
    SendClubCall<T>(
        engine, call,
        [target](const T& answer) {
            if (scenario::PlayEngine* running = target.Get())
                running->GetParam().SetParameterBoolean("ScenarioStart", answer.ScenarioStart());
        },
        [](const T&) {},
        [place](const std::string& why) { engine::Debug::LogWarning(place + ": the report went unanswered (" + why + ")"); });
}

}  // namespace

// Call before Show, which works on the row left here. The speaker is read first because the new
// cells start out empty, one per sheet column; writing it back into Arg1 also lets the command run
// again with the same speaker. The line goes both into the "Text" cell and through SetText, and
// the speaker likewise, so the row and the command agree.
void ScenarioCommandSelvoraReplyBase::Rebuild(const std::string& expression, const std::string& pose,
                                              const std::string& line) {
    const std::string speaker = row_.ParseCellOptional("Arg1", "");
    std::vector<std::string> cells(row_.SheetOf()->Columns().size());
    scenario::SheetRow rebuilt(row_.SheetOf(), row_.RowIndex(), std::move(cells));
    rebuilt.SetCell("Arg1", speaker);
    rebuilt.SetCell("Pose", pose);
    rebuilt.SetCell("Expression", expression);
    rebuilt.SetCell("Text", line);
    row_.ReplaceCells(rebuilt.Cells());
    SetSpeaker(speaker);
    SetText(line);
}

void ScenarioCommandSelvoraReplyBase::Show(scenario::PlayEngine& engine) {
    // Uses the setting given at construction while it still exists, otherwise the engine's current
    // one.
    scenario::SettingData& setting = setting_ ? *setting_ : engine.GetSettingData();
    // The line holds the scenario as any text does; the character command ends no wait, since
    // by the time it gives up on a missing avatar the scenario may be waiting on a later row.
    ScenarioCommandSelvoraCharacter(row_, setting, ScenarioCommandSelvoraCharacter::Wait::None).Run(engine);
    // Runs after the character command, so the expression and pose are requested before the line
    // is shown.
    TextCommand::Run(engine);
}

void ScenarioCommandSelvoraQuestion::Run(scenario::PlayEngine& engine) {
    Rebuild(Param(engine, "QuestionExpression"), Param(engine, "QuestionPose"), Param(engine, "Question"));
    Show(engine);
}

// With "SelectedIndex" 2 the prefix is "GameTalkTbl[2].", so the id comes from "GameTalkTbl[2].ID"
// and the line from "GameTalkTbl[2].CharacterMessage".
void ScenarioCommandSelvoraTalk::Run(scenario::PlayEngine& engine) {
    const std::int32_t index = engine.GetParam().GetParameterInt("SelectedIndex");
    const std::string entry = "GameTalkTbl[" + std::to_string(index) + "].";
    const auto talkId = ObjectExtends::ToInt(Param(engine, entry + "ID"));
    Rebuild(Param(engine, entry + "CharacterExpression"), Param(engine, entry + "CharacterPose"),
            Param(engine, entry + "CharacterMessage"));
    const auto points = ObjectExtends::ToInt(Param(engine, entry + "CharacterPoint"));
    // An entry that cannot be reported earns nothing.
    engine.GetParam().SetParameterInt("Love", talkId.IsSuccess && points.IsSuccess ? points.Result : 0);
    // Shown before the id and points are checked, so an entry that cannot be reported still gets
    // its line.
    Show(engine);
    if (!talkId.IsSuccess || !points.IsSuccess) {
        engine::Debug::LogWarning(row_.Describe("talk " + std::to_string(index) +
                                                " has no number for its id or points; 0 points, not reported"));
        return;
    }
    Report(engine,
           ReplyClubOf(engine).TalkAsObservable(
               VxModule::Network::Apis::Clubs::TalkRequest(Utility::Nuvela::RequestBase(), talkId.Result)),
           row_.Describe("talk " + std::to_string(talkId.Result)));
}

// The question's id is one parameter for the whole question, while the reply and points belong to
// the chosen answer. With "QuestionID" 15 and "SelectedIndex" 2, the points come from
// "GameQuestionTbl[2].Point" and the request carries 15 and 2.
void ScenarioCommandSelvoraQuestionTalk::Run(scenario::PlayEngine& engine) {
    const std::int32_t answer = engine.GetParam().GetParameterInt("SelectedIndex");
    const std::string entry = "GameQuestionTbl[" + std::to_string(answer) + "].";
    const auto questionId = ObjectExtends::ToInt(Param(engine, "QuestionID"));
    Rebuild(Param(engine, entry + "Expression"), Param(engine, entry + "Pose"), Param(engine, entry + "CharacterAnswer"));
    const auto points = ObjectExtends::ToInt(Param(engine, entry + "Point"));
    // Both numbers must parse: 30 points beside an unreadable question id still give 0, which
    // keeps "Love" in step with what is reported.
    engine.GetParam().SetParameterInt("Love", questionId.IsSuccess && points.IsSuccess ? points.Result : 0);
    Show(engine);
    if (!questionId.IsSuccess || !points.IsSuccess) {
        engine::Debug::LogWarning(row_.Describe("answer " + std::to_string(answer) +
                                                " has no number for its question or points; 0 points, not reported"));
        return;
    }
    Report(engine,
           ReplyClubOf(engine).QuestionAsObservable(VxModule::Network::Apis::Clubs::QuestionRequest(
               Utility::Nuvela::RequestBase(), questionId.Result, answer)),
           row_.Describe("question " + std::to_string(questionId.Result)));
}

}  // namespace Selvora::Scripts::Scenario
