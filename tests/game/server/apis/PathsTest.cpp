// Every path of the club, costume, dress, episode, staff, work, puzzle and tapping groups against
// the stand-in: the exact forms the requests post, each answer read without a reading error,
// malformed answers, and which calls show the transport's dialogs.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/manager/UserCollections.h"
#include "game/server/response/UserAllResponse.h"
#include "game/server/response/WorkRecompenseResponse.h"
#include "tests/game/server/apis/CallFixture.h"

namespace qx::testing {
namespace {

namespace Clubs = Net::Apis::Clubs;
namespace Avatars = Net::Apis::Avatars;
namespace Dresses = Net::Apis::Dresses;
namespace Episodes = Net::Apis::Episodes;
namespace Staffs = Net::Apis::Staffs;
namespace Works = Net::Apis::Works;
namespace PuzzleGames = Net::Apis::PuzzleGames;
namespace TapGames = Net::Apis::TapGames;
using standin::Fault;

// Declared ahead so that Call can name the fixture as its parameter before the class is defined.
class PathTest;
using Call = std::function<CallTest::Outcome(PathTest&)>;

// Stand-ins for the identity values in the expected forms.
const std::string Token = "<token>";
const std::string Id = "<user_id>";
const std::string Uid = "<uid>";

// Puts the three identity fields before the request's own. The order counts, because FormTest
// compares the whole form; requests that place their own fields between the token and the user id
// spell out their list instead.
standin::FormFields Authenticated(standin::FormFields own) {
    standin::FormFields form{{"onetime_token", Token}, {"user_id", Id}, {"uid", Uid}};
    form.insert(form.end(), own.begin(), own.end());
    return form;
}

// Fixture shared by the suites below. The using declarations make inherited helpers public,
// because the case tables call them from lambdas that are not members of the class.
class PathTest : public CallTest {
public:
    using CallTest::Base;
    using CallTest::Provided;
    using CallTest::Run;
    using CallTest::Server;

    // The request the own layouts fill: the stored identity and token.
    template <class Request>
    static Request Filled(Request request) {
        // Copies the identity into a request that was default-constructed instead of being built
        // from a base. It reads the stored token at the moment of the call, so it has to run
        // inside the case's lambda and not while the table is built.
        const Net::Apis::ApiRequestBase base = Base();
        request.Ids = base.Ids;
        request.OneTimeToken = base.OneTimeToken;
        return request;
    }

    // Replaces the placeholders in a copy of the expected form with this test's real values. The
    // token comes from sentToken_ and not from the store, because a successful call may already
    // have stored the next token by the time the forms are compared.
    standin::FormFields Resolved(standin::FormFields form) const {
        for (auto& [name, value] : form) {
            if (value == Token) value = sentToken_;
            if (value == Id) value = std::to_string(PlayerId());
            if (value == Uid) value = PlayerUid();
        }
        return form;
    }
    // Has to be called before the request is posted; afterwards the store may hold the token for
    // the next request.
    void RememberToken() { sentToken_ = StoredToken(); }

    // The held collections as the login stores them, from the sample all-data answer.
    void HoldTheSamplePlayer() {
        // The path is a macro supplied by the build. Binary mode keeps the bytes of the file as
        // they are.
        std::ifstream in(QX_SAMPLE_PLAYER_JSON, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const Net::Response::UserAllResponse all(text.str());
        StoreCollections(all);
    }

    // Every collection the answer carries goes to its holder, as the callers' success callbacks do.
    template <class T>
    static void StoreCollections(const T& answer) {
// Expands to one statement for each entry of QX_USER_COLLECTIONS. The requires test drops the
// statement when the answer type has no accessor of that name, so one template serves all answer
// types. That only works inside a template, where answer depends on T.
#define QX_STORE_COLLECTION(Property, Type, List, Place) \
    if constexpr (requires { answer.Property(); }) User().Set##Property(answer.Property());
        QX_USER_COLLECTIONS(QX_STORE_COLLECTION)
#undef QX_STORE_COLLECTION
    }

    // Runs a call and stores the collections of its answer. Run merges the profile first, where
    // the answer has one, and then calls this function, so both are up to date when it returns.
    template <class T>
    Outcome Store(const rx::Observable<T>& stream) {
        // T is given explicitly because it can't be deduced through the std::function parameter
        // when a lambda is passed.
        return Run<T>(stream, [](const T& answer) { StoreCollections(answer); });
    }

    // The held collection read from root key `key`; null when no holder keeps that key.
    static const void* HeldAt(const std::string& key) {
        // The result serves only as an identity: MalformedTest takes it before and after a call to
        // see whether the holder still has the same object. The contents are not compared.
        const void* held = nullptr;
// Compares the key with the RootKey of each collection type, found through the element type of the
// pointer that the accessor returns. It does not stop at a match, so the last holder with that key
// would win.
#define QX_HELD_AT(Property, Type, List, Place) \
    if (key == decltype(User().Property())::element_type::RootKey) held = User().Property().get();
        QX_USER_COLLECTIONS(QX_HELD_AT)
#undef QX_HELD_AT
        return held;
    }

private:
    std::string sentToken_;
};

// ---- The forms

struct FormCase {
    // Becomes the suffix of the test's name, so it has to be unique in the table and made of
    // letters, digits or underscores, as GoogleTest demands.
    const char* name;
    // Used to find the request in the server's log; the path that is really posted to comes from
    // the call itself.
    const char* path;
    // Builds and sends the request when the test runs, with the token stored at that time.
    Call post;
    standin::FormFields form;
};

// One row for each request layout, including optional fields left out and enum values without a
// name. GoogleTest asks for the table before a test has set up its player, so the rows hold
// placeholders and lambdas, and nothing here may read the fixture early.
std::vector<FormCase> FormCases() {
    using BuyType = Works::BuyRequest::BuyTypeEnum;
    using Mode = Works::RecompenseRequest::ModeTypeEnum;
    return {
        {"EnterShop", "api/clubs/enter_shop",
         [](PathTest& t) {
             return t.Run(t.Provided().Club().EnterShopAsObservable(Clubs::EnterShopRequest(t.Base())));
         },
         Authenticated({})},
        {"GetTalk", "api/clubs/get_talk",
         [](PathTest& t) {
             return t.Run(t.Provided().Club().GetTalkAsObservable(Clubs::GetTalkRequest(t.Base())));
         },
         Authenticated({})},
        {"Talk", "api/clubs/talk",
         [](PathTest& t) {
             return t.Run(t.Provided().Club().TalkAsObservable(Clubs::TalkRequest(t.Base(), 5)));
         },
         Authenticated({{"talk_id", "5"}})},
        {"GetQuestion", "api/clubs/get_qa",
         [](PathTest& t) {
             return t.Run(t.Provided().Club().GetQuestionAsObservable(Clubs::GetQuestionRequest(t.Base())));
         },
         Authenticated({})},
        {"Question", "api/clubs/question",
         [](PathTest& t) {
             return t.Run(t.Provided().Club().QuestionAsObservable(Clubs::QuestionRequest(t.Base(), 40, 2)));
         },
         Authenticated({{"question_id", "40"}, {"answer", "2"}})},
        {"OrderWithoutCharacter", "api/clubs/order",
         [](PathTest& t) {
             // Character 0 means none: the field is left out, not posted as "0".
             return t.Run(t.Provided().Club().OrderAsObservable(Clubs::OrderRequest(t.Base(), 7, 0)));
         },
         Authenticated({{"order_id", "7"}})},
        {"OrderWithCharacter", "api/clubs/order",
         [](PathTest& t) {
             // The constructor takes the order first, but the form has character_id before
             // order_id.
             return t.Run(t.Provided().Club().OrderAsObservable(Clubs::OrderRequest(t.Base(), 7, 3)));
         },
         Authenticated({{"character_id", "3"}, {"order_id", "7"}})},
        {"PresentOfACostume", "api/clubs/present",
         [](PathTest& t) {
             // Item 0 and character 0 are left out, so only the costume is posted.
             return t.Run(t.Provided().Club().PresentAsObservable(Clubs::PresentRequest(t.Base(), 0, 12, 0)));
         },
         Authenticated({{"avatar_id", "12"}})},
        {"PresentOfEverything", "api/clubs/present",
         [](PathTest& t) {
             return t.Run(t.Provided().Club().PresentAsObservable(Clubs::PresentRequest(t.Base(), 5, 12, 3)));
         },
         Authenticated({{"item_id", "5"}, {"avatar_id", "12"}, {"character_id", "3"}})},
        {"PresentOfNothing", "api/clubs/present",
         [](PathTest& t) {
             // A costume is left out at -1, while the item and the character are left out at 0.
             // With all three absent only the identity fields remain.
             return t.Run(t.Provided().Club().PresentAsObservable(Clubs::PresentRequest(t.Base(), 0, -1, 0)));
         },
         Authenticated({})},
        {"PlayEpisodeWithoutCharacter", "api/clubs/play_episode",
         [](PathTest& t) {
             // Character 0 is left out here too, so the form is the bare identity.
             return t.Run(
                 t.Provided().Club().PlayEpisodeAsObservable(Clubs::PlayEpisodeRequest(t.Base(), 0)));
         },
         Authenticated({})},
        {"PlayEpisodeWithCharacter", "api/clubs/play_episode",
         [](PathTest& t) {
             return t.Run(
                 t.Provided().Club().PlayEpisodeAsObservable(Clubs::PlayEpisodeRequest(t.Base(), 4)));
         },
         Authenticated({{"character_id", "4"}})},
        {"ExitShop", "api/clubs/exit_shop",
         [](PathTest& t) {
             return t.Run(t.Provided().Club().ExitShopAsObservable(Clubs::ExitShopRequest(t.Base())));
         },
         Authenticated({})},
        {"AvatarBuy", "api/avatars/buy",
         [](PathTest& t) {
             return t.Run(t.Provided().Avatar().BuyAsObservable(Avatars::BuyRequest(t.Base(), 61)));
         },
         Authenticated({{"avatar_id", "61"}})},
        {"AvatarCreatingSendsTheEpisodeCostumesOwnId", "api/avatars/creating",
         [](PathTest& t) {
             return t.Run(t.Provided().Avatar().CreatingAsObservable(Avatars::CreatingRequest(t.Base(), 7)));
         },
         Authenticated({{"avatar_id", "7"}})},
        {"DressIndexOfTheDefaultCostume", "api/dresses/index",
         [](PathTest& t) {
             // The constant for the default costume is posted as the plain id 384.
             return t.Run(t.Provided().Dress().IndexAsObservable(
                 Dresses::IndexRequest(t.Base(), Dresses::IndexRequest::DefaultCostumeId)));
         },
         Authenticated({{"avatar_id", "384"}})},
        {"DressIndexOfCostume0", "api/dresses/index",
         [](PathTest& t) {
             // Costume 0 is posted as "0", unlike character 0 in the club requests, which drops
             // its field.
             return t.Run(t.Provided().Dress().IndexAsObservable(Dresses::IndexRequest(t.Base(), 0)));
         },
         Authenticated({{"avatar_id", "0"}})},
        {"EpisodeBuy",
         "api/episodes/buy",
         [](PathTest& t) {
             // This layout has its own field between the token and the user id, so the expected
             // form is written out in full instead of going through Authenticated.
             Episodes::BuyRequest request = PathTest::Filled(Episodes::BuyRequest());
             request.EpisodeId = 3;
             return t.Run(t.Provided().Episode().BuyAsObservable(request));
         },
         {{"onetime_token", Token}, {"episode_id", "3"}, {"user_id", Id}, {"uid", Uid}}},
        {"EpisodePlay",
         "api/episodes/play_episode",
         [](PathTest& t) {
             // IsSp is not set, and the form then has no sp_flg at all rather than a "0".
             Episodes::PlayRequest request = PathTest::Filled(Episodes::PlayRequest());
             request.EpisodeId = 3;
             request.Chapter = 1;
             request.Episode = 2;
             return t.Run(t.Provided().Episode().PlayAsObservable(request));
         },
         {{"onetime_token", Token},
          {"episode_id", "3"},
          {"chapter", "1"},
          {"episode", "2"},
          {"user_id", Id},
          {"uid", Uid}}},
        {"EpisodePlayIsSp",
         "api/episodes/play_episode",
         [](PathTest& t) {
             Episodes::PlayRequest request = PathTest::Filled(Episodes::PlayRequest());
             request.EpisodeId = 3;
             request.Chapter = 1;
             request.Episode = 2;
             // Adds sp_flg with the value "1" after the episode and before the user id.
             request.IsSp = true;
             return t.Run(t.Provided().Episode().PlayAsObservable(request));
         },
         {{"onetime_token", Token},
          {"episode_id", "3"},
          {"chapter", "1"},
          {"episode", "2"},
          {"sp_flg", "1"},
          {"user_id", Id},
          {"uid", Uid}}},
        {"StaffBuy", "api/staffs/buy",
         [](PathTest& t) {
             return t.Run(t.Provided().Staff().BuyAsObservable(Staffs::BuyRequest(t.Base(), 2)));
         },
         Authenticated({{"staff_id", "2"}})},
        {"LevelUp", "api/staffs/level_up",
         [](PathTest& t) {
             // The first 1 is the staff member, the second the number posted as up_level.
             return t.Run(t.Provided().Staff().LevelUpAsObservable(Staffs::LevelUpRequest(t.Base(), 1, 1)));
         },
         Authenticated({{"staff_id", "1"}, {"up_level", "1"}})},
        {"LimitBreak", "api/staffs/limit_break",
         [](PathTest& t) {
             return t.Run(
                 t.Provided().Staff().LimitBreakAsObservable(Staffs::LimitBreakRequest(t.Base(), 1)));
         },
         Authenticated({{"staff_id", "1"}})},
        {"CharacteristicUp", "api/staffs/use_item",
         [](PathTest& t) {
             return t.Run(t.Provided().Staff().CharacteristicUpAsObservable(
                 Staffs::CharacteristicUpRequest(t.Base(), 1, 14)));
         },
         Authenticated({{"staff_id", "1"}, {"item_id", "14"}})},
        {"WorkBuyWithMoney", "api/works/buy",
         [](PathTest& t) {
             // The enum travels as a lower-case word, here "money".
             return t.Run(
                 t.Provided().Work().BuyAsObservable(Works::BuyRequest(t.Base(), 4, BuyType::Money)));
         },
         Authenticated({{"work_id", "4"}, {"buy_type", "money"}})},
        {"WorkBuyWithDia", "api/works/buy",
         [](PathTest& t) {
             return t.Run(t.Provided().Work().BuyAsObservable(Works::BuyRequest(t.Base(), 4, BuyType::Dia)));
         },
         Authenticated({{"work_id", "4"}, {"buy_type", "dia"}})},
        {"WorkBuyOfATypeThatNamesNoMember", "api/works/buy",
         [](PathTest& t) {
             // A value outside the enum is posted as its number, so 7 gives "7" and the request is
             // still sent.
             return t.Run(t.Provided().Work().BuyAsObservable(
                 Works::BuyRequest(t.Base(), 4, static_cast<BuyType>(7))));
         },
         Authenticated({{"work_id", "4"}, {"buy_type", "7"}})},
        {"ConsignOfNobody", "api/works/consign",
         [](PathTest& t) {
             // An empty list still posts the Dispatch field, whose value is a JSON object holding
             // an empty array. The text is compared character by character, including the spaces
             // around the colon.
             return t.Run(t.Provided().Work().ConsignAsObservable(Works::ConsignRequest(t.Base(), {})));
         },
         Authenticated({{"Dispatch", R"({"Dispatch" : []})"}})},
        {"ConsignOfTwo", "api/works/consign",
         [](PathTest& t) {
             // Each pair is staff first, then work: {5, 1} becomes StaffID 5 and WorkID 1, and the
             // entries keep the order of the list.
             return t.Run(
                 t.Provided().Work().ConsignAsObservable(Works::ConsignRequest(t.Base(), {{5, 1}, {6, 2}})));
         },
         Authenticated(
             {{"Dispatch", R"({"Dispatch" : [{"StaffID":5,"WorkID":1},{"StaffID":6,"WorkID":2}]})"}})},
        {"RecompenseAll", "api/works/recompense",
         [](PathTest& t) {
             // Staff 9 is passed but not posted, because mode All leaves the staff field out.
             return t.Run(t.Provided().Work().RecompenseAsObservable(
                 Works::RecompenseRequest(t.Base(), Mode::All, 9)));
         },
         Authenticated({{"mode", "All"}})},
        {"RecompenseOne", "api/works/recompense",
         [](PathTest& t) {
             // Only with mode One does the same staff 9 appear in the form.
             return t.Run(t.Provided().Work().RecompenseAsObservable(
                 Works::RecompenseRequest(t.Base(), Mode::One, 9)));
         },
         Authenticated({{"mode", "One"}, {"staff_id", "9"}})},
        {"RecompenseOfAModeThatNamesNoMember", "api/works/recompense",
         [](PathTest& t) {
             // An unnamed mode is posted as its number and, like All, drops the staff field.
             return t.Run(t.Provided().Work().RecompenseAsObservable(
                 Works::RecompenseRequest(t.Base(), static_cast<Mode>(5), 9)));
         },
         Authenticated({{"mode", "5"}})},
        {"WorkUseItem", "api/works/use_item",
         [](PathTest& t) {
             return t.Run(t.Provided().Work().UseItemAsObservable(Works::UseItemRequest(t.Base(), 1)));
         },
         Authenticated({{"staff_id", "1"}})},
        {"PuzzleStart", "api/puzzle_games/game_start",
         [](PathTest& t) {
             return t.Run(
                 t.Provided().PuzzleGame().StartAsObservable(PuzzleGames::StartRequest(t.Base(), 1)));
         },
         Authenticated({{"staff_id", "1"}})},
        {"PuzzleClearOf12", "api/puzzle_games/game_clear",
         [](PathTest& t) {
             return t.Run(
                 t.Provided().PuzzleGame().ClearAsObservable(PuzzleGames::ClearRequest(t.Base(), 12)));
         },
         Authenticated({{"value", "12"}})},
        {"PuzzleClearOfNone", "api/puzzle_games/game_clear",
         [](PathTest& t) {
             // A count of 0 is posted as "0"; it is not treated as a field to leave out.
             return t.Run(
                 t.Provided().PuzzleGame().ClearAsObservable(PuzzleGames::ClearRequest(t.Base(), 0)));
         },
         Authenticated({{"value", "0"}})},
        {"PuzzleGameOver", "api/puzzle_games/game_over",
         [](PathTest& t) {
             return t.Run(
                 t.Provided().PuzzleGame().GameOverAsObservable(PuzzleGames::GameOverRequest(t.Base())));
         },
         Authenticated({})},
        {"PuzzleRevival", "api/puzzle_games/revival",
         [](PathTest& t) {
             return t.Run(
                 t.Provided().PuzzleGame().RevivalAsObservable(PuzzleGames::RevivalRequest(t.Base())));
         },
         Authenticated({})},
        {"StaffRecovery", "api/puzzle_games/staff_recovery",
         [](PathTest& t) {
             return t.Run(t.Provided().PuzzleGame().StaffRecoveryAsObservable(
                 PuzzleGames::StaffRecoveryRequest(t.Base(), 1)));
         },
         Authenticated({{"staff_id", "1"}})},
        {"TapStart",
         "api/tap_games/game_start",
         [](PathTest& t) {
             // This request has no fields of its own, so its form equals the bare identity even
             // though it is filled by hand.
             return t.Run(
                 t.Provided().TapGame().StartAsObservable(PathTest::Filled(TapGames::StartRequest())));
         },
         {{"onetime_token", Token}, {"user_id", Id}, {"uid", Uid}}},
        {"TapEnd",
         "api/tap_games/game_end",
         [](PathTest& t) {
             TapGames::EndRequest request = PathTest::Filled(TapGames::EndRequest());
             request.WorkExp = 35;
             // An empty string is still posted as a field with an empty value, so GetItems must
             // appear in the expected form.
             request.GetItems = "";
             request.TapCount = 120;
             return t.Run(t.Provided().TapGame().EndAsObservable(request));
         },
         {{"onetime_token", Token},
          {"work_exp", "35"},
          {"GetItems", ""},
          {"tap_count", "120"},
          {"user_id", Id},
          {"uid", Uid}}},
    };
}

class FormTest : public PathTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(FormTest, PostsItsFieldsInOrderAndTheStandInTakesThem) {
    const FormCase& c = GetParam();
    // Taken before the post, because a successful answer replaces the stored token.
    RememberToken();
    // The outcome is ignored on purpose: the server may turn a request down by its game rules, and
    // this test is only about the form.
    c.post(*this);
    const auto log = LogAt(c.path);
    // Exactly one request, so nothing was repeated. The assertion stops the test here, since the
    // lines below read the first entry.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].form, Resolved(c.form));
    // Only a refusal of the form counts as a failure; other outcomes are let through.
    EXPECT_EQ(log[0].outcome.find("refused: form"), std::string::npos) << log[0].outcome;
}

INSTANTIATE_TEST_SUITE_P(Requests, FormTest, ::testing::ValuesIn(FormCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- One call per path

struct PathCase {
    const char* path;
    // Whether the connection error dialog appears once the attempts are used up. In the table this
    // is false for the club calls between entering and leaving the shop, and true for the rest.
    bool indicated;
    Call call;
};

// One call for each path, shared by WalkTest and QuietOrIndicatedTest and looked up by path in
// Malformed, so a path may appear only once. WalkTest expects each row to succeed, so a row that
// needs more than the sample player has prepares the server's world in its own lambda. All rows go
// through Store, so their collections reach the holders.
std::vector<PathCase> PathCases() {
    using Mode = Works::RecompenseRequest::ModeTypeEnum;
    return {
        {"api/clubs/enter_shop", true,
         [](PathTest& t) {
             return t.Store(t.Provided().Club().EnterShopAsObservable(Clubs::EnterShopRequest(t.Base())));
         }},
        {"api/clubs/get_talk", false,
         [](PathTest& t) {
             return t.Store(t.Provided().Club().GetTalkAsObservable(Clubs::GetTalkRequest(t.Base())));
         }},
        {"api/clubs/talk", false,
         [](PathTest& t) {
             return t.Store(t.Provided().Club().TalkAsObservable(Clubs::TalkRequest(t.Base(), 1)));
         }},
        {"api/clubs/get_qa", false,
         [](PathTest& t) {
             return t.Store(t.Provided().Club().GetQuestionAsObservable(Clubs::GetQuestionRequest(t.Base())));
         }},
        {"api/clubs/question", false,
         [](PathTest& t) {
             return t.Store(
                 t.Provided().Club().QuestionAsObservable(Clubs::QuestionRequest(t.Base(), 40, 1)));
         }},
        {"api/clubs/order", false,
         [](PathTest& t) {
             return t.Store(t.Provided().Club().OrderAsObservable(Clubs::OrderRequest(t.Base(), 7, 0)));
         }},
        {"api/clubs/present", false,
         [](PathTest& t) {
             return t.Store(
                 t.Provided().Club().PresentAsObservable(Clubs::PresentRequest(t.Base(), 0, 12, 0)));
         }},
        {"api/clubs/play_episode", false,
         [](PathTest& t) {
             // Character 1's next step (7-1) is reached, so an episode is due.
             t.Server().WithWorld([](standin::World& world) {
                 // Changes the server's copy of the player, not what the client holds; the client
                 // learns of it only through answers.
                 auto& row = world.First()->data["UserCharacters"].as_array()[0].as_object();
                 row["FavorabilityRating"] = 610;
                 row["DegreeOfContribution"] = 305;
             });
             return t.Store(
                 t.Provided().Club().PlayEpisodeAsObservable(Clubs::PlayEpisodeRequest(t.Base(), 0)));
         }},
        {"api/clubs/exit_shop", true,
         [](PathTest& t) {
             return t.Store(t.Provided().Club().ExitShopAsObservable(Clubs::ExitShopRequest(t.Base())));
         }},
        {"api/avatars/buy", true,
         [](PathTest& t) {
             return t.Store(t.Provided().Avatar().BuyAsObservable(Avatars::BuyRequest(t.Base(), 1)));
         }},
        {"api/avatars/creating", true,
         [](PathTest& t) {
             // The materials of episode costume 1.
             t.Server().WithWorld([](standin::World& world) {
                 // Gives the player three each of items 63, 64 and 65 just before the call that
                 // uses them.
                 auto& items = world.First()->data["UserItems"].as_array();
                 for (int item : {63, 64, 65})
                     items.push_back(boost::json::object{{"ItemID", item}, {"Value", 3}});
             });
             return t.Store(
                 t.Provided().Avatar().CreatingAsObservable(Avatars::CreatingRequest(t.Base(), 1)));
         }},
        {"api/dresses/index", true,
         [](PathTest& t) {
             return t.Store(t.Provided().Dress().IndexAsObservable(
                 Dresses::IndexRequest(t.Base(), Dresses::IndexRequest::DefaultCostumeId)));
         }},
        {"api/episodes/buy", true,
         [](PathTest& t) {
             Episodes::BuyRequest request = PathTest::Filled(Episodes::BuyRequest());
             request.EpisodeId = 3;
             return t.Store(t.Provided().Episode().BuyAsObservable(request));
         }},
        {"api/episodes/play_episode", true,
         [](PathTest& t) {
             Episodes::PlayRequest request = PathTest::Filled(Episodes::PlayRequest());
             // Chapter and Episode keep their default values here; FormCases covers the request
             // with both set.
             request.EpisodeId = 3;
             return t.Store(t.Provided().Episode().PlayAsObservable(request));
         }},
        {"api/staffs/buy", true,
         [](PathTest& t) {
             return t.Store(t.Provided().Staff().BuyAsObservable(Staffs::BuyRequest(t.Base(), 2)));
         }},
        {"api/staffs/level_up", true,
         [](PathTest& t) {
             return t.Store(t.Provided().Staff().LevelUpAsObservable(Staffs::LevelUpRequest(t.Base(), 1, 1)));
         }},
        {"api/staffs/limit_break", true,
         [](PathTest& t) {
             return t.Store(
                 t.Provided().Staff().LimitBreakAsObservable(Staffs::LimitBreakRequest(t.Base(), 1)));
         }},
        {"api/staffs/use_item", true,
         [](PathTest& t) {
             // Item 1 here, where the form table posts item 14: this row has to succeed, while the
             // form table only looks at what is sent.
             return t.Store(t.Provided().Staff().CharacteristicUpAsObservable(
                 Staffs::CharacteristicUpRequest(t.Base(), 1, 1)));
         }},
        {"api/works/buy", true,
         [](PathTest& t) {
             // Work 2 for money is a purchase the sample player can make; the test of what the
             // calls did relies on the same one.
             return t.Store(t.Provided().Work().BuyAsObservable(
                 Works::BuyRequest(t.Base(), 2, Works::BuyRequest::BuyTypeEnum::Money)));
         }},
        {"api/works/consign", true,
         [](PathTest& t) {
             // Sends staff 41, who is idle in the sample data, to work 1.
             return t.Store(
                 t.Provided().Work().ConsignAsObservable(Works::ConsignRequest(t.Base(), {{41, 1}})));
         }},
        {"api/works/recompense", true,
         [](PathTest& t) {
             // The staff argument is 0 because mode All does not post it.
             return t.Store(t.Provided().Work().RecompenseAsObservable(
                 Works::RecompenseRequest(t.Base(), Mode::All, 0)));
         }},
        {"api/works/use_item", true,
         [](PathTest& t) {
             return t.Store(t.Provided().Work().UseItemAsObservable(Works::UseItemRequest(t.Base(), 1)));
         }},
        {"api/puzzle_games/game_start", true,
         [](PathTest& t) {
             return t.Store(
                 t.Provided().PuzzleGame().StartAsObservable(PuzzleGames::StartRequest(t.Base(), 1)));
         }},
        {"api/puzzle_games/game_clear", true,
         [](PathTest& t) {
             return t.Store(
                 t.Provided().PuzzleGame().ClearAsObservable(PuzzleGames::ClearRequest(t.Base(), 12)));
         }},
        {"api/puzzle_games/game_over", true,
         [](PathTest& t) {
             return t.Store(
                 t.Provided().PuzzleGame().GameOverAsObservable(PuzzleGames::GameOverRequest(t.Base())));
         }},
        {"api/puzzle_games/revival", true,
         [](PathTest& t) {
             return t.Store(
                 t.Provided().PuzzleGame().RevivalAsObservable(PuzzleGames::RevivalRequest(t.Base())));
         }},
        {"api/puzzle_games/staff_recovery", true,
         [](PathTest& t) {
             return t.Store(t.Provided().PuzzleGame().StaffRecoveryAsObservable(
                 PuzzleGames::StaffRecoveryRequest(t.Base(), 1)));
         }},
        {"api/tap_games/game_start", true,
         [](PathTest& t) {
             return t.Store(
                 t.Provided().TapGame().StartAsObservable(PathTest::Filled(TapGames::StartRequest())));
         }},
        {"api/tap_games/game_end", true,
         [](PathTest& t) {
             TapGames::EndRequest request = PathTest::Filled(TapGames::EndRequest());
             request.WorkExp = 35;
             request.GetItems = "";
             request.TapCount = 120;
             return t.Store(t.Provided().TapGame().EndAsObservable(request));
         }},
    };
}

// Turns a path into a valid test name: the first four characters, "api/", are cut off and whatever
// is not a letter or digit becomes an underscore. For example "api/clubs/get_qa" gives
// "clubs_get_qa". A path shorter than four characters would make substr throw.
std::string PathName(const std::string& path) {
    std::string name;
    // The cast matters because isalnum is undefined for negative values, which a plain char may
    // have.
    for (char c : path.substr(4)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

class WalkTest : public PathTest, public ::testing::WithParamInterface<PathCase> {};

// Sends each path once against an undisturbed server and expects a delivered, stored success
// without a stray log line or dialog.
TEST_P(WalkTest, TheStandInsAnswerIsReadWithoutAReadingError) {
    const PathCase& c = GetParam();
    // Done before the log is cleared, so that lines written while the sample is read are not
    // blamed on the call.
    HoldTheSamplePlayer();
    ClearLog();
    const Outcome outcome = c.call(*this);
    EXPECT_TRUE(outcome.delivered);
    // The streamed text is evaluated only on failure, and then shows why the server refused.
    EXPECT_TRUE(outcome.success) << LogAt(c.path).at(0).outcome;
    EXPECT_TRUE(outcome.stored);
    std::vector<std::string> lines = LinesBesideTheTrace();
    // The consign request writes its dispatch list when it is built; nothing else may be logged.
    std::erase_if(lines, [](const std::string& line) { return line.starts_with(R"([{"StaffID")"); });
    // Compared with an empty list instead of testing for emptiness, so a failure prints the
    // unexpected lines.
    EXPECT_EQ(lines, std::vector<std::string>{});
    EXPECT_EQ(Screens(Confirm), 0);
    // The answers that carry the profile hand over the next token, the others leave it.
    EXPECT_EQ(StoredToken(), Server().IssueTokenFor(PlayerId()));
    // Needed beside the comparison above, which two empty strings would also pass.
    EXPECT_FALSE(StoredToken().empty());
}

INSTANTIATE_TEST_SUITE_P(Paths, WalkTest, ::testing::ValuesIn(PathCases()),
                         [](const auto& info) { return PathName(info.param.path); });

// Uses the same rows as WalkTest, but with a server that keeps failing.
class QuietOrIndicatedTest : public PathTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(QuietOrIndicatedTest, FiveFailedAttemptsShowTheConnectionErrorExactlyWhenIndicated) {
    const PathCase& c = GetParam();
    // One fault for each attempt the transport makes. With fewer than five, a later attempt would
    // get a real answer and the call would be delivered.
    Server().Script(c.path, std::vector<Fault>(5, Fault::Kind::Http500));
    const Outcome outcome = c.call(*this);
    EXPECT_FALSE(outcome.delivered);
    // The first attempt and four repeats, and no sixth.
    EXPECT_EQ(LogAt(c.path).size(), 5u);
    // A single dialog for the whole call, not one for each failed attempt; a quiet call shows
    // none.
    EXPECT_EQ(Screens(Confirm), c.indicated ? 1 : 0);
    // The loading screen must be gone after a failure too, whether or not the call is indicated.
    EXPECT_EQ(Screens(Loading), 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, QuietOrIndicatedTest, ::testing::ValuesIn(PathCases()),
                         [](const auto& info) { return PathName(info.param.path); });

// ---- What the calls did, as the answers tell it

TEST_F(PathTest, TheAnswersFollowWhatTheCallsDid) {
    // Fills the collection holders first, so that the searches below have lists to go through.
    HoldTheSamplePlayer();
    // Costume 61 costs 170 dia and 2600 money; the player has 1200 free dia and 25000 money.
    std::int32_t owned = 0;
    EXPECT_TRUE(Store(Provided().Avatar().BuyAsObservable(Avatars::BuyRequest(Base(), 61))).success);
    // 1200 - 170 = 1030 free dia, and 25000 - 2600 = 22400 money.
    EXPECT_EQ(User().Data().DiaFree(), 1030);
    EXPECT_EQ(User().Data().Money(), 22400);
    for (const auto& row : *User().UserProssessionAvatarData()->UserProssessionAvatars())
        if (row.AvatarID() == 61) owned = row.Value();
    // The variable stays 0 when the costume has no row, so this checks both that the row exists
    // and that it counts at least one.
    EXPECT_GE(owned, 1);

    // Work 2 is released for 2000 money; staff 41, idle, goes to work 1 and comes back with its
    // compensation of 100.
    EXPECT_TRUE(Store(Provided().Work().BuyAsObservable(
                          Works::BuyRequest(Base(), 2, Works::BuyRequest::BuyTypeEnum::Money)))
                    .success);
    // 22400 - 2000 = 20400.
    EXPECT_EQ(User().Data().Money(), 20400);
    EXPECT_TRUE(
        Store(Provided().Work().ConsignAsObservable(Works::ConsignRequest(Base(), {{41, 1}}))).success);
    // Starts at -1 so that a callback that never ran can be told from a reward of 0.
    std::int32_t rewardMoney = -1;
    std::size_t rewardItems = 0;
    // Uses Run instead of Store because the reward is read from the answer itself. The callback
    // therefore has to store the collections on its own, or the staff check below would see the
    // state from before.
    const Outcome collected = Run<Net::Response::WorkRecompenseResponse>(
        Provided().Work().RecompenseAsObservable(
            Works::RecompenseRequest(Base(), Works::RecompenseRequest::ModeTypeEnum::One, 41)),
        [&](const Net::Response::WorkRecompenseResponse& answer) {
            rewardMoney = answer.RewardMoney();
            // The list may be null, which counts as no items.
            rewardItems = answer.RewardItems() ? answer.RewardItems()->size() : 0;
            StoreCollections(answer);
        });
    EXPECT_TRUE(collected.success);
    EXPECT_EQ(rewardMoney, 100);
    EXPECT_EQ(rewardItems, 2u) << "work 1's two work items";
    // 20400 + 100 = 20500.
    EXPECT_EQ(User().Data().Money(), 20500);
    for (const auto& staff : *User().UserStaffData()->UserStaffs()) {
        if (staff.StaffID() == 41) {
            // A work id of 0 marks the staff member as idle again.
            EXPECT_EQ(staff.UserWorkID(), 0);
        }
    }

    // Costume 62 costs 180 dia: with 100 it is refused and nothing changes.
    Server().WithWorld([](standin::World& world) {
        // Leaves 0 free and 100 paid dia on the server, 100 together, which is less than the price
        // of 180. The client still holds its older balance, so the refusal has to come from the
        // server.
        world.First()->Profile()["DiaFree"] = 0;
        world.First()->Profile()["DiaToll"] = 100;
    });
    EXPECT_FALSE(Store(Provided().Avatar().BuyAsObservable(Avatars::BuyRequest(Base(), 62))).success);
    // Still the balance after the reward, so the refused purchase took no money.
    EXPECT_EQ(User().Data().Money(), 20500);
}

// ---- Malformed answers, one path of each group

struct MalformedCase {
    // Serves as the test's name, so it has to be unique among the rows.
    const char* group;
    // A copy of the row from PathCases, so the call here is the same one that WalkTest sees
    // succeed.
    PathCase call;
    const char* collectionKey;  // the key the wrong-type case spoils
    bool emptyObjectBuilds;     // {} reads as an envelope without "Result" (an error answer)
    bool wrongTypeBuilds;       // the spoiled key fails a container only, not the answer
};

class MalformedTest : public PathTest, public ::testing::WithParamInterface<MalformedCase> {};

// Runs five spoiled answers in turn through one call and checks after each that the player's held
// data and token survived. The passes share one server and one client, so the counts and
// references are taken afresh each time.
TEST_P(MalformedTest, NoCrashNoCallbackNoHeldCollectionWipedNoTokenBlanked) {
    const MalformedCase& c = GetParam();
    const std::vector<Fault> faults{Fault::Kind::BodyEmptyObject, Fault::Kind::BodyArray,
                                    Fault::Kind::BodyHtml, Fault::Kind::BodyCutShort,
                                    Fault::WrongType(c.collectionKey)};
    for (const Fault& fault : faults) {
        // Names the fault in each failure message, since all five share the same checks.
        SCOPED_TRACE(standin::FaultName(fault.kind));
        // The same server throughout: the client's groups keep the address they were made with.
        Resync();
        // The check at the end of the loop counts the requests of this pass alone.
        Server().ClearRequestLog();
        // Dialogs add up over the passes, so only the difference from this count is compared.
        const int dialogs = Screens(Confirm);
        // Stores the sample collections again, because an earlier pass may have changed them. The
        // pointer below has to be taken after this, or it would refer to the objects of the pass
        // before.
        HoldTheSamplePlayer();
        const void* held = HeldAt(c.collectionKey);
        // Read after the token was stored anew, so it is the one this call sends.
        const std::string token = StoredToken();
        // A single fault: a second request would find none left in the script, so a retry would
        // show up in the count of requests and not in another spoiled answer.
        Server().Script(c.call.path, {fault});
        const Outcome outcome = c.call.call(*this);

        const bool wrongType = fault.kind == Fault::Kind::WrongTypeAtKey;
        // Decides whether an answer object is expected. The array, the HTML page and the cut-off
        // body never give one; the empty object and the wrong type depend on the group's row.
        const bool builds = fault.kind == Fault::Kind::BodyEmptyObject ? c.emptyObjectBuilds
                            : wrongType                                ? c.wrongTypeBuilds
                                                                       : false;
        EXPECT_EQ(outcome.delivered, builds);
        // {} is an error answer: its dialog shows the reading failure, and nothing is stored.
        EXPECT_EQ(outcome.stored, wrongType && builds);
        // Only an empty object that builds adds a dialog, and exactly one. A body that can't be
        // built, or a spoiled collection, adds none.
        EXPECT_EQ(Screens(Confirm) - dialogs, fault.kind == Fault::Kind::BodyEmptyObject && builds ? 1 : 0);
        // Compares addresses, so even an equal copy put in its place would fail. For a key that no
        // holder keeps, both sides are null.
        EXPECT_EQ(HeldAt(c.collectionKey), held) << "the held collection was replaced";
        EXPECT_FALSE(StoredToken().empty());
        // Where the answer was stored, its profile may have brought the next token, so only the
        // other cases must keep the old one.
        if (!outcome.stored) {
            EXPECT_EQ(StoredToken(), token);
        }
        // The repeat of a body fault would be replayed: the server acted once.
        EXPECT_EQ(LogAt(c.call.path).size(), 1u);
    }
}

// Finds the row by its path so that the call does not have to be written twice. The two flags go
// into emptyObjectBuilds and wrongTypeBuilds in that order.
MalformedCase Malformed(const char* group, const char* path, const char* key, bool emptyBuilds,
                        bool wrongBuilds) {
    // PathCases builds a fresh table for each lookup; the loop keeps it alive, and the matching
    // row is copied out before it goes.
    for (PathCase& c : PathCases())
        if (std::string(c.path) == path) return {group, c, key, emptyBuilds, wrongBuilds};
    // A mistyped path throws while the test parameters are being made, so it can't turn into a
    // case that silently tests nothing.
    throw std::invalid_argument(path);
}

// One path for each of the eight groups. The first flag is about the empty object, the second
// about the wrong type. Dress has true and false: an empty object is delivered as an error answer
// with one dialog, while spoiled "Costumes" deliver nothing.
INSTANTIATE_TEST_SUITE_P(
    Groups, MalformedTest,
    ::testing::Values(Malformed("Club", "api/clubs/exit_shop", "UserCharacters", true, true),
                      // Its profile is required: {} has none.
                      Malformed("Avatar", "api/avatars/buy", "UserProssessionAvatars", false, true),
                      // "Costumes" of another type fails the answer itself.
                      Malformed("Dress", "api/dresses/index", "Costumes", true, false),
                      Malformed("Episode", "api/episodes/buy", "UserItems", true, true),
                      Malformed("Staff", "api/staffs/level_up", "UserStaffs", true, true),
                      Malformed("Work", "api/works/recompense", "UserStaffs", true, true),
                      Malformed("PuzzleGame", "api/puzzle_games/game_clear", "GetItems", true, true),
                      Malformed("TapGame", "api/tap_games/game_end", "UserLevels", true, true)),
    [](const auto& info) { return std::string(info.param.group); });

}  // namespace
}  // namespace qx::testing
