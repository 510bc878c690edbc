/*
 * Runs the game's rule helpers against one small master and a user record to which tests add
 * collections as needed. Story helpers go from a character's step to its chapter's last step, then
 * to that character's episode, costume and materials. Staff helpers go from a staff row to its
 * level and work to compute pay, and the countdowns are streams driven by a set clock. User items,
 * works and staff must be stored before a helper can find them. The last tests cover merging a
 * profile with its token and filtering characters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/shared/PrefKey.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/scenario/LanguageManager.h"
#include "tests/game/data/manager/DataTest.h"

namespace Selvora::Scripts::Utility {
namespace {

namespace Db = VxModule::Database;
namespace Users = VxModule::Database::Users;
using lang::DateTime;
using lang::TimeSpan;

class NuvelaExtensionsTest : public Testing::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        std::vector<std::string> steps;
        // Episodes 1 to 10 get ids 11 to 20, so step 13 is chapter 1, episode 3. Each needs 50 and
        // 30 points to clear, the thresholds the clearing test probes from both sides.
        for (int episode = 1; episode <= 10; ++episode) {
            steps.push_back(R"({"ID":)" + std::to_string(10 + episode) + R"(,"Chapter":1,"Episode":)" +
                            std::to_string(episode) +
                            R"(,"FavorabilityRating":50,"DegreeOfContribution":30})");
        }
        // Chapter 2 stops at episode 1, so it has a first step but none that counts as its last.
        steps.push_back(R"({"ID":21,"Chapter":2,"Episode":1})");
        // The rows form chains with gaps that the tests rely on. Character 1 has episode 70 with
        // costumes 700 and 701, and 700 needs 3 of item 5 and 1 of item 6. Character 2's episode
        // 71 has no costume, costume 701 has no materials, and staff 2 has rarity 9, for which
        // there is no level row.
        SetMaster({
            {"ScenarioLevels", steps},
            {"Episodes",
             {R"({"ID":70,"CharacterID":1,"Chapter":1,"Episode":10})",
              R"({"ID":71,"CharacterID":2,"Chapter":1,"Episode":10})",
              R"({"ID":73,"CharacterID":1,"Chapter":1,"Episode":3})"}},
            {"EpisodeAvatars",
             {R"({"ID":700,"AvatarID":40,"EpisodeBaseID":70})",
              R"({"ID":701,"AvatarID":41,"EpisodeBaseID":70})"}},
            {"EpisodeAvatarMaterials",
             {R"({"ID":1,"EpisodeAvatarID":700,"ItemID":5,"Value":3})",
              R"({"ID":2,"EpisodeAvatarID":700,"ItemID":6,"Value":1})"}},
            {"StillVoiceSettings",
             {R"({"ID":1,"CategoryID":1,"CharacterID":1,"ScenarioLevelID":13})",
              R"({"ID":2,"CategoryID":4,"CharacterID":1,"ScenarioLevelID":13})"}},
            {"Staffs", {R"({"ID":1,"StaffTypeID":1,"Rare":2})", R"({"ID":2,"StaffTypeID":1,"Rare":9})"}},
            {"StaffLevels", {R"({"ID":1,"Level":3,"Rare":2,"Specialty":150,"Disadvantage":53})"}},
            {"Works",
             {R"({"ID":1,"StaffTypeID":1,"Compensation":1000})",
              R"({"ID":2,"StaffTypeID":2,"Compensation":100})"}},
            {"WorkItems",
             {R"({"ID":1,"WorkID":1,"ItemID":5,"Value":1})", R"({"ID":2,"WorkID":2,"ItemID":6})"}},
            {"Items", {R"({"ID":5,"Name":"cloth"})", R"({"ID":6,"Name":"thread"})"}},
        });
    }

    static Users::UserCharacter Character(const std::string& row) {
        return Collection<Users::UserCharacterData>({row})->UserCharacters()->front();
    }
    static Users::UserStaff Staff(const std::string& row) {
        return Collection<Users::UserStaffData>({row})->UserStaffs()->front();
    }
    // The result is dereferenced unchecked, so the id must be one from SetUp: 11 to 21. It refers
    // to the master's own row, which lets tests compare addresses.
    static const Db::ScenarioLevel& Step(std::int32_t id) { return *NuvelaData::MasterScenarioLevelData(id); }
    static const Db::ScenarioLevel* LastOf(std::int32_t id) {
        return NuvelaExtensions::LastEpisode(NuvelaData::MasterScenarioLevelData(id)).get();
    }

    // Subscribes and keeps what arrives.
    struct Countdown {
        std::vector<TimeSpan> values;
        bool completed = false;
        rx::Disposable subscription;
    };
    // Values sent during Subscribe itself are caught too, which is how the tests see a first value
    // before any time has run. The callbacks hold the countdown by reference, so it must stay
    // alive and in place while the stream can still send.
    static void Watch(Countdown& countdown, const rx::Observable<TimeSpan>& stream) {
        countdown.subscription =
            stream.Subscribe([&countdown](const TimeSpan& left) { countdown.values.push_back(left); },
                             [&countdown] { countdown.completed = true; });
    }
};

TEST_F(NuvelaExtensionsTest, StorySteps) {
    EXPECT_TRUE(NuvelaExtensions::IsFirstEpisode(Step(11)));
    EXPECT_FALSE(NuvelaExtensions::IsLastEpisode(Step(11)));
    EXPECT_TRUE(NuvelaExtensions::IsLastEpisode(Step(20)));
    // Addresses are compared, so the helper must hand back the master's row and not an equal copy.
    // From step 13 the search goes ahead to step 20, and from step 20 it stays there.
    EXPECT_EQ(LastOf(20), &Step(20));
    EXPECT_EQ(LastOf(13), &Step(20));
    EXPECT_EQ(LastOf(21), nullptr);  // chapter 2 has no last step
    EXPECT_EQ(NuvelaExtensions::LastEpisode(nullptr), nullptr);
    EXPECT_EQ(NuvelaExtensions::Prev(Step(12)).get(), &Step(11));
    EXPECT_EQ(NuvelaExtensions::Prev(Step(11)), nullptr);
    EXPECT_EQ(NuvelaExtensions::EpisodeData(Step(13), 1)->ID(), 73);
    EXPECT_EQ(NuvelaExtensions::EpisodeData(Step(13), 2), nullptr);
    EXPECT_EQ(NuvelaExtensions::ScenarioLevel(Character(R"({"CharacterID":1,"ScenarioLevelID":12})")).get(),
              &Step(12));

    // Two settings match character 1 and step 13, in categories 1 and 4; only the category 1 row
    // is to come back.
    const auto stills =
        NuvelaExtensions::ScenarioStillVoiceSettings(Character(R"({"CharacterID":1,"ScenarioLevelID":13})"));
    ASSERT_EQ(stills.size(), 1u);
    EXPECT_EQ(stills[0]->ID(), 1);
}

TEST_F(NuvelaExtensionsTest, EpisodeClearedByBothPoints) {
    struct Case {
        const char* character;
        bool cleared, lastCleared;
    };
    // Both points must reach the step's 50 and 30, and meeting them exactly is enough. A surplus
    // in one does not cover a shortfall in the other: 90 and 29 fails. The last-episode check also
    // needs the step to be its chapter's last, so step 13 passes the first check but not the
    // second.
    const Case cases[] = {
        {R"({"ScenarioLevelID":13,"FavorabilityRating":50,"DegreeOfContribution":30})", true, false},
        {R"({"ScenarioLevelID":13,"FavorabilityRating":49,"DegreeOfContribution":30})", false, false},
        {R"({"ScenarioLevelID":13,"FavorabilityRating":90,"DegreeOfContribution":29})", false, false},
        {R"({"ScenarioLevelID":20,"FavorabilityRating":51,"DegreeOfContribution":31})", true, true},
        {R"({"ScenarioLevelID":20,"FavorabilityRating":10,"DegreeOfContribution":31})", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NuvelaExtensions::IsEpisodeCleared(Character(c.character)), c.cleared) << c.character;
        EXPECT_EQ(NuvelaExtensions::IsLastEpisodeCleared(Character(c.character)), c.lastCleared)
            << c.character;
    }
    EXPECT_TRUE(LogTexts(engine::LogType::Warning).empty());

    // A step the master lacks: not cleared, and said so.
    EXPECT_FALSE(NuvelaExtensions::IsEpisodeCleared(Character(R"({"CharacterID":3,"ScenarioLevelID":99})")));
    EXPECT_TRUE(LogContains("NuvelaExtensions: no story step 99 of character 3"));
    EXPECT_FALSE(NuvelaExtensions::IsLastEpisodeCleared(Character(R"({"ScenarioLevelID":99})")));
}

TEST_F(NuvelaExtensionsTest, StoryTitleFillsTheChapterAndEpisode) {
    // Doubled braces stand for literal ones, so the result is an opening brace, Ch. with chapter
    // 1, a closing brace, then Ep. with episode 3. Nothing is supplied for {2}, which leaves the
    // space before it at the end of the title.
    scenario::LanguageManager::Current().LoadTable(
        R"({"Languages":["Japanese"],"Texts":{"ClubStoryTitle":{"Japanese":"{{Ch.{0}}} Ep.{1} {2}"}}})");
    // A placeholder without an argument reads as nothing and is logged, rather than ending the screen.
    EXPECT_EQ(NuvelaExtensions::StoryTitle(Step(13)), "{Ch.1} Ep.3 ");
    EXPECT_EQ(LogTexts(engine::LogType::Warning).size(), 1u);
    EXPECT_TRUE(LogContains("NuvelaExtensions: the text 'ClubStoryTitle' has placeholders it cannot fill"));
}

TEST_F(NuvelaExtensionsTest, TheCurrentChaptersCostumeAndItsMaterials) {
    // Step 13 leads to its chapter's last step 20, then to episode 70 of character 1, then to
    // costume 700, listed before 701. Starting at step 20 reaches the same row.
    const Users::UserCharacter mid = Character(R"({"CharacterID":1,"ScenarioLevelID":13})");
    const NuvelaExtensions::Held<Db::EpisodeAvatar> costume = NuvelaExtensions::CurrentEpisodeAvatar(mid);
    ASSERT_NE(costume, nullptr);
    EXPECT_EQ(costume->ID(), 700);  // the first of the last episode's costumes
    EXPECT_EQ(NuvelaExtensions::CurrentEpisodeAvatar(Character(R"({"CharacterID":1,"ScenarioLevelID":20})")),
              costume);

    // Each missing link gives none: the step, the chapter's last step, the episode, the costume.
    EXPECT_EQ(NuvelaExtensions::CurrentEpisodeAvatar(Character(R"({"CharacterID":1,"ScenarioLevelID":99})")),
              nullptr);
    EXPECT_EQ(NuvelaExtensions::CurrentEpisodeAvatar(Character(R"({"CharacterID":1,"ScenarioLevelID":21})")),
              nullptr);
    EXPECT_EQ(NuvelaExtensions::CurrentEpisodeAvatar(Character(R"({"CharacterID":3,"ScenarioLevelID":13})")),
              nullptr);
    // Character 2 gets as far as episode 71, which no costume row names; character 3 above has no
    // episode at all.
    EXPECT_EQ(NuvelaExtensions::CurrentEpisodeAvatar(Character(R"({"CharacterID":2,"ScenarioLevelID":13})")),
              nullptr);

    ASSERT_EQ(NuvelaExtensions::Materials(*costume).size(), 2u);
    EXPECT_FALSE(NuvelaExtensions::IsEnoughMaterials(*costume));  // nothing held
    // 3 of item 5 is just enough, but 0 of item 6 misses the 1 needed, and one short material
    // makes the whole costume fail.
    User().SetUserItemData(
        Collection<Users::UserItemData>({R"({"ItemID":5,"Value":3})", R"({"ItemID":6,"Value":0})"}));
    EXPECT_TRUE(NuvelaExtensions::IsEnoughMaterial(*NuvelaExtensions::Materials(*costume)[0]));
    EXPECT_FALSE(NuvelaExtensions::IsEnoughMaterials(*costume));
    User().SetUserItemData(
        Collection<Users::UserItemData>({R"({"ItemID":5,"Value":4})", R"({"ItemID":6,"Value":1})"}));
    EXPECT_TRUE(NuvelaExtensions::IsEnoughMaterials(*costume));
    // Index 1 is costume 701. With no material rows there is nothing to fall short of, so it
    // counts as enough.
    const Db::EpisodeAvatar& bare = NuvelaData::MasterDataManager().Data()->EpisodeAvatars()->at(1);
    EXPECT_TRUE(NuvelaExtensions::IsEnoughMaterials(bare));  // no materials at all

    EXPECT_FALSE(NuvelaExtensions::IsHoldEpisodeAvatar(*costume));  // no owned costumes yet
    // Ownership is matched on AvatarID, not on the costume row's id: 40 belongs to costume 700,
    // while 701 has 41.
    User().SetUserProssessionAvatarData(Collection<Users::UserProssessionAvatarData>({R"({"AvatarID":40})"}));
    EXPECT_TRUE(NuvelaExtensions::IsHoldEpisodeAvatar(*costume));
    EXPECT_FALSE(NuvelaExtensions::IsHoldEpisodeAvatar(bare));
}

TEST_F(NuvelaExtensionsTest, StaffAndWorks) {
    const Db::Work& work = *NuvelaData::MasterWorkData(1);
    ASSERT_EQ(NuvelaExtensions::WorkItems(work).size(), 1u);
    EXPECT_EQ(NuvelaExtensions::ItemData(*NuvelaExtensions::WorkItems(work)[0])->Name(), "cloth");

    // UserWorkID names the id of a user's work entry, not the master work. Entry 8 has WorkID 2
    // and entry 9 has WorkID 1, so mixing the two up would show.
    const Users::UserStaff member = Staff(R"({"StaffID":1,"Level":3,"UserWorkID":8})");
    EXPECT_EQ(NuvelaExtensions::UserWork(member), nullptr);
    User().SetUserWorkData(
        Collection<Users::UserWorkData>({R"({"ID":8,"WorkID":2})", R"({"ID":9,"WorkID":1})"}));
    EXPECT_EQ(NuvelaExtensions::UserWork(member)->WorkID(), 2);

    const Users::UserWork& assigned = *NuvelaExtensions::UserWork(member);
    EXPECT_EQ(NuvelaExtensions::CountCurrentWorker(assigned), 0);  // no staff collection yet
    // Staff 1 and 3 carry UserWorkID 8 and staff 2 carries 9, which gives 2. The work entries are
    // not replaced here, because assigned still refers to one of them.
    User().SetUserStaffData(Collection<Users::UserStaffData>({R"({"StaffID":1,"UserWorkID":8})",
                                                              R"({"StaffID":2,"UserWorkID":9})",
                                                              R"({"StaffID":3,"UserWorkID":8})"}));
    EXPECT_EQ(NuvelaExtensions::CountCurrentWorker(assigned), 2);
}

TEST_F(NuvelaExtensionsTest, RewardMoneyInWholeNumbers) {
    // The rate is a percentage: 150 * 1000 / 100 is 1500, and -33 * 10 / 100 is -3.3, which floors
    // to -4. 200 on 2000000000 gives 4000000000, which is held at 2147483647. The smallest value
    // is written -2147483647 - 1 because 2147483648 alone does not fit a 32-bit int.
    struct Case {
        std::int32_t specialty, compensation;
        std::int32_t money;
    };
    // Rate on compensation, floored: 53 on 100 is 53 (single precision made it 52). A negative
    // product floors down, not towards zero, and is held to 32 bits too.
    const Case cases[] = {{150, 1000, 1500},   {33, 10, 3},   {53, 100, 53},
                          {0, 100, 0},         {99, 1, 0},    {200, 2000000000, 2147483647},
                          {-33, 10, -4},       {33, -10, -4}, {-99, 1, -1},
                          {-150, 1000, -1500}, {-1, -100, 1}, {-200, 2000000000, -2147483647 - 1}};
    for (const Case& c : cases) {
        SetMaster({
            {"Staffs", {R"({"ID":1,"StaffTypeID":1,"Rare":2})"}},
            {"StaffLevels",
             {R"({"ID":1,"Level":3,"Rare":2,"Specialty":)" + std::to_string(c.specialty) + "}"}},
            {"Works", {R"({"ID":1,"StaffTypeID":1,"Compensation":)" + std::to_string(c.compensation) + "}"}},
        });
        EXPECT_EQ(
            NuvelaExtensions::RewardMoney(Staff(R"({"StaffID":1,"Level":3})"), NuvelaData::MasterWorkData(1)),
            c.money)
            << c.specialty << " on " << c.compensation;
    }
}

TEST_F(NuvelaExtensionsTest, RewardMoneyRateAndAssignedWork) {
    const Users::UserStaff member = Staff(R"({"StaffID":1,"Level":3,"UserWorkID":8})");
    // Own type: the specialty; other type: the disadvantage.
    EXPECT_EQ(NuvelaExtensions::RewardMoney(member, NuvelaData::MasterWorkData(1)), 1500);
    EXPECT_EQ(NuvelaExtensions::RewardMoney(member, NuvelaData::MasterWorkData(2)), 53);
    // Without a work given: the one it is assigned to.
    User().SetUserWorkData(Collection<Users::UserWorkData>({R"({"ID":8,"WorkID":2})"}));
    // UserWorkID 8 leads to work 2, which is of another type, so the pay is 100 * 53 / 100 = 53.
    EXPECT_EQ(NuvelaExtensions::RewardMoney(member), 53);
    EXPECT_TRUE(LogTexts(engine::LogType::Warning).empty());

    struct Case {
        const char* staff;
        const char* log;
    };
    // Each row breaks one link: staff 7 is not in the master, staff 2 has rarity 9 without a level
    // row, and user work 5 is not held. All give 0 and name the gap in the log.
    const Case missing[] = {
        {R"({"StaffID":7,"Level":3,"UserWorkID":8})", "NuvelaExtensions: no master staff 7"},
        {R"({"StaffID":2,"Level":3,"UserWorkID":8})", "NuvelaExtensions: no staff level 3 of rarity 9"},
        {R"({"StaffID":1,"Level":3,"UserWorkID":5})", "NuvelaExtensions: no work for staff 1"},
    };
    for (const Case& c : missing) {
        EXPECT_EQ(NuvelaExtensions::RewardMoney(Staff(c.staff)), 0) << c.staff;
        EXPECT_TRUE(LogContains(c.log)) << c.log;
    }
}

TEST_F(NuvelaExtensionsTest, WorkCountdownTicksOnJapanTime) {
    SetJapanNow(DateTime(2024, 3, 1, 9, 0, 7, 500));
    Countdown countdown;
    Watch(countdown, NuvelaExtensions::WorkingTimerAsObservable(
                         Staff(R"({"StartDays":"2024-03-01 09:00:00","EndDays":"2024-03-01 09:00:10"})")));
    // The first value arrives on subscribing: 09:00:10 less 09:00:07.5 is 2.5 seconds.
    EXPECT_EQ(countdown.values, (std::vector<TimeSpan>{TimeSpan::FromSeconds(2.5)}));

    RunFor(1);
    RunFor(1);
    ASSERT_EQ(countdown.values.size(), 3u);
    EXPECT_NEAR(countdown.values[1].TotalSeconds(), 1.5, 0.02);
    EXPECT_NEAR(countdown.values[2].TotalSeconds(), 0.5, 0.02);
    EXPECT_FALSE(countdown.completed);
    // The third tick would stand at about -0.5 seconds, so the stream completes and sends no
    // value.
    RunFor(1);
    EXPECT_EQ(countdown.values.size(), 3u);
    EXPECT_TRUE(countdown.completed);
}

TEST_F(NuvelaExtensionsTest, CountdownsSubscribedAfterTheirEnd) {
    SetJapanNow(DateTime(2024, 3, 1, 12, 0, 0));
    Countdown work, rest;
    Watch(work, NuvelaExtensions::WorkingTimerAsObservable(
                    Staff(R"({"StartDays":"2024-03-01 09:00:00","EndDays":"2024-03-01 11:59:59"})")));
    Watch(rest, NuvelaExtensions::PuzzleRecoveryTimerAsObservable(
                    Staff(R"({"PuzzleStartDays":"2024-03-01 09:00:00"})")));
    // The first value is sent even when it is negative, and completion follows at once. The work
    // ended one second ago; the recovery ran two hours from 09:00 to 11:00, one hour ago.
    EXPECT_EQ(work.values, (std::vector<TimeSpan>{TimeSpan::FromSeconds(-1)}));
    EXPECT_TRUE(work.completed);
    EXPECT_EQ(rest.values, (std::vector<TimeSpan>{TimeSpan::FromHours(-1)}));
    EXPECT_TRUE(rest.completed);
}

TEST_F(NuvelaExtensionsTest, TheCountdownsDifferAtTheExactEnd) {
    // Both end one second after subscribing, on the first tick.
    SetJapanNow(DateTime(2024, 3, 1, 10, 59, 59));
    Countdown work, rest;
    Watch(work, NuvelaExtensions::WorkingTimerAsObservable(
                    Staff(R"({"StartDays":"2024-03-01 10:00:00","EndDays":"2024-03-01 11:00:00"})")));
    Watch(rest, NuvelaExtensions::PuzzleRecoveryTimerAsObservable(
                    Staff(R"({"PuzzleStartDays":"2024-03-01 09:00:00"})")));

    RunFor(1);
    // With exactly zero left, the work stream still sends that zero and completes a tick later,
    // while the recovery stream completes on the spot without sending it.
    EXPECT_EQ(work.values, (std::vector<TimeSpan>{TimeSpan::FromSeconds(1), TimeSpan()}));
    EXPECT_FALSE(work.completed);
    EXPECT_EQ(rest.values, (std::vector<TimeSpan>{TimeSpan::FromSeconds(1)}));
    EXPECT_TRUE(rest.completed);
    RunFor(1);
    EXPECT_TRUE(work.completed);
}

TEST_F(NuvelaExtensionsTest, PuzzleRecoveryCountsDownTwoHoursUntilDisposed) {
    SetJapanNow(DateTime(2024, 3, 1, 9, 0, 0));
    Countdown rest;
    Watch(rest, NuvelaExtensions::PuzzleRecoveryTimerAsObservable(
                    Staff(R"({"PuzzleStartDays":"2024-03-01 09:00:00"})")));
    RunFor(3);
    ASSERT_EQ(rest.values.size(), 4u);
    EXPECT_EQ(rest.values[0], TimeSpan::FromHours(2));
    EXPECT_NEAR(rest.values[3].TotalSeconds(), 7200 - 3, 0.02);

    // Disposing stops the values without calling the completion callback, so completed tells a
    // finished countdown from a cancelled one.
    rest.subscription.Dispose();
    RunFor(3);
    EXPECT_EQ(rest.values.size(), 4u);
    EXPECT_FALSE(rest.completed);
}

TEST_F(NuvelaExtensionsTest, ABattleTimeAtTheCalendarsEndStillCountsDown) {
    SetJapanNow(DateTime(2024, 3, 1, 9, 0, 0));
    Countdown rest;
    Watch(rest, NuvelaExtensions::PuzzleRecoveryTimerAsObservable(
                    Staff(R"({"PuzzleStartDays":"9999-12-31 23:00:00"})")));
    ASSERT_EQ(rest.values.size(), 1u);
    // Two hours after 23:00 on the last day of 9999 lies past the calendar's end, so the expected
    // value takes the elapsed time from two hours and never forms that date. The elapsed time is
    // negative here, so far more than two hours remain.
    EXPECT_EQ(rest.values[0],
              TimeSpan::FromHours(2) - (DateTime(2024, 3, 1, 9) - DateTime(9999, 12, 31, 23)));
    EXPECT_FALSE(rest.completed);
}

TEST_F(NuvelaExtensionsTest, SetUserDataMergesThenStoresAPresentToken) {
    using Settings::PrefKey;
    // An older token is stored first so that the order of the steps can be seen. Both tokens begin
    // with token-, the text the final log search looks for.
    engine::PlayerPrefs::SetString(PrefKey::UserToken, "token-old");
    const auto profile = [](const std::string& token) {
        return Users::UserData(Parse(R"({"ID":1,"Uid":"u","Name":"Rin","CharacterID":1,"UrageCharacterID":1,
            "DiaToll":0,"DiaFree":0,"Money":30,"CharaTicket":0,"PuzzleNum":0,"OnetimeToken":)" +
                                     token + R"(,"TutorialFlg":1})"));
    };
    // The header hears of the merge before the new token is stored.
    std::vector<std::string> tokensSeen;
    auto s = User().MoneyProperty().Subscribe(
        [&](std::int32_t) { tokensSeen.push_back(engine::PlayerPrefs::GetString(PrefKey::UserToken)); });

    NuvelaExtensions::SetUserData(User(), profile(R"("token-new")"));
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey::UserToken), "token-new");
    // One entry comes from subscribing and one from the merge changing the money; both still see
    // the old token, so the new one is stored after the merge.
    EXPECT_EQ(tokensSeen, (std::vector<std::string>{"token-old", "token-old"}));
    EXPECT_EQ(User().MoneyProperty().Value(), 30);

    // No token, or an empty one: the stored token is what the next request needs.
    NuvelaExtensions::SetUserData(User(), profile(R"("")"));
    NuvelaExtensions::SetUserData(User(), profile("null"));
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey::UserToken), "token-new");
    // The merged user data keeps the last real token too, although the two profiles after it
    // carried none.
    EXPECT_EQ(User().Data().OneTimeToken(), "token-new");

    // An answer without a profile changes nothing.
    NuvelaExtensions::SetUserData(User(), std::optional<Users::UserData>());
    EXPECT_EQ(User().MoneyProperty().Value(), 30);
    EXPECT_TRUE(LogContains("NuvelaExtensions: the answer carries no profile; nothing is merged"));
    // The token itself never reaches the log.
    for (const engine::LogEntry& line : LogLines()) EXPECT_EQ(line.Text.find("token-"), std::string::npos);
}

TEST_F(NuvelaExtensionsTest, DisplayableCharacters) {
    // Text is judged one UTF-16 unit at a time, so é passes as a single unit while a separate
    // combining accent is refused. Characters beyond the 16-bit range come as two surrogates, and
    // each half is refused. The surrogates are cast from numbers because C++ does not allow them
    // as universal character names.
    const std::pair<char16_t, bool> cases[] = {
        {u'A', true},
        {u'7', true},
        {u' ', true},
        {u'!', true},
        {u'\u00E9', true},                       // é, precomposed
        {u'\u3042', true},                       // あ
        {u'\u6F22', true},                       // 漢
        {u'\u0301', false},                      // combining acute (Mn)
        {u'\u3099', false},                      // kana voiced mark (Mn)
        {u'\u0903', false},                      // Devanagari visarga (Mc)
        {u'\u20DD', false},                      // enclosing circle (Me)
        {u'\uFE0F', false},                      // variation selector (Mn)
        {static_cast<char16_t>(0xD83D), false},  // high surrogate
        {static_cast<char16_t>(0xDE00), false},  // low surrogate
        {u'\uFFFD', true},
    };
    for (const auto& [unit, displayable] : cases) {
        EXPECT_EQ(NuvelaExtensions::IsDisplayable(unit), displayable) << std::hex << static_cast<int>(unit);
    }
}

}  // namespace
}  // namespace Selvora::Scripts::Utility
