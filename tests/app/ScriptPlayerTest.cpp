#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"
#include "platform/http/IHttpClient.h"
#include "platform/ui/graphics/RichText.h"
#include "tools/standin/Server.h"
#include "tests/platform/ui/UiFixture.h"

namespace qx::client {
namespace {

// A transport with `pending` posts in flight, one of which ends at each wait on it.
class PendingPosts final : public http::IHttpClient {
public:
    rx::Disposable Start(http::PostRequest, Done) override { return {}; }
    std::size_t InFlight() const override { return static_cast<std::size_t>(pending); }
    void WaitForActivity(std::chrono::milliseconds) const override {
        if (pending > 0) --pending;
    }
    mutable int pending = 0;
};

// A notice as the game names its panels: up for `Frames` frames, then gone.
class NoticePanel final : public engine::Component {
public:
    static constexpr int Frames = 40;
    void Update() override {
        if (++frames_ == Frames) engine::Destroy(&gameObject());
    }

private:
    int frames_ = 0;
};

// Logs its line once, on its first frame.
class LogsOnce final : public engine::Component {
public:
    std::string Line;
    bool Error = true;
    void Update() override {
        if (done_) return;
        done_ = true;
        if (Error) engine::Debug::LogError(Line);
        else engine::Debug::Log(Line);
    }

private:
    bool done_ = false;
};

class ScriptPlayerTest : public qx::testing::UiTest {
protected:
    int Play(const std::string& text, standin::Server* server = nullptr, std::string errorOutput = {}) {
        ScriptPlayer::Setup setup;
        if (!errorOutput.empty()) setup.ErrorOutput = [errorOutput] { return errorOutput; };
        setup.Engine = &GetEngine();
        setup.Client = &client;
        setup.Standin = server;
        setup.Device = false;
        setup.Out = [this](const std::string& line) { out.push_back(line); };
        ScriptPlayer player(std::move(setup));
        const Script script = ParseScript(text, "test.play");
        EXPECT_TRUE(script.Ok());
        return player.Play(script, "test.play", [] { return true; });
    }
    std::size_t Find(const std::string& start) const {
        for (std::size_t i = 0; i < out.size(); ++i)
            if (out[i].find(start) != std::string::npos) return i;
        return out.size();
    }

    PendingPosts client;
    std::vector<std::string> out;
};

// A failed wait names the script's file and line and repeats the last twenty lines of the trace,
// then the summary still ends the trace; the exit status says it failed.
TEST_F(ScriptPlayerTest, AFailedWaitReportsItsLineAndTheLastTwentyTraceLines) {
    std::string text;
    for (int i = 1; i <= 12; ++i) text += "milestone m" + std::to_string(i) + "\n";
    text += "# nothing of the name ever shows\nwait object Nowhere timeout 0.5\nmilestone never\n";
    EXPECT_EQ(Play(text), 1);
    const std::size_t failed = Find("FAILED");
    ASSERT_LT(failed, out.size());
    // The milestones and the wait start on the first frame; half a second is 30 frames after it,
    // and the wait gives up on the frame after them.
    EXPECT_EQ(out[failed], "[    32    0.533s] FAILED test.play:14: wait object Nowhere timeout 0.5: did not happen within 0.5 s");
    ASSERT_LT(failed + 21, out.size());
    EXPECT_EQ(out[failed + 1], "The last 20 lines of the trace:");
    for (int i = 0; i < 20; ++i) EXPECT_EQ(out[failed + 2 + i], "  " + out[failed - 19 + i]);
    EXPECT_EQ(Find("MILESTONE never"), out.size());
    EXPECT_EQ(out[Find("SUMMARY milestones")].substr(19),
              "SUMMARY milestones reached: m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12");
}

// While a post is in flight the frames only drive the transport: the virtual clock, the UTC clock
// and the trace's frames stand still, and no command is looked at.
TEST_F(ScriptPlayerTest, FramesWhileAPostIsInFlightMoveNoVirtualTime) {
    client.pending = 5;
    EXPECT_EQ(Play("advance frames 3\nmilestone after\n"), 0);
    // Five frames of standstill, then the first played frame, where the advance starts, and three more.
    EXPECT_EQ(out[Find("MILESTONE after")], "[     4    0.067s] MILESTONE after: money 0, dia 0, level 0");
    EXPECT_EQ(GetEngine().clock().FrameCount, 9);
    EXPECT_DOUBLE_EQ(GetEngine().clock().Time, 4.0 / 60);
    const auto start = std::chrono::system_clock::time_point(std::chrono::seconds(ScriptPlayer::StartUtc));
    EXPECT_NEAR(std::chrono::duration<double>(GetEngine().UtcNow() - start).count(), 4.0 / 60, 1e-6);
}

// Rows sharing a name are told apart by position; expectations that do not hold stop the play
// with what was found instead.
TEST_F(ScriptPlayerTest, TapsByPositionAndExpectationsThatFailSayWhatTheyFound) {
    ui::Canvas& canvas = MakeCanvas("Canvas");
    std::vector<int> clicks(3, 0);
    for (int i = 0; i < 3; ++i)
        MakeButton("Row", canvas, {100, 100.0f + 200 * static_cast<float>(i), 200, 100})
            .onClick()
            .AddListener([&clicks, i] { ++clicks[static_cast<std::size_t>(i)]; });
    auto& title = engine::GameObject::Create("Title", &canvas.transform());
    Place(title, {600, 1500, 300, 100});
    title.AddComponent<ui::RichText>()->SetText("今日");

    EXPECT_EQ(Play("tap Row index 2\nexpect label Title 今日\nexpect server /User/Money 1\n"), 0);
    EXPECT_EQ(clicks, (std::vector<int>{0, 0, 1}));
    EXPECT_LT(Find("TAP Row index 2: reached 'Row'"), out.size());
    EXPECT_LT(Find("NOTE expect server /User/Money 1: skipped, the server is not the embedded stand-in"), out.size());

    struct Case {
        std::string Line, Why;
    };
    const std::vector<Case> cases = {
        {"expect label Title 明日", "it shows \"今日\""},
        {"expect label Subtitle 明日", "no object Subtitle is up"},
        {"expect stored NoSuchKey", "no stored NoSuchKey"},
        {"expect scene Home", "the scene is (none)"},
        {"tap Row index 3 timeout 0.1", "did not happen within 0.1 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        out.clear();
        EXPECT_EQ(Play(c.Line + "\n"), 1);
        const std::size_t failed = Find("FAILED");
        ASSERT_LT(failed, out.size());
        EXPECT_NE(out[failed].find("FAILED test.play:1: " + c.Line + ": " + c.Why), std::string::npos) << out[failed];
    }
}

// A row is picked by the frame it shows: the first (or the index-th) of the name whose child of
// that name is up, whatever the rows before it are.
TEST_F(ScriptPlayerTest, TapsTheRowThatShowsAFrame) {
    ui::Canvas& canvas = MakeCanvas("Canvas");
    std::vector<int> clicks(3, 0);
    for (int i = 0; i < 3; ++i) {
        ui::Button& row = MakeButton("Row", canvas, {100, 100.0f + 200 * static_cast<float>(i), 200, 100});
        row.onClick().AddListener([&clicks, i] { ++clicks[static_cast<std::size_t>(i)]; });
        engine::GameObject::Create("Working", &row.transform()).SetActive(i > 0);
    }
    EXPECT_EQ(Play("tap Row showing Working\n"), 0);
    EXPECT_EQ(clicks, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(Play("tap Row showing Working index 1\n"), 0);
    EXPECT_EQ(clicks, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(Play("tap Row without Working\n"), 0);
    EXPECT_EQ(clicks, (std::vector<int>{1, 1, 1}));
    out.clear();
    EXPECT_EQ(Play("tap Row showing Completed timeout 0.1\n"), 1);
    EXPECT_NE(out[Find("FAILED")].find("did not happen within 0.1 s (no Row shows Completed)"), std::string::npos);
}

// A dialog is waited for by a part of its title or message while it is up, and its closing once:
// a second wait for the same closing waits for another.
TEST_F(ScriptPlayerTest, DialogsAreWaitedForByTheirTextWhileUpAndEachClosingOnce) {
    auto& notice = engine::GameObject::Create("Notice");
    notice.AddComponent<NoticePanel>();
    engine::GameObject::Create("Message", &notice.transform()).AddComponent<ui::RichText>()->SetText("報酬を受け取りました。");
    EXPECT_EQ(Play("wait dialog 受け取り\nmilestone up\nwait closed 報酬\nmilestone closed\nwait closed 報酬 timeout 1\n"), 1);
    EXPECT_EQ(out[Find("MILESTONE up")].substr(0, 18), "[     1    0.017s]");
    EXPECT_LT(Find("PANEL open"), Find("MILESTONE up"));
    EXPECT_EQ(out[Find("PANEL closed")].substr(19), "PANEL closed NoticePanel message \"報酬を受け取りました。\"");
    EXPECT_LT(Find("PANEL closed"), Find("MILESTONE closed"));
    EXPECT_LT(Find("MILESTONE closed"), Find("FAILED test.play:5"));
}

// The stand-in's clock follows the played frames, and its world answers `expect server` by JSON
// pointer, strings matching quoted or not.
TEST_F(ScriptPlayerTest, TheStandinsClockFollowsThePlayAndItsWorldAnswersExpectations) {
    standin::Options options;
    options.masterJsonPath = QX_SAMPLE_MASTER_JSON;
    options.playerJsonPath = QX_SAMPLE_PLAYER_JSON;
    standin::Server server(options);
    server.Start();
    server.WithWorld([](standin::World& world) {
        world.First()->Profile()["Money"] = 1234;
        world.First()->Profile()["Name"] = "ミカ";
    });
    EXPECT_EQ(Play("advance seconds 120\nexpect server /User/Money 1234\nexpect server /User/Name ミカ\n"
                   "expect server /User/Name \"\\\"ミカ\\\"\"\n",
                   &server),
              0);
    std::int64_t utc = 0;
    server.WithWorld([&utc](standin::World& world) { utc = world.utcNowSeconds; });
    // Set before the last played frame: the frame after the advance's first one, 120 s on.
    EXPECT_EQ(utc, ScriptPlayer::StartUtc + 120);

    struct Case {
        std::string Line, Why;
    };
    const std::vector<Case> cases = {
        {"expect server /User/Money 1", "the server holds 1234"},
        {"expect server /User/NoSuchField 1", "the server holds nothing at /User/NoSuchField"},
        {"expect server /User/Name ミ", "the server holds \"ミカ\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        out.clear();
        EXPECT_EQ(Play(c.Line + "\n", &server), 1);
        const std::size_t failed = Find("FAILED");
        ASSERT_LT(failed, out.size());
        EXPECT_NE(out[failed].find("FAILED test.play:1: " + c.Line + ": " + c.Why), std::string::npos) << out[failed];
    }
}

// An error line fails the run at its end unless an `expect error` of the script, wherever it
// stands, names a part of it; the play itself goes on to its end.
TEST_F(ScriptPlayerTest, AnErrorLineFailsTheRunUnlessTheScriptExpectsIt) {
    struct Case {
        const char* name;
        std::string script;
        int status;
    };
    const Case cases[] = {
        {"not named", "advance frames 3\nmilestone end\n", 1},
        {"named before", "expect error \"no such row\"\nadvance frames 3\nmilestone end\n", 0},
        {"named after", "advance frames 3\nmilestone end\nexpect error row\n", 0},
        {"another named", "expect error \"no such staff\"\nadvance frames 3\nmilestone end\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        out.clear();
        engine::GameObject::Create("Logger").AddComponent<LogsOnce>()->Line = "Rows: no such row 7";
        EXPECT_EQ(Play(c.script), c.status);
        EXPECT_LT(Find("MILESTONE end"), out.size());
        EXPECT_EQ(Find("FAILED an error no `expect error` of the script names: ERROR Rows: no such row 7") < out.size(),
                  c.status != 0);
    }
}

// Every secret the stand-in handed out is searched for in the whole trace and in standard error at
// the end; one found fails the run, and the report masks it.
TEST_F(ScriptPlayerTest, ASecretTheStandinHandedOutFailsTheRunWhereverItShows) {
    standin::Options options;
    options.masterJsonPath = QX_SAMPLE_MASTER_JSON;
    options.playerJsonPath = QX_SAMPLE_PLAYER_JSON;
    standin::Server server(options);
    server.Start();
    std::string token, uid;
    server.WithWorld([&](standin::World& world) {
        token = world.First()->Token();
        uid = std::string(world.First()->Profile()["Uid"].as_string());
    });
    const std::vector<std::string> secrets = server.SecretsHandedOut();
    for (const std::string& secret : {token, uid, server.Password()})
        EXPECT_NE(std::find(secrets.begin(), secrets.end(), secret), secrets.end());

    EXPECT_EQ(Play("advance frames 2\n", &server, "qx-client: nothing secret\n"), 0);
    EXPECT_LT(Find("none in the trace or on standard error"), out.size());

    struct Case {
        const char* name;
        std::string logged, errorOutput, failure, masked;
    };
    const Case cases[] = {
        {"a token logged", "token " + token, "", "holds a secret the server handed out: ", "LOG token <secret>"},
        {"the uid logged", "uid " + uid + ".", "", "holds a secret the server handed out: ", "LOG uid <secret>."},
        {"the password on standard error", "fine", "qx-client: " + server.Password() + "\n",
         "FAILED the standard error holds a secret the server handed out", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        out.clear();
        auto* logs = engine::GameObject::Create("Logger").AddComponent<LogsOnce>();
        logs->Line = c.logged;
        logs->Error = false;
        EXPECT_EQ(Play("advance frames 2\n", &server, c.errorOutput), 1);
        const std::size_t failed = Find(c.failure);
        ASSERT_LT(failed, out.size());
        if (!c.masked.empty()) {
            EXPECT_NE(out[failed].find(c.masked), std::string::npos) << out[failed];
        }
        for (std::size_t i = failed; i < out.size(); ++i) {
            EXPECT_EQ(out[i].find(token), std::string::npos) << "a report that repeats the secret: " << out[i];
            EXPECT_EQ(out[i].find(uid), std::string::npos) << out[i];
        }
    }
}

// The clock jumps ahead with no frame played (the device slept): the stand-in's clock follows on
// the next frame.
TEST_F(ScriptPlayerTest, AdvanceClockJumpsTheClocksWithoutFrames) {
    standin::Options options;
    options.masterJsonPath = QX_SAMPLE_MASTER_JSON;
    options.playerJsonPath = QX_SAMPLE_PLAYER_JSON;
    standin::Server server(options);
    server.Start();
    EXPECT_EQ(Play("advance clock 30000\nmilestone jumped\nadvance frames 1\n", &server), 0);
    EXPECT_EQ(out[Find("CLOCK ahead")].substr(19), "CLOCK ahead 30000 s: 2026-01-05 20:20:00 UTC");
    EXPECT_EQ(out[Find("MILESTONE jumped")].substr(0, 18), "[     1    0.017s]");
    std::int64_t utc = 0;
    server.WithWorld([&utc](standin::World& world) { utc = world.utcNowSeconds; });
    EXPECT_EQ(utc, ScriptPlayer::StartUtc + 30000);
}

// A double tap: the second finger lands on the first's point in the same frame, and reaches what
// is there then.
TEST_F(ScriptPlayerTest, TapTwiceTapsTheSamePointAgainBeforeTheFrameRuns) {
    ui::Canvas& canvas = MakeCanvas("Canvas");
    int clicks = 0;
    MakeButton("Pay", canvas, {100, 100, 200, 100}).onClick().AddListener([&clicks] { ++clicks; });
    EXPECT_EQ(Play("tap Pay twice\n"), 0);
    EXPECT_EQ(clicks, 2);
    EXPECT_LT(Find("TAP Pay: reached 'Pay'"), Find("TAP again at (200, 150): reached 'Pay'"));
}

}  // namespace
}  // namespace qx::client
