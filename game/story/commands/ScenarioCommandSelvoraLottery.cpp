/*
 * Fills the scenario's talk and question parameters from two server calls made one after the
 * other. Run starts Draw, whose success handler writes the talks and calls DrawQuestion, whose
 * success handler writes the question and ends the wait. A refusal or a missing answer in either
 * call goes to Redraw, which starts again from the talks or gives up. The WaitEnd, the draw number
 * and the log text travel by value through the callbacks, so no state is kept in the command.
 */
#include "game/story/commands/ScenarioCommandSelvoraLottery.h"

#include "framework/core/container/DiExtends.h"
#include "game/data/utility/Nuvela.h"
#include "game/server/apis/Api.h"
#include "game/story/commands/ClubCallWait.h"
#include "platform/engine/log/Debug.h"
#include "platform/scenario/PlayEngine.h"

namespace Selvora::Scripts::Scenario {

using VxModule::Network::Response::GetQuestionResponse;
using VxModule::Network::Response::GetTalkResponse;

namespace {

auto& ClubOf(scenario::PlayEngine& engine) {
    return Dravo::Di::DiExtends::GetManager<VxModule::Network::Apis::Api>(engine).Provided().Club();
}

// An absent value is written as an empty text, which clears what an earlier draw left in that
// parameter.
void SetIfDeclared(scenario::PlayEngine& engine, const std::string& name, const std::optional<std::string>& value) {
    engine.GetParam().TrySetParameter(name, scenario::Parameters::Value(value.value_or("")));
}

// Only when the drawn record has one: an absent value leaves what an earlier draw wrote.
void SetIfPresent(scenario::PlayEngine& engine, const std::string& name, const std::optional<std::string>& value) {
    if (value.has_value()) SetIfDeclared(engine, name, value);
}

// Builds the parameter name of one table cell: ("GameTalkTbl", 1, "ID") gives "GameTalkTbl[1].ID".
std::string Entry(const char* table, std::size_t number, const char* field) {
    return std::string(table) + "[" + std::to_string(number) + "]." + field;
}

void WriteTalks(scenario::PlayEngine& engine, const GetTalkResponse& answer) {
    const auto& talks = answer.Talks();
    for (std::size_t i = 0; i < talks.size(); ++i) {
        const auto& talk = talks[i];
        // Table rows count from 1 while the answer's list counts from 0, so talks[0] fills
        // "GameTalkTbl[1]".
        const std::size_t n = i + 1;
        SetIfDeclared(engine, Entry("GameTalkTbl", n, "ID"), std::to_string(talk.ID()));
        SetIfDeclared(engine, Entry("GameTalkTbl", n, "SelectLabel"), talk.SelectLabel());
        SetIfDeclared(engine, Entry("GameTalkTbl", n, "SelectContents"), talk.SelectContents());
        SetIfDeclared(engine, Entry("GameTalkTbl", n, "CharacterMessage"), talk.CharacterMessage());
        SetIfDeclared(engine, Entry("GameTalkTbl", n, "CharacterPoint"), std::to_string(talk.CharacterPoint()));
        // Expression and pose are skipped when absent, unlike the texts above, which are blanked.
        SetIfPresent(engine, Entry("GameTalkTbl", n, "CharacterExpression"), talk.CharacterExpression());
        SetIfPresent(engine, Entry("GameTalkTbl", n, "CharacterPose"), talk.CharacterPose());
    }
}

// The question's own fields go into single parameters. Its two answers, which arrive as separately
// named fields, are lined up in an array so that one loop can write both table rows.
void WriteQuestion(scenario::PlayEngine& engine, const GetQuestionResponse& answer) {
    const auto& q = answer.Questions();
    SetIfDeclared(engine, "QuestionID", std::to_string(q.ID()));
    SetIfDeclared(engine, "Question", q.Question());
    SetIfPresent(engine, "QuestionExpression", q.QuestionExpression());
    SetIfPresent(engine, "QuestionPose", q.QuestionPose());
    // Holds references instead of copies, so it must not outlive the response it was built from.
    // The initializers below are positional: a new or moved member needs the same change in both
    // rows.
    struct Answer {
        const std::optional<std::string>& select;
        std::int32_t point;
        const std::optional<std::string>& player;
        const std::optional<std::string>& character;
        const std::optional<std::string>& expression;
        const std::optional<std::string>& pose;
    };
    const Answer answers[] = {
        {q.SelectAnswerFirst(), q.FirstPoint(), q.AnswerFirstPlayer(), q.AnswerFirstCharacter(),
         q.AnswerFirstExpression(), q.AnswerFirstPose()},
        {q.SelectAnswerSecond(), q.SecondPoint(), q.AnswerSecondPlayer(), q.AnswerSecondCharacter(),
         q.AnswerSecondExpression(), q.AnswerSecondPose()},
    };
    // `n` is the table row and n - 1 the array index: n = 2 reads answers[1] and writes
    // "GameQuestionTbl[2]".
    for (std::size_t n = 1; n <= 2; ++n) {
        const Answer& a = answers[n - 1];
        SetIfDeclared(engine, Entry("GameQuestionTbl", n, "SelectAnswer"), a.select);
        SetIfDeclared(engine, Entry("GameQuestionTbl", n, "Point"), std::to_string(a.point));
        SetIfDeclared(engine, Entry("GameQuestionTbl", n, "PlayerAnswer"), a.player);
        SetIfDeclared(engine, Entry("GameQuestionTbl", n, "CharacterAnswer"), a.character);
        SetIfPresent(engine, Entry("GameQuestionTbl", n, "Expression"), a.expression);
        SetIfPresent(engine, Entry("GameQuestionTbl", n, "Pose"), a.pose);
    }
}

}  // namespace

std::vector<std::string> ScenarioCommandSelvoraLottery::ExtraCommandIds(const Command* next) const {
    (void)next;
    // A row with text or page control asks for no custom wait. Run passes the same result to
    // WaitEnd, so the two cannot disagree about whether this row holds the scenario.
    if (row_.IsEmptyCell("Text") && row_.IsEmptyCell("PageCtrl"))
        return {std::string(scenario::CommandId::WaitCustom)};
    return {};
}

// Returns once the first call is sent; everything after that happens in callbacks. Draws are
// numbered from 1.
void ScenarioCommandSelvoraLottery::Run(scenario::PlayEngine& engine) {
    Draw(engine, WaitEnd(engine, !ExtraCommandIds(nullptr).empty()), 1, row_.Describe("the lottery"));
}

// `draw` is the number of the draw that just failed. With MaxDraws at 3, failures of draws 1 and 2
// start draws 2 and 3, and a failure of draw 3 meets 3 >= 3 and ends the wait.
void ScenarioCommandSelvoraLottery::Redraw(scenario::PlayEngine& engine, const WaitEnd& end, int draw,
                                           const std::string& place) {
    if (draw >= MaxDraws) {
        engine::Debug::LogWarning(place + ": " + std::to_string(draw) +
                                  " draws in a row were refused; the scenario goes on without them");
        end();
        return;
    }
    Draw(engine, end, draw + 1, place);
}

// Being static, this captures no command object in its callbacks; they hold a handle to the engine
// and copies of the rest. The three handlers cover success, refusal and a call without an answer,
// and the last two differ only in the extra log line.
void ScenarioCommandSelvoraLottery::Draw(scenario::PlayEngine& engine, const WaitEnd& end, int draw,
                                         const std::string& place) {
    const engine::Handle<scenario::PlayEngine> target(&engine);
    // A draw goes on (or starts again) once, whichever way its call ended.
    auto redraw = [target, end, draw, place] {
        if (scenario::PlayEngine* running = target.Get()) Redraw(*running, end, draw, place);
    };
    SendClubCall<GetTalkResponse>(
        engine, ClubOf(engine).GetTalkAsObservable(VxModule::Network::Apis::Clubs::GetTalkRequest(Utility::Nuvela::RequestBase())),
        [target, end, draw, place](const GetTalkResponse& answer) {
            scenario::PlayEngine* running = target.Get();
            // Without an engine there are no parameters to write and nothing to send the question
            // call with.
            if (running == nullptr) return;
            WriteTalks(*running, answer);
            // The question keeps the number of its talk draw, so both calls share one limit. If
            // the question of draw 1 is refused, draw 2 begins with new talks and overwrites the
            // ones just written.
            DrawQuestion(*running, end, draw, place);
        },
        [redraw](const GetTalkResponse&) { redraw(); },
        [redraw, place](const std::string& why) {
            engine::Debug::LogWarning(place + ": the talk draw went unanswered (" + why + ")");
            redraw();
        });
}

// Second half of a draw, reached only after the talks were accepted and written. Its failures go
// back through Redraw to the talk call, so the question is not retried alone.
void ScenarioCommandSelvoraLottery::DrawQuestion(scenario::PlayEngine& engine, const WaitEnd& end, int draw,
                                                 const std::string& place) {
    const engine::Handle<scenario::PlayEngine> target(&engine);
    auto redraw = [target, end, draw, place] {
        if (scenario::PlayEngine* running = target.Get()) Redraw(*running, end, draw, place);
    };
    SendClubCall<GetQuestionResponse>(
        engine,
        ClubOf(engine).GetQuestionAsObservable(
            VxModule::Network::Apis::Clubs::GetQuestionRequest(Utility::Nuvela::RequestBase())),
        [target, end](const GetQuestionResponse& answer) {
            // The question is written before end() is called, so the rows that follow the wait
            // find it in place.
            if (scenario::PlayEngine* running = target.Get()) WriteQuestion(*running, answer);
            end();
        },
        [redraw](const GetQuestionResponse&) { redraw(); },
        [redraw, place](const std::string& why) {
            engine::Debug::LogWarning(place + ": the question draw went unanswered (" + why + ")");
            redraw();
        });
}

}  // namespace Selvora::Scripts::Scenario
