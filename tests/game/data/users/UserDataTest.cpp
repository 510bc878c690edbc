/*
 * Builds UserData from JSON texts and checks its getters, its log lines and how Set merges one
 * profile into another. Reading runs through the keys in a fixed order and stops at the first one
 * it cannot accept, so the tests learn how far it got from IsReadCompleted and from the defaults
 * left in later fields. The merge tests start from the full profile and hand Set a second reading.
 * How far that second reading got decides which held fields may change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/users/UserData.h"
#include "tests/game/data/users/RecordTest.h"

namespace Selvora::VxModule::Database::Users {
namespace {

using lang::DateTime;

// The values differ from each other and from the defaults of an empty profile, so a getter that
// reads the wrong key, or a field that a merge drops, shows up in a comparison. The keys stand in
// reading order.
constexpr const char* FullProfile = R"({
    "ID": 42, "Uid": "uid-full", "Name": "Mika", "CharacterID": 3, "UrageCharacterID": 5,
    "DiaToll": 100, "DiaFree": 20, "Money": 5000, "CharaTicket": 2,
    "TicketConsumptionTime": "2024-05-01 10:00:00", "PuzzleNum": 4,
    "PuzzleConsumptionTime": "2024-05-01 11:00:00", "OnetimeToken": "token-full", "TutorialFlg": 99})";

class UserDataTest : public Testing::RecordTest {
protected:
    static UserData Read(const std::string& json) { return UserData(Parse(json)); }
    static UserData Held() { return Read(FullProfile); }
};

// Two JSON keys differ from their getters: "UrageCharacterID" feeds UrgeCharacterID() and
// "OnetimeToken" feeds OneTimeToken(). The JSON spelling has to stay as it is, or the value no
// longer reaches its getter.
TEST_F(UserDataTest, ReadsEveryKeyAsTheServerSpellsIt) {
    const UserData data = Held();

    EXPECT_TRUE(data.IsReadCompleted());
    EXPECT_EQ(data.ID(), 42);
    EXPECT_EQ(data.Uid(), "uid-full");
    EXPECT_EQ(data.Name(), "Mika");
    EXPECT_EQ(data.CharacterID(), 3);
    EXPECT_EQ(data.UrgeCharacterID(), 5);
    EXPECT_EQ(data.DiaToll(), 100);
    EXPECT_EQ(data.DiaFree(), 20);
    // Dia() has no key of its own; it is DiaToll plus DiaFree, here 100 + 20.
    EXPECT_EQ(data.Dia(), 120);
    EXPECT_EQ(data.Money(), 5000);
    EXPECT_EQ(data.CharaTicket(), 2);
    EXPECT_EQ(data.TicketConsumptionTime(), DateTime(2024, 5, 1, 10));
    EXPECT_EQ(data.PuzzleNum(), 4);
    EXPECT_EQ(data.PuzzleConsumptionTime(), DateTime(2024, 5, 1, 11));
    EXPECT_EQ(data.OneTimeToken(), "token-full");
    EXPECT_EQ(data.TutorialFlg(), 99);
    EXPECT_TRUE(Logs().empty());
}

// The header's dia is paid plus free summed wide and held to 32 bits; a profile near the limit
// must not overflow (the sanitizers abort on a wrapped sum).
TEST_F(UserDataTest, DiaNeverWraps) {
    struct DiaCase {
        const char* toll;
        const char* free;
        std::int32_t dia;
    };
    // The first row passes the upper limit by one: 2147483647 + 1 is held at 2147483647. The third
    // passes the lower limit by one and is held at the minimum, written as a subtraction because
    // 2147483648 alone does not fit a 32-bit int. The last row shows that a negative sum within
    // range is kept and not raised to zero.
    for (const DiaCase& c : std::vector<DiaCase>{{"2147483647", "1", 2147483647},
                                                 {"2147483647", "2147483647", 2147483647},
                                                 {"-2147483648", "-1", -2147483647 - 1},
                                                 {"0", "-7", -7}}) {
        // Uid and Name are left out on purpose: their absence does not stop the reading, or the
        // two amounts after them would stay at 0. Nothing after DiaFree is needed for the sum, so
        // completion is not checked.
        const UserData data = Read(std::string(R"({"ID":1,"CharacterID":1,"UrageCharacterID":1,"DiaToll":)") +
                                   c.toll + R"(,"DiaFree":)" + c.free + "}");
        EXPECT_EQ(data.Dia(), c.dia) << c.toll << " + " << c.free;
    }
}

// A profile built without JSON reports IsReadCompleted() as false, just as a failed reading does,
// so that flag alone cannot tell the two apart. Its texts are absent, not empty, and its times are
// MinValue.
TEST_F(UserDataTest, EmptyProfileHasDefaults) {
    const UserData data;
    EXPECT_EQ(data.ID(), 0);
    EXPECT_FALSE(data.Uid().has_value());
    EXPECT_EQ(data.TicketConsumptionTime(), DateTime::MinValue());
    EXPECT_EQ(data.TutorialFlg(), 0);
    EXPECT_FALSE(data.IsReadCompleted());
}

TEST_F(UserDataTest, ReadingStopsAtTheFirstBadKeyAndLogsOnce) {
    // "PuzzleNum" as a text: everything through the ticket time is in, the rest at defaults.
    const UserData data = Read(R"({"ID":42,"Uid":"u","Name":"Mika","CharacterID":3,"UrageCharacterID":5,
        "DiaToll":1,"DiaFree":2,"Money":3,"CharaTicket":1,"TicketConsumptionTime":"2024-05-01 10:00:00",
        "PuzzleNum":"4","PuzzleConsumptionTime":"2024-05-01 11:00:00","OnetimeToken":"t","TutorialFlg":99})");

    EXPECT_FALSE(data.IsReadCompleted());
    EXPECT_EQ(data.CharaTicket(), 1);
    EXPECT_EQ(data.TicketConsumptionTime(), DateTime(2024, 5, 1, 10));
    // The text "4" is not converted to the number 4.
    EXPECT_EQ(data.PuzzleNum(), 0);
    // The keys from here on are well formed in the JSON, so their defaults prove that reading did
    // not resume after the bad one.
    EXPECT_EQ(data.PuzzleConsumptionTime(), DateTime::MinValue());
    EXPECT_FALSE(data.OneTimeToken().has_value());
    EXPECT_EQ(data.TutorialFlg(), 0);
    EXPECT_EQ(Logs().size(), 1u);
}

// Each record breaks at one key and must add exactly one log line, whichever kind of failure it
// is.
TEST_F(UserDataTest, FailingReadsTable) {
    struct Case {
        const char* json;
        const char* why;
    };
    // 2147483648 is one above the largest 32-bit integer. 1.0 is refused for its form although its
    // value is whole. A time text that is present but unreadable fails, while an empty one counts
    // as no time and lets the reading go on.
    const Case cases[] = {
        {R"({"Uid":"u"})", "ID absent"},
        {R"({"ID":2147483648})", "ID beyond 32 bits"},
        {R"({"ID":1.0})", "ID with a fraction"},
        {R"({"ID":1,"Uid":7})", "Uid not a text"},
        {R"({"ID":1,"Uid":"u","Name":"n","CharacterID":1,"UrageCharacterID":1,"DiaToll":0,"DiaFree":0,
             "Money":0,"CharaTicket":0,"TicketConsumptionTime":"soon"})",
         "time that does not parse"},
    };
    for (const Case& c : cases) {
        // The log is not cleared between cases, so each one is measured against the size it found.
        const std::size_t before = Logs().size();
        EXPECT_FALSE(Read(c.json).IsReadCompleted()) << c.why;
        EXPECT_EQ(Logs().size(), before + 1) << c.why;
    }
}

TEST_F(UserDataTest, MergeRulesFieldByField) {
    // An incoming profile with every key read, its texts empty and its times absent.
    UserData held = Held();
    held.Set(Read(R"({"ID":43,"Uid":"","Name":"","CharacterID":0,"UrageCharacterID":0,"DiaToll":0,"DiaFree":0,
        "Money":0,"CharaTicket":0,"TicketConsumptionTime":"","PuzzleNum":0,"OnetimeToken":"","TutorialFlg":0})"));

    // Numbers are always taken, zeros included.
    EXPECT_EQ(held.ID(), 43);
    EXPECT_EQ(held.CharacterID(), 0);
    EXPECT_EQ(held.UrgeCharacterID(), 0);
    // Both parts were replaced, so nothing of the held 100 + 20 remains.
    EXPECT_EQ(held.Dia(), 0);
    EXPECT_EQ(held.Money(), 0);
    EXPECT_EQ(held.CharaTicket(), 0);
    EXPECT_EQ(held.PuzzleNum(), 0);
    // TutorialFlg is the last key. Its zero shows that the incoming reading got past the empty
    // ticket time and the absent puzzle time without stopping.
    EXPECT_EQ(held.TutorialFlg(), 0);
    // Empty texts and no times never erase what is held.
    EXPECT_EQ(held.Uid(), "uid-full");
    EXPECT_EQ(held.Name(), "Mika");
    EXPECT_EQ(held.OneTimeToken(), "token-full");
    EXPECT_EQ(held.TicketConsumptionTime(), DateTime(2024, 5, 1, 10));
    EXPECT_EQ(held.PuzzleConsumptionTime(), DateTime(2024, 5, 1, 11));

    // Present texts and times replace.
    held.Set(Read(R"({"ID":43,"Uid":"uid-new","Name":"Rin","CharacterID":1,"UrageCharacterID":2,"DiaToll":1,
        "DiaFree":1,"Money":1,"CharaTicket":3,"TicketConsumptionTime":"2024-06-01 09:30:00","PuzzleNum":1,
        "PuzzleConsumptionTime":"2024-06-01 09:40:00","OnetimeToken":"token-new","TutorialFlg":5})"));
    EXPECT_EQ(held.Uid(), "uid-new");
    EXPECT_EQ(held.Name(), "Rin");
    EXPECT_EQ(held.OneTimeToken(), "token-new");
    EXPECT_EQ(held.TicketConsumptionTime(), DateTime(2024, 6, 1, 9, 30));
    EXPECT_EQ(held.PuzzleConsumptionTime(), DateTime(2024, 6, 1, 9, 40));
    EXPECT_EQ(held.TutorialFlg(), 5);
}

TEST_F(UserDataTest, APartlyReadProfileMergesOnlyWhatItRead) {
    // A reading that stopped at "ID" must not send the player back into the tutorial.
    UserData held = Held();
    // With no "ID" the reading stops at the very first key, so the Uid and the zero flag in this
    // JSON never become read fields. A merge that took every number regardless would turn 99 into
    // 0.
    held.Set(Read(R"({"Uid":"x","TutorialFlg":0})"));
    EXPECT_EQ(held.ID(), 42);
    EXPECT_EQ(held.Money(), 5000);
    EXPECT_EQ(held.TutorialFlg(), 99);
    EXPECT_EQ(held.Uid(), "uid-full");

    // Stopped at "PuzzleNum": the fields before it merge, those from it on stay as held.
    held.Set(Read(R"({"ID":42,"Uid":"u2","Name":"Rin","CharacterID":7,"UrageCharacterID":8,"DiaToll":1,
        "DiaFree":2,"Money":3,"CharaTicket":0,"TicketConsumptionTime":"2024-06-01 09:30:00","PuzzleNum":"x",
        "PuzzleConsumptionTime":"2024-06-01 09:40:00","OnetimeToken":"t2","TutorialFlg":0})"));
    EXPECT_EQ(held.Name(), "Rin");
    EXPECT_EQ(held.CharacterID(), 7);
    EXPECT_EQ(held.Money(), 3);
    // This zero was read before the failure, so it replaces the held 2. A zero that was read
    // counts; a zero left as a default does not.
    EXPECT_EQ(held.CharaTicket(), 0);
    EXPECT_EQ(held.TicketConsumptionTime(), DateTime(2024, 6, 1, 9, 30));
    EXPECT_EQ(held.PuzzleNum(), 4);
    EXPECT_EQ(held.PuzzleConsumptionTime(), DateTime(2024, 5, 1, 11));
    EXPECT_EQ(held.OneTimeToken(), "token-full");
    EXPECT_EQ(held.TutorialFlg(), 99);

    // An empty profile merges nothing.
    held.Set(UserData());
    // The values are those of the previous merge, which shows that the default zeros of the empty
    // profile were not taken for data.
    EXPECT_EQ(held.ID(), 42);
    EXPECT_EQ(held.Money(), 3);
}

TEST_F(UserDataTest, FailureLogsCarryNoUidOrToken) {
    // The identity texts sit in the record and in wrongly typed values; none may reach the log.
    const char* uid = "uid-7f3a91";
    const char* token = "tok-88c2e4";
    // The first record has a text where CharacterID needs a number, the second an object in place
    // of the Uid text, the third an array in place of the token text. In the first and third a
    // well-formed Uid has already been read by then.
    const std::string failures[] = {
        std::string(R"({"ID":1,"Uid":"uid-7f3a91","Name":"n","CharacterID":"tok-88c2e4"})"),
        std::string(R"({"ID":1,"Uid":{"v":"uid-7f3a91"}})"),
        std::string(R"({"ID":1,"Uid":"uid-7f3a91","Name":"n","CharacterID":1,"UrageCharacterID":1,"DiaToll":0,
            "DiaFree":0,"Money":0,"CharaTicket":0,"TicketConsumptionTime":"","PuzzleNum":0,
            "PuzzleConsumptionTime":"","OnetimeToken":["tok-88c2e4"]})"),
    };
    // The profiles are discarded; only the lines they leave in the log matter.
    for (const std::string& json : failures) Read(json);

    // The count must hold before the loop, since an empty log would pass the searches below
    // without testing anything.
    ASSERT_EQ(Logs().size(), 3u);
    for (const std::string& line : Logs()) {
        EXPECT_EQ(line.find(uid), std::string::npos) << line;
        EXPECT_EQ(line.find(token), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace Selvora::VxModule::Database::Users
