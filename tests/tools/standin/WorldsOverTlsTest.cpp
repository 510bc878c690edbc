// The stand-in over real TLS: the paid calls' request log, the secrets it hands out, the seeded
// draws of two fresh servers, and the second sample world.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/standin/StandinFixture.h"
#include "tests/tools/standin/TlsClient.h"
#include "tools/standin/Server.h"

namespace qx::standin {
namespace {

using test::Post;
using test::Posted;

// A body that is not a JSON object gives an empty one, so a failed transfer shows up as missing
// keys and not as a parse error.
boost::json::object Body(const Posted& posted) {
    boost::json::error_code error;
    boost::json::value root = boost::json::parse(posted.body, error);
    return !error && root.is_object() ? root.as_object() : boost::json::object();
}

std::string Status(const Posted& posted) {
    const boost::json::object body = Body(posted);
    const auto* result = body.if_contains("Result");
    // The placeholder lets a comparison with "Success" fail with a readable value when the answer
    // carries no result.
    return result != nullptr ? std::string(result->at("Status").as_string()) : "<none>";
}

std::string Text(const boost::json::object& object, const char* key) {
    return std::string(object.at(key).as_string());
}

// Carries one player's identity from call to call: NewPlayer or AsSamplePlayer sets it, As puts it
// at the front of a form, and Call swaps in the token each answer brings. A test that posts
// through PostTo directly has to update the token itself before its next Call.
class WorldsOverTlsTest : public testing::StandinFixture {
protected:
    Posted PostTo(const std::string& path, const FormFields& form) {
        return Post(server->BaseUrl() + path, form, {server->CaFile(), server->User(), server->Password()});
    }
    // The identity of the player the answers have handed over, then `own`.
    FormFields As(FormFields own) const {
        FormFields form{{"onetime_token", token}, {"user_id", std::to_string(userId)}, {"uid", uid}};
        form.insert(form.end(), own.begin(), own.end());
        return form;
    }
    // Posts with the identity and keeps the token the answer hands over.
    Posted Call(const std::string& path, FormFields own) {
        const Posted posted = PostTo(path, As(std::move(own)));
        const boost::json::object body = Body(posted);
        // An answer without a User object leaves the old token in place, and the next Call sends
        // that one again.
        if (const auto* user = body.if_contains("User"); user != nullptr && user->is_object())
            token = Text(user->as_object(), "OnetimeToken");
        return posted;
    }
    void AsSamplePlayer() {
        userId = 1001;
        uid = "sample-uid-1001";
        // Asks the running server for a token without a login. The token comes from that server,
        // so this has to follow any Restart.
        token = server->IssueTokenFor(userId);
    }
    // A new player through the add-user call; its identity is kept.
    Posted NewPlayer(std::int64_t characterId) {
        const Posted made = PostTo("api/users/add", {{"name", "Mika"},
                                                     {"character_id", std::to_string(characterId)},
                                                     {"version", "1.0.0"},
                                                     {"os", "Android"},
                                                     {"lang", "ja"}});
        const boost::json::object body = Body(made);
        // A refused call leaves the previous identity untouched, so callers that need the new
        // player check the returned status.
        if (const auto* user = body.if_contains("User"); user != nullptr) {
            userId = user->at("ID").to_number<std::int64_t>();
            uid = Text(user->as_object(), "Uid");
            token = Text(user->as_object(), "OnetimeToken");
        }
        return made;
    }
    std::vector<std::string> Secrets() {
        std::vector<std::string> secrets;
        // Copied out inside the callback, so the list can be used after the access to the world
        // has ended.
        server->WithWorld([&](World& world) { secrets = world.SecretsHandedOut(); });
        return secrets;
    }

    std::int64_t userId = 0;
    std::string uid, token;
};

// Every mode is tried with every paid call. With replay on, the second post is answered but not
// acted on; strict tokens refuse it; lenient tokens let it through, and only then may the log mark
// it as acted twice.
TEST_F(WorldsOverTlsTest, APaidCallPostedTwiceWithOneTokenIsActedOnceUnlessTheServerTakesTheTokenBack) {
    const struct {
        const char* path;
        FormFields own;
    } paid[] = {
        {"api/gachas/index", {{"gacha_type_id", "1"}, {"type", "Dia"}, {"mode", "One"}}},
        {"api/exchanges/get_item", {{"exchange_id", "1"}, {"exchange_item_id", "1"}}},
        {"api/puzzle_games/game_clear", {{"value", "2"}}},
    };
    const struct {
        const char* name;
        TokenMode tokens;
        bool replay;
        const char* outcome;
        bool actedAgain;
    } modes[] = {
        {"replay", TokenMode::Strict, true, "replayed", false},
        {"strict", TokenMode::Strict, false, "refused: the one-time token is not valid", false},
        {"lenient", TokenMode::Lenient, false, "success", true},
    };
    for (const auto& mode : modes) {
        for (const auto& call : paid) {
            Options options = DefaultOptions();
            options.tokens = mode.tokens;
            options.replay = mode.replay;
            // A new server for each pair starts with an empty log, which the count of two below
            // relies on, and with the sample player's data unspent.
            Restart(options);
            AsSamplePlayer();
            // Built once and posted twice, so both posts carry the same token. Call would not do
            // here, as it takes over the new token from the first answer.
            const FormFields form = As(call.own);
            ASSERT_EQ(Status(PostTo(call.path, form)), "Success") << call.path;
            // The answer is ignored on purpose: what the server did with the repeat is read from
            // its log.
            PostTo(call.path, form);
            const auto log = server->RequestLog();
            ASSERT_EQ(log.size(), 2u);
            const std::string where = std::string(mode.name) + " " + call.path;
            EXPECT_TRUE(log[0].acted && !log[0].actedTwice) << where;
            EXPECT_EQ(log[1].outcome, mode.outcome) << where;
            EXPECT_EQ(log[1].acted, mode.actedAgain) << where;
            EXPECT_EQ(log[1].actedTwice, mode.actedAgain) << where;
            EXPECT_EQ(Describe(log[1]).find("[acted twice]") != std::string::npos, mode.actedAgain) << where;
        }
    }
}

TEST_F(WorldsOverTlsTest, EverySecretHandedOutIsRecognisableListedAndNeverDescribed) {
    ASSERT_EQ(Status(NewPlayer(1)), "Success");
    EXPECT_TRUE(uid.starts_with("uid-")) << uid;
    EXPECT_TRUE(token.starts_with("tok-")) << token;
    // Each secret is noted as soon as it is known, because the next call overwrites `token`.
    std::vector<std::string> seen{uid, token};
    // Sent with PostTo, since a login identifies the player by id and uid and carries no token.
    const Posted login =
        PostTo("api/users/login", {{"version", "1.0.0"}, {"user_id", std::to_string(userId)}, {"uid", uid}});
    ASSERT_EQ(Status(login), "Success");
    token = Text(Body(login).at("User").as_object(), "OnetimeToken");
    seen.push_back(token);
    const std::string pass = "pass-A1b2C3d4";
    const Posted setting = Call("api/users/takeover_setting", {{"pass", pass}});
    ASSERT_EQ(Status(setting), "Success") << setting.body;
    seen.push_back(token);
    // The pass comes from the player and not from the server, yet it must be on the list as well.
    seen.push_back(pass);
    const std::string receipt =
        R"({"orderId":"order-77","productId":"club.dia.pack01","purchaseToken":"purchase-token-77"})";
    const Posted bought = Call("api/billings/android_check_receipt", {{"dia_id", "1"}, {"receipts", receipt}});
    ASSERT_EQ(Status(bought), "Success") << bought.body;
    seen.push_back(token);
    // The receipt as a whole and the purchase token inside it are expected as separate entries;
    // listing only the whole would not catch a log line that showed just the token.
    seen.push_back(receipt);
    seen.push_back("purchase-token-77");

    const std::vector<std::string> secrets = Secrets();
    for (const std::string& secret : seen)
        EXPECT_NE(std::find(secrets.begin(), secrets.end(), secret), secrets.end()) << secret;
    EXPECT_NE(std::find(secrets.begin(), secrets.end(), "sample-uid-1001"), secrets.end()) << "the document's player";
    for (const LoggedRequest& entry : server->RequestLog()) {
        const std::string line = Describe(entry);
        // Compares every line with the server's full list, which also covers secrets this test
        // never received itself.
        for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

// Draws have to repeat from one fresh server to the next, while the uid given to a new player has
// to differ.
TEST_F(WorldsOverTlsTest, TwoFreshServersDrawTheSameAndHandOutDifferentSecrets) {
    struct Run {
        std::string draws, talks, uid;
    };
    auto play = [&] {
        Restart(DefaultOptions());
        server->WithWorld([](World& world) { world.Find(1001)->Profile()["DiaFree"] = 5000; });
        Run run;
        AsSamplePlayer();
        // An answer without GachaResults makes `at` throw, so two failed draws cannot pass as
        // equal ones.
        run.draws = boost::json::serialize(
            Body(Call("api/gachas/index", {{"gacha_type_id", "2"}, {"type", "Dia"}, {"mode", "Continuous"}}))
                .at("GachaResults"));
        run.talks = boost::json::serialize(Body(Call("api/clubs/get_talk", {})).at("Talks"));
        NewPlayer(2);
        // Had the call for a new player failed, this would still be the sample player's uid in
        // both runs, and the final comparison would fail.
        run.uid = uid;
        return run;
    };
    const Run first = play();
    const Run second = play();
    EXPECT_EQ(first.draws, second.draws);
    EXPECT_EQ(first.talks, second.talks);
    EXPECT_NE(first.uid, second.uid);
}

TEST_F(WorldsOverTlsTest, TheSecondWorldLoadsAndANewPlayerLogsInAndDownloadsItsData) {
    Options options = DefaultOptions();
    options.masterJsonPath = QX_SECOND_MASTER_JSON;
    options.playerJsonPath = QX_SECOND_PLAYER_JSON;
    Restart(options);
    const boost::json::object master = Body(PostTo("api/masters/download", {{"version", "1.0.0"}, {"model", "All"}}));
    ASSERT_TRUE(master.contains("Characters"));
    const auto& characters = master.at("Characters").as_array();
    ASSERT_EQ(characters.size(), 6u);
    // The new player below is made with this id, as the sample world's character 1 is not expected
    // to exist here.
    const std::int64_t first = characters[0].at("ID").to_number<std::int64_t>();
    EXPECT_NE(first, 1) << "ids of its own";
    EXPECT_NE(Text(characters[0].as_object(), "Spell"), "Aoi") << "names of its own";

    ASSERT_EQ(Status(NewPlayer(first)), "Success");
    const Posted login =
        PostTo("api/users/login", {{"version", "1.0.0"}, {"user_id", std::to_string(userId)}, {"uid", uid}});
    ASSERT_EQ(Status(login), "Success") << login.body;
    // The login hands over a new token, which the download through Call then has to present.
    token = Text(Body(login).at("User").as_object(), "OnetimeToken");
    const Posted all = Call("api/users/download", {{"model", "All"}});
    ASSERT_EQ(Status(all), "Success") << all.body;
    const boost::json::object data = Body(all);
    EXPECT_EQ(data.at("User").at("CharacterID").to_number<std::int64_t>(), first);
    const auto& staffs = data.at("UserStaffs").as_array();
    ASSERT_EQ(staffs.size(), 1u);
    // The one staff a new player starts with is the first in this world's master data, compared by
    // lookup and not by a fixed id.
    EXPECT_EQ(staffs[0].at("StaffID").to_number<std::int64_t>(), master.at("Staffs").at(0).at("ID").to_number<std::int64_t>());
    EXPECT_GT(data.at("User").at("Money").to_number<std::int64_t>(), 0) << "its first work's price, its own";
}

}  // namespace
}  // namespace qx::standin
