/*
 * Drives the API call groups over a scripted HTTP client and checks what is posted, how failures
 * repeat, which dialogs open and what reaches the subscriber. A typical test queues replies on
 * Client(), subscribes a Received to a stream from Provided(), advances frames with Step, and then
 * looks at the posts and the dialogs. LiveOf counts the dialogs that are up now, while SeenOf also
 * counts those already closed, so the two together show that a dialog opened and went away.
 * Replies are queued before the subscription, because subscribing is what starts a post.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/server/apis/MethodBase.h"
#include "platform/rx/observables/TimerFrame.h"
#include "platform/rx/operators/AsUnitObservable.h"
#include "game/server/exceptions/PostFailureException.h"
#include "game/server/network/BasicAuthorize.h"
#include "game/server/response/StringResponse.h"
#include "tests/game/server/transport/TransportFixture.h"

namespace qx::testing {
namespace {

using http::FailureKind;
using http::ScriptedReply;
using ::VxModule::Network::Exceptions::PostFailureException;

constexpr const char* Loading = "LoadingScreen";
constexpr const char* Confirm = "ConfirmScreen";

// One run: how many failed attempts are scripted before the answer, and whether the call is made
// with dialogs (indicated) or through the quiet variant.
struct RetryCase {
    int failures;
    bool indicated;
};

class RetryTest : public TransportTest, public ::testing::WithParamInterface<RetryCase> {};

// N failed attempts (alternating kinds, HTTP 500 among them), then an answer.
TEST_P(RetryTest, FailedAttemptsRepeatAtOnceUpToFiveWithDialogsOncePerCall) {
    const auto [failures, indicated] = GetParam();
    // By index, 0 and 4 lose the connection, 2 times out, and 1, 3 and 5 answer HTTP 500. The
    // fifth attempt, index 4, is therefore a connection loss, which the error check below depends
    // on.
    for (int i = 0; i < failures; ++i) {
        if (i % 2 == 0)
            Client().Enqueue(ScriptedReply::Fail(i % 4 == 0 ? FailureKind::ConnectionLost : FailureKind::TimedOut, true));
        else
            Client().Enqueue(ScriptedReply::Answer("busy", 500));
    }
    // With five or six failures this answer stays unused, since the call gives up after its fifth
    // post.
    Client().Enqueue(ScriptedReply::Answer("body-" + std::to_string(failures)));

    auto& group = Provided().User();
    Received<std::string> got;
    // No dialog count can be -1, so if the end never arrives the last two comparisons fail.
    int loadingAtEnd = -1, errorsAtEnd = -1;
    // The counts must be taken inside the callback: by the time the settling frames have run, the
    // loading dialog is closed.
    got.onEnd = [&] {
        loadingAtEnd = LiveOf(Loading);
        errorsAtEnd = LiveOf(Confirm);
    };
    auto subscription = got.Subscribe(indicated ? group.PostAsObservable(OpenRequest())
                                                : group.PostNonIndicatorAsObservable(OpenRequest()));
    for (int frame = 0; frame < 40 && !got.Ended(); ++frame) Step();
    Step(30);  // dialogs settle

    const bool succeeds = failures < 5;
    // Four failures make five posts, the last one answered. Five or six failures also make five
    // posts, but none of them succeeds.
    EXPECT_EQ(Client().Posts().size(), static_cast<std::size_t>(succeeds ? failures + 1 : 5));
    // Each repeat goes out in the frame the failure arrived: one frame per attempt.
    for (std::size_t i = 1; i < Client().Posts().size(); ++i)
        EXPECT_EQ(Client().Posts()[i].Frame, Client().Posts()[i - 1].Frame + 1);
    if (succeeds) {
        EXPECT_EQ(got.values, std::vector<std::string>{"body-" + std::to_string(failures)});
        EXPECT_TRUE(got.completed);
    } else {
        EXPECT_TRUE(got.values.empty());
        ASSERT_NE(got.error, nullptr);
        try {
            std::rethrow_exception(got.error);
        } catch (const PostFailureException& e) {
            // The fifth attempt's error: attempt index 4 is a connection loss sent in full.
            EXPECT_EQ(e.Failure(), FailureKind::ConnectionLost);
            // Matches the true given to ScriptedReply::Fail for that attempt.
            EXPECT_TRUE(e.RequestSent());
        }
    }

    const auto loading = SeenOf(Loading);
    const auto errors = SeenOf(Confirm);
    // One dialog for the whole call, however many attempts it takes.
    EXPECT_EQ(loading.size(), indicated ? 1u : 0u);
    EXPECT_EQ(errors.size(), indicated && !succeeds ? 1u : 0u);
    EXPECT_EQ(LiveOf(Loading), 0);
    // The end reaches the subscriber while the loading dialog is still up, the error dialog
    // already open.
    EXPECT_EQ(loadingAtEnd, indicated ? 1 : 0);
    EXPECT_EQ(errorsAtEnd, indicated && !succeeds ? 1 : 0);
}

// Gives names such as 4FailuresQuiet. GoogleTest wants unique names made of letters and digits, so
// both fields have to be part of the name.
std::string RetryName(const ::testing::TestParamInfo<RetryCase>& info) {
    return std::to_string(info.param.failures) + "Failures" + (info.param.indicated ? "Indicated" : "Quiet");
}

// The counts sit around the limit of five attempts: 4 is the last that can still succeed, 5 the
// first that fails, and 6 shows that a further scripted failure is not consumed. Each count runs
// with and without dialogs.
INSTANTIATE_TEST_SUITE_P(Attempts, RetryTest,
                         ::testing::Values(RetryCase{0, true}, RetryCase{1, true}, RetryCase{4, true},
                                           RetryCase{5, true}, RetryCase{6, true}, RetryCase{0, false},
                                           RetryCase{1, false}, RetryCase{4, false}, RetryCase{5, false},
                                           RetryCase{6, false}),
                         RetryName);

TEST_F(TransportTest, TheConnectionErrorDialogShowsTheFixedTexts) {
    // Five failures use up all attempts of one call, which is what opens the error dialog.
    for (int i = 0; i < 5; ++i) Client().Enqueue(ScriptedReply::Fail(FailureKind::NoConnection));
    Received<std::string> got;
    auto subscription = got.Subscribe(Provided().Item().PostAsObservable(OpenRequest()));
    Step(30);
    ASSERT_NE(got.error, nullptr);
    const auto windows = ModalWindows();
    // The loading dialog has closed by now, so the single window left is the error dialog.
    ASSERT_EQ(windows.size(), 1u);
    auto* screen = windows[0]->GetComponentInChildren<Screens::Confirm>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TextOf(screen->Title()), "エラー");
    EXPECT_EQ(TextOf(screen->Body()), "通信エラー通信環境を確認して再度お試しください。");
    EXPECT_EQ(CaptionOf(screen->OkButton()), "OK");
}

TEST_F(TransportTest, ABodyThatCannotBeBuiltIsNoTransportFailure) {
    // The post itself succeeds and it is building the StringResponse that fails. Hence one post
    // without repeats, an error for the subscriber, and a loading dialog but no connection error
    // dialog.
    Client().Enqueue(ScriptedReply::Answer("<html>busy</html>"));
    Received<Net::StringResponse> got;
    auto subscription = got.Subscribe(Provided().Tutorial().PostAsObservable<Net::StringResponse>(OpenRequest()));
    Step(30);
    EXPECT_EQ(Client().Posts().size(), 1u);
    ASSERT_NE(got.error, nullptr);
    EXPECT_THROW(std::rethrow_exception(got.error), lang::Exception);
    EXPECT_EQ(SeenOf(Loading).size(), 1u);
    EXPECT_EQ(SeenOf(Confirm).size(), 0u);
    EXPECT_EQ(LiveOf(Loading), 0);
}

TEST_F(TransportTest, TwoCallsInOneFrameEachHaveTheirOwnLoadingDialog) {
    // The last argument is the number of frames the reply takes. The checks fall at frame 10 (both
    // pending), 25 (first answered at 20), 35 (first dialog gone, second still waiting) and 65
    // (second answered at 40).
    Client().Enqueue(ScriptedReply::Answer("first", 200, 20));
    Client().Enqueue(ScriptedReply::Answer("second", 200, 40));
    Received<std::string> first, second;
    auto a = first.Subscribe(Provided().Club().PostAsObservable(OpenRequest()));
    auto b = second.Subscribe(Provided().Work().PostAsObservable(OpenRequest()));
    Step(10);
    EXPECT_EQ(LiveOf(Loading), 2);
    Step(15);
    EXPECT_TRUE(first.completed);
    EXPECT_FALSE(second.Ended());
    Step(10);
    EXPECT_EQ(LiveOf(Loading), 1) << "the first call closes its own dialog only";
    Step(30);
    EXPECT_TRUE(second.completed);
    EXPECT_EQ(LiveOf(Loading), 0);
    EXPECT_EQ(SeenOf(Loading).size(), 2u);
}

TEST_F(TransportTest, ALoadingDialogThatOpensAfterItsCallEndedClosesAtOnce) {
    // Screens take 5 frames to initialise, so the loading dialog finishes opening after the answer.
    auto slow = Dravo::Di::DiExtends::GetManager<Dravo::URP::Ui::Ui>(*this).ScreenEvent()->ScreenTrigger().Initialize().Recieve(
        [](const auto&) { return rx::TimerFrame(5).AsUnitObservable(); });
    // One frame, well inside the five the screen needs, so the call ends while its dialog is still
    // initialising.
    Client().Enqueue(ScriptedReply::Answer("fast", 200, 1));
    Received<std::string> got;
    auto subscription = got.Subscribe(Provided().Gacha().PostAsObservable(OpenRequest()));
    Step();
    ASSERT_TRUE(got.completed);
    // A dialog that is still opening already counts as live. The close has to wait for the opening
    // to finish, or the dialog would be left on screen with no call to close it.
    EXPECT_EQ(LiveOf(Loading), 1) << "still opening";
    Step(5);
    EXPECT_EQ(SeenOf(Loading).size(), 1u);
    EXPECT_EQ(LiveOf(Loading), 0) << "closed as soon as its opening completed";
    Step(10);
    EXPECT_TRUE(ModalWindows().empty());
}

TEST_F(TransportTest, EachSubscriptionPostsAnew) {
    Client().Enqueue(ScriptedReply::Answer("one"));
    Client().Enqueue(ScriptedReply::Answer("two"));
    auto stream = Provided().Message().PostNonIndicatorAsObservable(OpenRequest());
    EXPECT_TRUE(Client().Posts().empty()) << "building the stream posts nothing";
    Received<std::string> first, second;
    // Both subscribe to the same stream object, yet each starts its own post and takes the next
    // scripted reply in order: "one" for the first, "two" for the second.
    auto a = first.Subscribe(stream);
    auto b = second.Subscribe(stream);
    Step(2);
    EXPECT_EQ(Client().Posts().size(), 2u);
    EXPECT_EQ(first.values, std::vector<std::string>{"one"});
    EXPECT_EQ(second.values, std::vector<std::string>{"two"});
}

TEST_F(TransportTest, LettingGoOfTheCallAbandonsThePostAndClosesItsDialog) {
    // A reply that never arrives, so disposing the subscription is what ends the post here.
    Client().Enqueue(ScriptedReply::Hang());
    Received<std::string> got;
    auto subscription = got.Subscribe(Provided().Staff().PostAsObservable(OpenRequest()));
    Step(20);
    EXPECT_EQ(LiveOf(Loading), 1);
    EXPECT_EQ(Client().InFlight(), 1u);
    subscription.Dispose();
    Step(30);
    EXPECT_EQ(Client().InFlight(), 0u);
    EXPECT_EQ(LiveOf(Loading), 0);
    // Disposing is silent: the subscriber gets neither a completion nor an error.
    EXPECT_FALSE(got.Ended());
}

TEST_F(TransportTest, APostThatNeverEndsFailsAtTheTimeLimitOfEachAttempt) {
    // The fallback serves every attempt; a single queued reply would make just the first one hang.
    Client().SetFallback(ScriptedReply::Hang());
    Received<std::string> got;
    auto subscription = got.Subscribe(Provided().Episode().PostAsObservable(OpenRequest()));
    // Five attempts of 30 seconds make 150 seconds, about 9000 frames at 60 per second. Stopping
    // two frames short finds the fifth attempt posted but not yet timed out, and the two steps
    // below cross the limit.
    Step(FramesFor(30 * 5, 1.0 / 60) - 2);
    EXPECT_FALSE(got.Ended());
    EXPECT_EQ(Client().Posts().size(), 5u);
    Step(2);
    ASSERT_NE(got.error, nullptr);
    try {
        std::rethrow_exception(got.error);
    } catch (const PostFailureException& e) {
        EXPECT_EQ(e.Failure(), FailureKind::TimedOut);
    }
    Step(30);
    EXPECT_EQ(SeenOf(Confirm).size(), 1u);
    EXPECT_EQ(LiveOf(Loading), 0);
}

TEST_F(TransportTest, AFormThatCannotBeBuiltFailsAtOnceAndPostsNothing) {
    // A request without an identity. The exception leaves the expression that makes the stream,
    // rather than reaching a subscriber as an error, so callers must expect it before they
    // subscribe.
    Net::Apis::ApiRequestBase noIdentity;
    EXPECT_THROW((void)Provided().User().PostAsObservable(NameEditLike(noIdentity, "Mika")),
                 lang::NullReferenceException);
    EXPECT_TRUE(Client().Posts().empty());
    Step(5);
    EXPECT_TRUE(ModalWindows().empty());
}

TEST_F(TransportTest, TheThreeFormShapesGoOutInTheirFieldOrder) {
    using Form = http::Fields;
    struct Case {
        // Held through the base type so that one table can mix the different request classes.
        std::shared_ptr<Net::RequestBase> request;
        std::string path;
        Form form;
    };
    // Fields are listed in the order they are posted. The two login rows differ in the push token:
    // nullopt leaves fcm_token out of the form, and a value puts it between the version and the
    // identity.
    const std::vector<Case> cases{
        {std::make_shared<NameEditLike>(Identity("tok-9"), "Mika"), "api/users/name_edit",
         {{"onetime_token", "tok-9"}, {"user_id", "42"}, {"uid", "uid-42"}, {"name", "Mika"}}},
        {std::make_shared<LoginLike>(Net::Ids("42", "uid-42"), std::nullopt), "api/users/login",
         {{"version", "1.0.0"}, {"user_id", "42"}, {"uid", "uid-42"}}},
        {std::make_shared<LoginLike>(Net::Ids("42", "uid-42"), "push-1"), "api/users/login",
         {{"version", "1.0.0"}, {"fcm_token", "push-1"}, {"user_id", "42"}, {"uid", "uid-42"}}},
        {std::make_shared<Net::Apis::Masters::DownloadRequest>(), "api/masters/download",
         {{"version", ""}, {"model", "All"}}},
    };
    for (const auto& c : cases) {
        Client().Enqueue(ScriptedReply::Answer("{}"));
        Provided().User().PostNonIndicatorAsObservable(*c.request).Subscribe().Detach();
        Step();
        ASSERT_FALSE(Client().Posts().empty());
        // The client keeps the posts of earlier rows too, so the last one belongs to the current
        // row.
        const auto& post = Client().Posts().back().Request;
        EXPECT_EQ(post.Url, std::string(Base) + "/" + c.path);
        EXPECT_EQ(post.Form, c.form) << c.path;
        // The shared header dictionary: the Basic authorisation and nothing else.
        ASSERT_EQ(post.Headers.size(), 1u);
        EXPECT_EQ(post.Headers[0].first, "Authorization");
        EXPECT_EQ(post.Headers[0].second, "Basic cGxheWVyLWFnZW50OnMzY3JldC1wYXNz");
    }
}

// Needs no fixture, because JoinAddress is called on the class without a call group.
TEST(MethodBaseAddressTest, OneSlashBetweenBaseAndPath) {
    struct Case {
        const char* base;
        const char* path;
        const char* address;
    };
    for (const Case& c : std::vector<Case>{
             {"https://h", "api/x", "https://h/api/x"},
             {"https://h/", "api/x", "https://h/api/x"},
             {"https://h", "/api/x", "https://h/api/x"},
             {"https://h/game/", "/api/x", "https://h/game/api/x"},
             {"https://h/game", "api/x", "https://h/game/api/x"},
         }) {
        EXPECT_EQ(Net::Apis::MethodBase::JoinAddress(c.base, c.path), c.address) << c.base << " + " << c.path;
    }
}

TEST_F(TransportTest, GroupsShareOneHeaderDictionaryAndTheBaseAddress) {
    auto& provided = Provided();
    // Header() is dereferenced further down, so these lines compare pointers: the groups must
    // share one dictionary object, and equal copies would not do.
    EXPECT_EQ(provided.Avatar().Header(), provided.Dress().Header());
    EXPECT_EQ(provided.Purchase().Header(), provided.Ad().Header());
    EXPECT_EQ(provided.Exchange().SitePath(), Base);
    // Here the contents are compared, with the dictionary that BasicAuthorize supplies.
    EXPECT_EQ(Net::BasicAuthorize::Headers(), *provided.Mission().Header());
}

TEST_F(TransportTest, EachCallLeavesOneTraceLineWithoutSecrets) {
    // One failure and then an answer, so the trace line must say "attempts 2" while still being
    // written once for the call, not once per attempt.
    Client().Enqueue(ScriptedReply::Fail(FailureKind::ConnectionLost, true));
    Client().Enqueue(ScriptedReply::Answer(Envelope("Success", "200", R"("User":{"OnetimeToken":"tok-next"})")));
    // Drops what was logged earlier, so that the count and the search below cover this call.
    ClearLog();
    Received<Net::StringResponse> got;
    auto subscription =
        got.Subscribe(Provided().User().PostAsObservable<Net::StringResponse>(NameEditLike(Identity("tok-1"), "Mika")));
    Step(5);
    ASSERT_TRUE(got.completed);
    const auto lines = LogTexts(engine::LogType::Info);
    int traces = 0;
    for (const auto& line : lines)
        if (line.rfind("Api: ", 0) == 0) {
            ++traces;
            EXPECT_EQ(line, "Api: api/users/name_edit, attempts 2, HTTP 200, status Success, code 200");
        }
    EXPECT_EQ(traces, 1);
    // Searches the whole log, not just the Info lines used above. The list holds the token sent,
    // the token in the answer, the uid and pieces of the authorisation header, so a partly printed
    // header is found as well.
    for (const auto& entry : LogLines())
        for (const char* secret : {"tok-1", "tok-next", "uid-42", "s3cret", "cGxheWVy", "Basic"})
            EXPECT_EQ(entry.Text.find(secret), std::string::npos) << entry.Text;
}

// A call group of the test's own, so that the test decides when its client goes.
class OwnGroup : public Net::Apis::MethodBase {
public:
    // The client is taken by value and moved on, so no extra reference stays behind in the
    // constructor.
    explicit OwnGroup(std::shared_ptr<http::IHttpClient> client)
        : MethodBase(nullptr, "https://game.test/root", std::move(client)) {}
};

// Built while the connection was there, subscribed after every owner of the client let it go.
TEST_F(TransportTest, APostAfterItsConnectionIsGoneEndsAtOnceWithoutRepeatOrDialog) {
    for (const bool indicated : {true, false}) {
        SCOPED_TRACE(indicated ? "indicated" : "quiet");
        auto client = std::make_shared<http::ScriptedHttpClient>();
        // If a post did go out, it would be answered with "never" and complete, and the error
        // check below would fail.
        client->SetFallback(ScriptedReply::Answer("never"));
        auto group = std::make_unique<OwnGroup>(client);
        const auto stream = indicated ? group->PostAsObservable(OpenRequest("api/test/gone"))
                                      : group->PostNonIndicatorAsObservable(OpenRequest("api/test/gone"));
        // Both owners have to let go, the group and the local pointer; either one left would keep
        // the client alive. The stream made above must not own the client itself.
        group.reset();
        client.reset();
        ClearLog();
        Received<std::string> got;
        auto subscription = got.Subscribe(stream);
        // No Step has run yet, so the error must have arrived during Subscribe.
        ASSERT_NE(got.error, nullptr) << "ended inside the subscription, not after repeats";
        EXPECT_THROW(std::rethrow_exception(got.error), lang::ObjectDisposedException);
        Step(30);
        EXPECT_EQ(SeenOf(Confirm).size(), 0u);
        EXPECT_EQ(LiveOf(Loading), 0);
        // The refused post still counts as one attempt and still leaves its trace line.
        EXPECT_TRUE(LogContains("Api: api/test/gone, attempts 1, failed"));
    }
}

}  // namespace
}  // namespace qx::testing
