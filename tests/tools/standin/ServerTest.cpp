#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>

#include "tests/support/standin/StandinFixture.h"
#include "tests/tools/standin/TlsClient.h"
#include "tools/standin/Server.h"

namespace qx::standin {
namespace {

using test::Post;
using test::Posted;
using test::PostSettings;
using Kind = Fault::Kind;

constexpr const char* kBuy = "api/test/buy";  // a path without a route of its own
constexpr const char* kMaster = "api/masters/download";
constexpr std::int64_t kPlayer = 1001;
const char* const kSuccess = R"({"Result":{"Status":"Success","Message":"","Code":"200"}})";
// The form check compares field order, so version has to stay before model.
const FormFields kMasterForm{{"version", "1.0.0"}, {"model", "All"}};

// Text that does not parse comes back as a null value, not as an exception. The cut-short check
// relies on it, and the helpers below see such a body as no object.
boost::json::value Json(const std::string& text) {
    boost::json::error_code error;
    boost::json::value value = boost::json::parse(text, error);
    return error ? boost::json::value() : value;
}

std::string ResultField(const Posted& posted, const char* key) {
    const boost::json::value root = Json(posted.body);
    const auto* value = root.is_object() && root.as_object().contains("Result")
                            ? root.at("Result").as_object().if_contains(key)
                            : nullptr;
    return value && value->is_string() ? std::string(value->as_string()) : std::string("<none>");
}

std::string TokenIn(const Posted& posted) {
    const boost::json::value root = Json(posted.body);
    const auto* user = root.is_object() ? root.as_object().if_contains("User") : nullptr;
    return user && user->is_object() ? std::string(user->at("OnetimeToken").as_string()) : std::string("<none>");
}

// A file that cannot be opened gives an empty text, which Json turns into null, and the caller's
// is_object check then reports it.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class StandinServerTest : public testing::StandinFixture {
protected:
    PostSettings Settings() const { return {server->CaFile(), server->User(), server->Password()}; }
    Posted PostTo(const std::string& path, const FormFields& form) {
        return Post(server->BaseUrl() + path, form, Settings());
    }
    // user_id sits at index 1, which a test below relies on when it swaps in a stranger. The item
    // is the part that tests vary, to send a different form under the same token.
    static FormFields Buy(const std::string& token, const std::string& item = "3") {
        return {{"onetime_token", token}, {"user_id", "1001"}, {"uid", "sample-uid-1001"}, {"item_id", item}};
    }
    // "api/test/buy" as a test call: counts what it acts on, answers a success carrying "User".
    void ServeBuy() {
        // Has to be set again after a Restart. The handler counts before it answers, so buys shows
        // what the server did even when the client got no answer. The true marks the success as
        // one that carries User, which is what moves the token on.
        server->SetCatchAll([this](const Request& request) {
            if (request.path == kBuy) ++buys;
            return Answer{200, kSuccess, true};
        });
    }
    Options With(TokenMode tokens, bool replay) const {
        Options options = DefaultOptions();
        options.tokens = tokens;
        options.replay = replay;
        return options;
    }

    // Atomic, as the handler raises it while the server serves a request and the test reads it
    // from its own thread. It outlives a Restart, so loops set it back to 0.
    std::atomic<int> buys{0};
};

// Credentials are checked before the path's script. The three bad attempts get 401 and leave the
// scripted 500 waiting; the first good one takes it, and the next gets 200.
TEST_F(StandinServerTest, BasicHeaderMustMatchOrTheAnswerIs401) {
    // A refused request does not use up the path's scripted attempt.
    server->Script(kMaster, {{Kind::Http500}});
    const struct {
        const char* name;
        std::string user, password;
        long status;
    } cases[] = {
        {"wrong password", server->User(), server->Password() + "x", 401},
        {"wrong user", "someone", server->Password(), 401},
        {"no header", "", "", 401},
        {"matching, first attempt scripted", server->User(), server->Password(), 500},
        {"matching", server->User(), server->Password(), 200},
    };
    for (const auto& c : cases) {
        PostSettings settings = Settings();
        settings.user = c.user;
        settings.password = c.password;
        const Posted posted = Post(server->BaseUrl() + kMaster, kMasterForm, settings);
        EXPECT_EQ(posted.code, CURLE_OK) << c.name;
        EXPECT_EQ(posted.status, c.status) << c.name;
    }
    const std::vector<LoggedRequest> log = server->RequestLog();
    ASSERT_EQ(log.size(), 5u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(log[i].authorized);
        EXPECT_FALSE(log[i].acted);
        EXPECT_EQ(log[i].outcome, "refused: unauthorized");
    }
    EXPECT_TRUE(log[3].authorized);
    EXPECT_TRUE(log[4].authorized && log[4].acted);
}

TEST_F(StandinServerTest, CredentialsAreGeneratedPerServer) {
    Server other(DefaultOptions());
    EXPECT_FALSE(server->Password().empty());
    EXPECT_NE(other.Password(), server->Password());
    EXPECT_NE(other.User(), server->User());
}

TEST_F(StandinServerTest, MasterDownloadServesTheSampleDocumentInTheEnvelope) {
    // Read first, so that the last check can show that the download left it alone. IssueTokenFor
    // gives the same token again as long as no success carrying User came between.
    const std::string token = server->IssueTokenFor(kPlayer);
    const Posted posted = PostTo(kMaster, kMasterForm);
    ASSERT_EQ(posted.status, 200);
    EXPECT_EQ(posted.contentType, "application/json; charset=utf-8");
    const boost::json::value answer = Json(posted.body);
    const boost::json::value sample = Json(ReadFile(DefaultOptions().masterJsonPath));
    ASSERT_TRUE(answer.is_object() && sample.is_object());
    EXPECT_EQ(answer.at("Result"), Json(kSuccess).at("Result"));
    // Every table, equal and in the document's order; no profile, so no new token.
    ASSERT_EQ(answer.as_object().size(), sample.as_object().size());
    // Both documents are walked in step; the equal sizes asserted above keep sampleTable from
    // running past the end. Result is compared here as well, so the sample must hold it in the
    // same place.
    auto sampleTable = sample.as_object().begin();
    for (const auto& table : answer.as_object()) {
        EXPECT_EQ(table.key(), sampleTable->key());
        EXPECT_EQ(table.value(), sampleTable->value()) << table.key();
        ++sampleTable;
    }
    EXPECT_FALSE(answer.as_object().contains("User"));
    EXPECT_EQ(server->IssueTokenFor(kPlayer), token);
}

TEST_F(StandinServerTest, FormCheckRefusesWithTheDifferenceNamed) {
    // The right two fields, swapped. The refusal travels in an ordinary HTTP 200, with 400 as the
    // envelope's Code, and the message counts fields from 1.
    const Posted swapped = PostTo(kMaster, {{"model", "All"}, {"version", "1.0.0"}});
    EXPECT_EQ(swapped.status, 200);
    EXPECT_EQ(ResultField(swapped, "Status"), "Error");
    EXPECT_EQ(ResultField(swapped, "Code"), "400");
    EXPECT_EQ(ResultField(swapped, "Message"), "form of api/masters/download: expected \"version\" as field 1, got \"model\"");
    EXPECT_FALSE(server->RequestLog().back().acted);

    // Multipart forms are read in their order too.
    PostSettings multipart = Settings();
    multipart.multipart = true;
    EXPECT_EQ(ResultField(Post(server->BaseUrl() + kMaster, kMasterForm, multipart), "Status"), "Success");

    Options unchecked = DefaultOptions();
    unchecked.checkForms = false;
    Restart(unchecked);
    EXPECT_EQ(ResultField(PostTo(kMaster, {{"model", "All"}, {"version", "1.0.0"}}), "Status"), "Success");
}

TEST_F(StandinServerTest, ASuccessCarryingUserHandsOutTheNextToken) {
    ServeBuy();
    const std::string first = server->IssueTokenFor(kPlayer);
    const Posted posted = PostTo(kBuy, Buy(first));
    ASSERT_EQ(ResultField(posted, "Status"), "Success");
    const std::string next = TokenIn(posted);
    EXPECT_NE(next, first);
    EXPECT_EQ(next, server->IssueTokenFor(kPlayer));

    // The profile as the client's record reads it, keys in its order.
    const boost::json::value answer = Json(posted.body);
    const boost::json::object& user = answer.at("User").as_object();
    const std::vector<std::string> keys{"ID", "Uid", "Name", "CharacterID", "UrageCharacterID", "DiaToll",
                                        "DiaFree", "Money", "CharaTicket", "TicketConsumptionTime", "PuzzleNum",
                                        "PuzzleConsumptionTime", "OnetimeToken", "TutorialFlg"};
    std::vector<std::string> sent;
    for (const auto& member : user) sent.emplace_back(member.key());
    EXPECT_EQ(sent, keys);
    EXPECT_EQ(user.at("ID").as_int64(), kPlayer);
    // Checks the shape alone, as in 2024-01-01 12:00:00, not the time itself.
    EXPECT_TRUE(std::regex_match(std::string(user.at("TicketConsumptionTime").as_string()),
                                 std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")));

    // Only a success that carries "User" hands out a token.
    const struct {
        const char* name;
        Answer answer;
    } others[] = {
        {"error carrying user", {200, R"({"Result":{"Status":"Error","Message":"m","Code":"200"}})", true}},
        {"success without user", {200, kSuccess, false}},
    };
    // The body must come back untouched, with no User added, and the token must be the one read
    // before the post. The first case has the flag but an Error status, the second a Success
    // without the flag.
    for (const auto& other : others) {
        server->SetCatchAll([&](const Request&) { return other.answer; });
        const std::string before = server->IssueTokenFor(kPlayer);
        const Posted answered = PostTo("api/test/other", Buy(before));
        EXPECT_EQ(answered.body, other.answer.body) << other.name;
        EXPECT_EQ(server->IssueTokenFor(kPlayer), before) << other.name;
    }
}

// A play's queries read the player who is playing: after a new account has made a call, its own
// data, not the sample player's.
TEST_F(StandinServerTest, QueriesReadThePlayerOfTheLatestActedCall) {
    EXPECT_EQ(server->Query("/User/ID"), std::to_string(kPlayer));
    const Posted made = PostTo("api/users/add", {{"name", "Mika"}, {"character_id", "1"}, {"version", "1.0.0"},
                                                 {"os", "t"}, {"lang", "ja"}});
    ASSERT_EQ(ResultField(made, "Status"), "Success") << made.body;
    const boost::json::object user = Json(made.body).at("User").as_object();
    const std::string id = std::to_string(user.at("ID").to_number<std::int64_t>());
    ASSERT_NE(id, std::to_string(kPlayer));
    const Posted renamed = PostTo("api/users/name_edit", {{"onetime_token", std::string(user.at("OnetimeToken").as_string())},
                                                          {"user_id", id},
                                                          {"uid", std::string(user.at("Uid").as_string())},
                                                          {"name", "Rin"}});
    ASSERT_EQ(ResultField(renamed, "Status"), "Success") << renamed.body;
    EXPECT_EQ(server->Query("/User/ID"), id);
    // Query answers with JSON text: a string keeps its quotes, a number stands bare, and a missing
    // key gives nullopt.
    EXPECT_EQ(server->Query("/User/Name"), "\"Rin\"");
    EXPECT_EQ(server->Query("/User/NoSuchKey"), std::nullopt);
}

// Posts twice with one token. Strict refuses the second use; lenient acts on it again. With replay
// on, the same form gets the first answer back and nothing acts, but a changed item makes it
// another form, which falls back to the token mode: refused under strict, acted on under lenient.
TEST_F(StandinServerTest, ARepeatedTokenByModeAndReplay) {
    const struct {
        const char* name;
        TokenMode tokens;
        bool replay;
        const char* repeatedItem;
        const char* outcome;
        int acted;
    } cases[] = {
        {"strict", TokenMode::Strict, false, "3", "refused: the one-time token is not valid", 1},
        {"strict, replay", TokenMode::Strict, true, "3", "replayed", 1},
        {"strict, replay, another form", TokenMode::Strict, true, "4", "refused: the one-time token is not valid", 1},
        {"lenient", TokenMode::Lenient, false, "3", "success", 2},
        {"lenient, replay", TokenMode::Lenient, true, "3", "replayed", 1},
        {"lenient, replay, another form", TokenMode::Lenient, true, "4", "success", 2},
    };
    for (const auto& c : cases) {
        Restart(With(c.tokens, c.replay));
        buys = 0;
        ServeBuy();
        const std::string token = server->IssueTokenFor(kPlayer);
        const Posted first = PostTo(kBuy, Buy(token));
        const Posted repeated = PostTo(kBuy, Buy(token, c.repeatedItem));
        const LoggedRequest last = server->RequestLog().back();
        EXPECT_EQ(last.outcome, c.outcome) << c.name;
        EXPECT_EQ(buys, c.acted) << c.name;
        // Marked even where the item differs: what counts is that the token has acted before, not
        // that the form is the same.
        EXPECT_EQ(last.actedTwice, c.acted == 2) << c.name;
        // A replay is the first answer byte for byte, its token included.
        if (last.outcome == std::string("replayed")) {
            EXPECT_EQ(repeated.body, first.body) << c.name;
        }
        if (c.acted == 1 && !c.replay) {
            EXPECT_EQ(ResultField(repeated, "Code"), "403") << c.name;
        }
    }
}

// Call the tokens t0, t1 and t2. The first buy uses t0 and makes t1 current; the second sends t0,
// now one behind, is accepted and makes t2 current; the third sends t0, now two behind, and is
// refused.
TEST_F(StandinServerTest, LenientTakesOneTokenBackButNotTwo) {
    Restart(With(TokenMode::Lenient, false));
    ServeBuy();
    const std::string first = server->IssueTokenFor(kPlayer);
    PostTo(kBuy, Buy(first));
    EXPECT_EQ(ResultField(PostTo(kBuy, Buy(first, "4")), "Status"), "Success");
    EXPECT_EQ(ResultField(PostTo(kBuy, Buy(first, "5")), "Status"), "Error");
    // A token of nobody, and a player the world does not know.
    EXPECT_EQ(ResultField(PostTo(kBuy, Buy("made-up")), "Status"), "Error");
    EXPECT_EQ(server->RequestLog().back().outcome, "refused: the one-time token is not valid");
    // A current token but another user_id, 1001 replaced by 999: the refusal names the player, not
    // the token.
    FormFields stranger = Buy(server->IssueTokenFor(kPlayer));
    stranger[1].second = "999";
    PostTo(kBuy, stranger);
    EXPECT_EQ(server->RequestLog().back().outcome, "refused: one-time token of an unknown player");
}

// The purchase goes through but the client gets no answer, and repeats the form with the old
// token. Strict answers Error though the purchase was made, strict with replay gives back the lost
// success, and lenient without replay buys a second time.
TEST_F(StandinServerTest, ActThenDropThenTheSameRepeatByMode) {
    const struct {
        const char* name;
        TokenMode tokens;
        bool replay;
        const char* repeatStatus;
        int acted;
    } cases[] = {
        {"strict", TokenMode::Strict, false, "Error", 1},
        {"strict, replay", TokenMode::Strict, true, "Success", 1},
        {"lenient without replay", TokenMode::Lenient, false, "Success", 2},
    };
    for (const auto& c : cases) {
        Restart(With(c.tokens, c.replay));
        buys = 0;
        ServeBuy();
        server->Script(kBuy, {{Kind::ActThenDrop}});
        const std::string token = server->IssueTokenFor(kPlayer);
        const Posted dropped = PostTo(kBuy, Buy(token));
        EXPECT_NE(dropped.code, CURLE_OK) << c.name;
        EXPECT_EQ(dropped.status, 0) << c.name;
        EXPECT_EQ(buys, 1) << c.name;
        EXPECT_NE(server->IssueTokenFor(kPlayer), token) << c.name;

        const Posted repeated = PostTo(kBuy, Buy(token));
        EXPECT_EQ(ResultField(repeated, "Status"), c.repeatStatus) << c.name;
        EXPECT_EQ(buys, c.acted) << c.name;
        const std::vector<LoggedRequest> log = server->RequestLog();
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0].outcome, "success, then fault: act then drop") << c.name;
        EXPECT_EQ(log[1].actedTwice, c.acted == 2) << c.name;
        // After a replay the client holds the token the server now expects.
        if (c.replay) {
            EXPECT_EQ(TokenIn(repeated), server->IssueTokenFor(kPlayer)) << c.name;
        }
    }
}

// Each row scripts one fault and states whether an answer arrives and whether the server acts. The
// 500, the early close and the two 503 answers come instead of the work; the other faults leave it
// done. The master download suits this because it carries no User, so a normal answer has the same
// body each time.
TEST_F(StandinServerTest, EachFaultKindOnTheMasterDownload) {
    const Posted normal = PostTo(kMaster, kMasterForm);
    const struct {
        const char* name;
        Fault fault;
        bool answered, acted;
        std::function<bool(const Posted&)> check;
    } cases[] = {
        {"http 500", {Kind::Http500}, true, false, [](const Posted& p) { return p.status == 500; }},
        {"closed before answer", {Kind::CloseBeforeAnswer}, false, false, nullptr},
        {"503 with Success", {Kind::Code503Success}, true, false,
         [](const Posted& p) { return ResultField(p, "Code") == "503" && ResultField(p, "Status") == "Success"; }},
        {"503 with Error", {Kind::Code503Error}, true, false,
         [](const Posted& p) { return ResultField(p, "Code") == "503" && ResultField(p, "Status") == "Error"; }},
        {"{}", {Kind::BodyEmptyObject}, true, true, [](const Posted& p) { return p.body == "{}"; }},
        {"[]", {Kind::BodyArray}, true, true, [](const Posted& p) { return Json(p.body).is_array(); }},
        {"bare value", {Kind::BodyBareValue}, true, true, [](const Posted& p) { return Json(p.body).is_number(); }},
        {"html", {Kind::BodyHtml}, true, true,
         [](const Posted& p) { return p.body.starts_with("<!DOCTYPE html>") && p.contentType.starts_with("text/html"); }},
        {"cut short", {Kind::BodyCutShort}, true, true,
         [&](const Posted& p) {
             // A true beginning of the normal body, shorter but not empty, and no longer valid
             // JSON.
             return !p.body.empty() && p.body.size() < normal.body.size() && normal.body.starts_with(p.body) &&
                    Json(p.body).is_null();
         }},
        {"wrong type at key", Fault::WrongType("Characters"), true, true,
         [](const Posted& p) {
             const boost::json::value root = Json(p.body);
             return root.at("Characters").is_string() && root.at("CharacterProfiles").is_array();
         }},
        {"delay", Fault::Delayed(std::chrono::milliseconds(150)), true, true,
         [&](const Posted& p) { return p.body == normal.body && p.took >= std::chrono::milliseconds(150); }},
        {"act then drop", {Kind::ActThenDrop}, false, true, nullptr},
    };
    for (const auto& c : cases) {
        server->Script(kMaster, {c.fault});
        const Posted posted = PostTo(kMaster, kMasterForm);
        EXPECT_EQ(posted.code == CURLE_OK, c.answered) << c.name;
        if (!c.answered) {
            EXPECT_EQ(posted.status, 0) << c.name;
        }
        if (c.check) {
            EXPECT_TRUE(c.check(posted)) << c.name << ": " << posted.body.substr(0, 80);
        }
        const LoggedRequest entry = server->RequestLog().back();
        EXPECT_EQ(entry.acted, c.acted) << c.name;
        // Looks for the fault inside the outcome, since a result can stand before it, as in
        // "success, then fault: act then drop".
        EXPECT_NE(entry.outcome.find(std::string("fault: ") + FaultName(c.fault.kind)), std::string::npos)
            << c.name << ": " << entry.outcome;
        // The fault was one attempt's: the next one is answered normally.
        EXPECT_EQ(PostTo(kMaster, kMasterForm).body, normal.body) << c.name;
    }
}

// One entry is used per attempt, and Kind::None uses one up too: it gives the 200 in third place.
// The fifth attempt finds the script empty and is answered normally. The 0 is a connection closed
// without an answer.
TEST_F(StandinServerTest, FaultsAreConsumedAttemptByAttempt) {
    server->Script(kMaster, {{Kind::Http500}, {Kind::CloseBeforeAnswer}, {Kind::None}, {Kind::Http500}});
    std::vector<long> statuses;
    for (int attempt = 0; attempt < 5; ++attempt) statuses.push_back(PostTo(kMaster, kMasterForm).status);
    EXPECT_EQ(statuses, (std::vector<long>{500, 0, 200, 500, 200}));
}

TEST_F(StandinServerTest, ADelayPastTheClientsLimitFailsTheAttempt) {
    server->Script(kMaster, {Fault::Delayed(std::chrono::milliseconds(2000))});
    PostSettings impatient = Settings();
    // The client gives up after 200 ms of a 2000 ms delay, so curl reports its timeout code and no
    // answer is read.
    impatient.timeout = std::chrono::milliseconds(200);
    EXPECT_EQ(Post(server->BaseUrl() + kMaster, kMasterForm, impatient).code, CURLE_OPERATION_TIMEDOUT);
}

TEST_F(StandinServerTest, RequestLogKeepsOrderAndExactForms) {
    server->SetCatchAll([](const Request&) { return Answer{200, kSuccess, false}; });
    // The values hold characters that have to be escaped in a form body, text outside ASCII and an
    // empty value. The names in parts are out of alphabetical order, so a log that sorted them
    // would fail.
    const FormFields plain{{"text", "a b&c=d%"}, {"name", "サンプル"}, {"empty", ""}};
    const FormFields parts{{"zeta", "1"}, {"alpha", "2"}, {"mid", "3"}};
    PostSettings multipart = Settings();
    multipart.multipart = true;
    PostTo(kMaster, kMasterForm);
    PostTo("api/test/plain", plain);
    Post(server->BaseUrl() + "api/test/parts", parts, multipart);

    const std::vector<LoggedRequest> log = server->RequestLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].path, kMaster);
    EXPECT_EQ(log[0].form, kMasterForm);
    EXPECT_EQ(log[1].path, "api/test/plain");
    EXPECT_EQ(log[1].form, plain);
    EXPECT_EQ(log[2].path, "api/test/parts");
    EXPECT_EQ(log[2].form, parts);
    EXPECT_LE(log[0].time, log[1].time);
    EXPECT_LE(log[1].time, log[2].time);
    server->ClearRequestLog();
    EXPECT_TRUE(server->RequestLog().empty());
}

TEST_F(StandinServerTest, PrintedLinesCarryNoSecret) {
    std::mutex guard;
    std::vector<std::string> lines;
    Options options = DefaultOptions();
    // Called by the server while it handles a request, so lines is guarded by the mutex here and
    // where the test reads it.
    options.onRequest = [&](const LoggedRequest& entry) {
        std::lock_guard lock(guard);
        lines.push_back(Describe(entry));
    };
    Restart(options);
    ServeBuy();
    const std::string token = server->IssueTokenFor(kPlayer);
    PostTo(kBuy, Buy(token));
    PostSettings stranger = Settings();
    stranger.password = "guess";
    // A refused request is printed as well, and the password it tried must not show up either.
    Post(server->BaseUrl() + kBuy, Buy(server->IssueTokenFor(kPlayer)), stranger);

    std::lock_guard lock(guard);
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) {
        // token is the spent one and IssueTokenFor gives its successor, which travelled in the
        // answer; "Basic" would show that the authorization header had been printed.
        for (const std::string& secret : {token, server->IssueTokenFor(kPlayer), std::string("sample-uid-1001"),
                                          server->Password(), std::string("guess"), std::string("Basic")}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
    EXPECT_EQ(lines[0], "api/test/buy onetime_token=<redacted> user_id=1001 uid=<redacted> item_id=3 [authorized] -> success");
}

// The client checks against the server's own CaFile() in each case. A certificate of another CA
// and one for another host both end in the same curl error, so the code alone does not tell them
// apart.
TEST_F(StandinServerTest, CertificateModesFailVerificationWithTheCaGiven) {
    const struct {
        CertificateMode mode;
        CURLcode code;
    } cases[] = {
        {CertificateMode::Valid, CURLE_OK},
        {CertificateMode::OtherCa, CURLE_PEER_FAILED_VERIFICATION},
        {CertificateMode::OtherHost, CURLE_PEER_FAILED_VERIFICATION},
    };
    for (const auto& c : cases) {
        Options options = DefaultOptions();
        options.certificate = c.mode;
        Restart(options);
        EXPECT_EQ(PostTo(kMaster, kMasterForm).code, c.code) << static_cast<int>(c.mode);
        // A refused handshake never reaches the server's routes.
        EXPECT_EQ(server->RequestLog().size(), c.code == CURLE_OK ? 1u : 0u);
    }
}

TEST_F(StandinServerTest, BasePathAndUnknownPaths) {
    Options options = DefaultOptions();
    options.basePath = "game";
    Restart(options);
    // The base path is given without slashes and gets one on both sides.
    EXPECT_EQ(server->BaseUrl(), "https://127.0.0.1:" + std::to_string(server->Port()) + "/game/");
    EXPECT_EQ(ResultField(PostTo(kMaster, kMasterForm), "Status"), "Success");

    const std::string root = "https://127.0.0.1:" + std::to_string(server->Port()) + "/";
    EXPECT_EQ(Post(root + kMaster, kMasterForm, Settings()).status, 404);

    const Posted nowhere = PostTo("api/nowhere", {});
    EXPECT_EQ(nowhere.status, 404);
    EXPECT_EQ(ResultField(nowhere, "Message"), "unknown path api/nowhere");
    // Three posts but two entries: one of the two 404 answers leaves no trace in the log.
    EXPECT_EQ(server->RequestLog().size(), 2u);
}

}  // namespace
}  // namespace qx::standin
