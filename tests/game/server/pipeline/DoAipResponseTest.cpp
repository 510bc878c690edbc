/*
 * Sends scripted HTTP replies through DoAipResponse and checks which callbacks, subscriber events
 * and dialogs come out. Run queues the reply, posts a request, subscribes and steps the engine,
 * while every callback appends to one journal, so a single comparison checks both content and
 * order. A table covers the plain outcomes of an answer or a transport failure. Separate tests
 * cover what needs a tap on a dialog or a look at the log, and they read the journal again after
 * that tap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/server/pipeline/DoAipResponse.h"
#include "game/server/response/StringResponse.h"
#include "tests/game/server/transport/TransportFixture.h"

namespace qx::testing {
namespace {

using http::FailureKind;
using http::ScriptedReply;
using Net::StringResponse;
using Selvora::Scripts::Utility::NuvelaExtensions;

constexpr const char* Confirm = "ConfirmScreen";
constexpr const char* Maintenance = "MaintenanceScreen";

// What one call through the pipeline did: the callbacks in order (with the subscriber's value
// and its end among them), and the dialogs left open.
class PipelineTest : public TransportTest {
protected:
    // The flag indicated picks the post variant, and the table shows the difference: a lost
    // connection gives one error dialog with it and none without it. The result is a copy of the
    // journal after the steps, with any dialog still open.
    std::vector<std::string> Run(ScriptedReply reply, bool indicated = true, bool failingSuccess = false) {
        // A failing request can be sent again, so five copies make repeated attempts meet the same
        // reply.
        for (int i = 0; i < 5; ++i) Client().Enqueue(reply);
        auto& group = Provided().User();
        auto stream = indicated ? group.PostAsObservable<StringResponse>(OpenRequest())
                                : group.PostNonIndicatorAsObservable<StringResponse>(OpenRequest());
        NuvelaExtensions::DoAipResponse<StringResponse>(
            stream,
            [this, failingSuccess](const StringResponse&) {
                // Written before the throw, so a callback that fails still leaves its entry in the
                // journal.
                journal_.push_back("onSuccess");
                if (failingSuccess) throw lang::InvalidOperationException("the callback failed");
            },
            [this](const StringResponse&) { journal_.push_back("onResultError"); })
            .Subscribe([this](const StringResponse& answer) { journal_.push_back("answer " + answer.Status().value_or("-")); },
                       [this](std::exception_ptr) { journal_.push_back("error"); },
                       [this] { journal_.push_back("completed"); })
            .AddTo(subscriptions_);
        Step(20);
        return journal_;
    }
    // Taps OK on the top dialog and lets it close.
    void CloseTopDialog() {
        const auto windows = ModalWindows();
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_FALSE(windows.empty());
        auto* screen = windows[0]->GetComponentInChildren<Screens::Confirm>();
        ASSERT_NE(screen, nullptr);
        Tap(screen->OkButton());
        Step(20);
    }

    // Run never clears it, so a second Run in the same test would append to the entries of the
    // first.
    std::vector<std::string> journal_;
    // Keeps the subscription beyond Run, because onResultError arrives only after a later tap.
    // Being declared after journal_, it is destroyed first, while the callbacks' target still
    // exists.
    rx::CompositeDisposable subscriptions_;
};

struct PipelineCase {
    const char* name;
    ScriptedReply reply;
    bool indicated;
    std::vector<std::string> journal;  // before any dialog closes
    int errorDialogs;
    int maintenanceDialogs;
};

class PipelineCases : public PipelineTest, public ::testing::WithParamInterface<PipelineCase> {};

TEST_P(PipelineCases, EachCaseGivesItsDialogsCallbacksAndValues) {
    const PipelineCase& c = GetParam();
    // Run comes first, since its steps bring up the dialogs that are counted below.
    EXPECT_EQ(Run(c.reply, c.indicated), c.journal);
    EXPECT_EQ(static_cast<int>(SeenOf(Confirm).size()), c.errorDialogs);
    EXPECT_EQ(static_cast<int>(SeenOf(Maintenance).size()), c.maintenanceDialogs);
}

// Puts a result object into the envelope: {"Code":"200"} becomes {"Result":{"Code":"200"}}.
std::string Body(const char* result) { return std::string(R"({"Result":)") + result + "}"; }

// Code is judged before Status: a Success with 503 opens the maintenance dialog and completes
// without onSuccess or an answer. The number 503 counts like the text "503", but " 503" and "0503"
// do not. A body without the envelope is delivered as an Error answer with a dialog, while "[1,2]"
// only completes, with no dialog.
const std::vector<PipelineCase> kCases{
    {"Success", ScriptedReply::Answer(Body(R"({"Status":"Success","Message":"","Code":"200"})")), true,
     {"onSuccess", "answer Success", "completed"}, 0, 0},
    {"Error", ScriptedReply::Answer(Body(R"({"Status":"Error","Message":"nope","Code":"200"})")), true,
     {"answer Error", "completed"}, 1, 0},
    {"OtherStatus", ScriptedReply::Answer(Body(R"({"Status":"Pending","Code":"200"})")), true,
     {"answer Pending", "completed"}, 0, 0},
    {"NoStatus", ScriptedReply::Answer(Body(R"({"Code":"200"})")), true, {"answer -", "completed"}, 0, 0},
    {"Maintenance", ScriptedReply::Answer(Body(R"({"Status":"Error","Message":"later","Code":"503"})")), true,
     {"completed"}, 0, 1},
    {"SuccessWithCode503", ScriptedReply::Answer(Body(R"({"Status":"Success","Code":"503"})")), true,
     {"completed"}, 0, 1},
    {"Code503AsNumber", ScriptedReply::Answer(Body(R"({"Status":"Success","Code":503})")), true, {"completed"}, 0, 1},
    {"Code503WithBlank", ScriptedReply::Answer(Body(R"({"Status":"Success","Code":" 503"})")), true,
     {"onSuccess", "answer Success", "completed"}, 0, 0},
    {"Code503WithZero", ScriptedReply::Answer(Body(R"({"Status":"Success","Code":"0503"})")), true,
     {"onSuccess", "answer Success", "completed"}, 0, 0},
    {"NoEnvelope", ScriptedReply::Answer("{}"), true, {"answer Error", "completed"}, 1, 0},
    {"TransportIndicated", ScriptedReply::Fail(FailureKind::NoConnection), true, {"completed"}, 1, 0},
    {"TransportQuiet", ScriptedReply::Fail(FailureKind::NoConnection), false, {"completed"}, 0, 0},
    {"NotBuildable", ScriptedReply::Answer("[1,2]"), true, {"completed"}, 0, 0},
};

// The row names become the suffixes of the test names, so each must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Answers, PipelineCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PipelineTest, TheResultErrorCallbackRunsAfterTheSubscriberWhenTheDialogHasClosed) {
    Run(ScriptedReply::Answer(Body(R"({"Status":"Error","Message":"nope","Code":"200"})")));
    auto* screen = ModalWindows().at(0)->GetComponentInChildren<Screens::Confirm>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TextOf(screen->Body()), "nope");
    // Has to be checked before the tap: the stream has already completed although the dialog is
    // open, and the callback is still missing.
    EXPECT_EQ(journal_, (std::vector<std::string>{"answer Error", "completed"}));
    CloseTopDialog();
    EXPECT_EQ(journal_, (std::vector<std::string>{"answer Error", "completed", "onResultError"}));
}

TEST_F(PipelineTest, ASuccessCallbackThatThrowsEndsTheCallSilentlyWithOneLogLine) {
    // Drops the log lines of the set-up, so that the count below covers this run alone.
    ClearLog();
    // The exception reaches the subscriber neither as an answer nor as an error; only the
    // completion follows the callback's entry.
    EXPECT_EQ(Run(ScriptedReply::Answer(Body(R"({"Status":"Success","Code":"200"})")), true, true),
              (std::vector<std::string>{"onSuccess", "completed"}));
    EXPECT_TRUE(SeenOf(Confirm).empty());
    int swallowed = 0;
    for (const auto& line : LogTexts(engine::LogType::Warning))
        if (line.find("DoAipResponse") != std::string::npos) {
            ++swallowed;
            EXPECT_NE(line.find("the callback failed"), std::string::npos) << line;
        }
    EXPECT_EQ(swallowed, 1);
}

TEST_F(PipelineTest, TheMaintenanceButtonQuits) {
    Run(ScriptedReply::Answer(Body(R"({"Status":"Error","Message":"back soon","Code":"503"})")));
    auto* screen = ModalWindows().at(0)->GetComponentInChildren<Screens::Confirm>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TextOf(screen->Title()), "");
    EXPECT_EQ(TextOf(screen->Body()), "back soon");
    // Checked before the tap, so that the quit is tied to the button and not to the dialog being
    // shown.
    EXPECT_FALSE(GetEngine().quitRequested());
    // Tapped directly and not through CloseTopDialog, because the quit request is expected at
    // once, without further steps.
    Tap(screen->OkButton());
    EXPECT_TRUE(GetEngine().quitRequested());
}

}  // namespace
}  // namespace qx::testing
