#include <gtest/gtest.h>

#include "game/data/facade/NuvelaData.h"
#include "game/server/apis/ad/Ad.h"
#include "tests/game/data/users/RecordTest.h"
#include "tests/game/server/apis/CallTestHelpers.h"

namespace qx::testing {
namespace {

namespace Ads = Net::Apis::Ad;
namespace Resp = Net::Response::Ads;
using Selvora::Scripts::Utility::NuvelaData;
using Selvora::Scripts::Utility::NuvelaExtensions;

using AdCallsTest = StandinCallTest;

// The category is posted as its number, so the rows also pin the enumerators: Login must stay 5
// and Tap must stay 8. The puzzle request adds no field of its own, so its form is the identity
// alone.
TEST_F(AdCallsTest, EveryRequestPostsItsFieldsInOrder) {
    ExpectForms({
        {"check for the login offer", WithBase<Ads::CheckPlayRequest>(Ads::AdCategory::Login),
         "api/ads/check_play", WithIdentity({{"ad_category_id", "5"}})},
        {"play for the login offer", WithBase<Ads::PlayRequest>(Ads::AdCategory::Login), "api/ads/play",
         WithIdentity({{"ad_category_id", "5"}})},
        {"play for the tapping game", WithBase<Ads::PlayRequest>(Ads::AdCategory::Tap), "api/ads/play",
         WithIdentity({{"ad_category_id", "8"}})},
        {"work complete", WithBase<Ads::WorkCompleteRequest>(7), "api/works/ad_comp",
         WithIdentity({{"staff_id", "7"}})},
        {"puzzle double-up", WithBase<Ads::PuzzleDoubleUpRequest>(), "api/puzzle_games/ad_comp",
         WithIdentity()},
    });
}

TEST_F(AdCallsTest, EveryAnswerOfTheStandinIsReadWholeAndEveryCallIsIndicated) {
    auto& ad = Provided().Ad();
    ExpectReadWhole<Net::Response::ResultResponse>(
        [&] { return ad.CheckAsObservable(Ads::CheckPlayRequest(Base(), Ads::AdCategory::Cafe)); });
    const auto played = ExpectReadWhole<Resp::AdPlayResponse>(
        [&] { return ad.PlayAsObservable(Ads::PlayRequest(Base(), Ads::AdCategory::Cafe)); });
    // Ends the test here when no answer came, since the next line dereferences it.
    ASSERT_TRUE(played);
    // The count is exact and is taken before the second play further down, which could add another
    // present.
    EXPECT_EQ(played->UserPresentData()->UserPresents()->size(), 13u) << "the reward arrives as a present";
    ExpectReadWhole<Resp::AdWorkCompleteResponse>(
        [&] { return ad.WorkCompleteAsObservable(Ads::WorkCompleteRequest(Base(), 1)); });
    ExpectReadWhole<Resp::AdPuzzleDoubleUpResponse>(
        [&] { return ad.PuzzleDoubleUpAsObservable(Ads::PuzzleDoubleUpRequest(Base())); });

    // The last argument is the expected indication, true for all four ad calls. The exchange and
    // gacha tests pass false for some of theirs.
    ExpectIndicated("api/ads/check_play",
                    ad.CheckAsObservable(Ads::CheckPlayRequest(Base(), Ads::AdCategory::Cafe)), true);
    ExpectIndicated("api/ads/play", ad.PlayAsObservable(Ads::PlayRequest(Base(), Ads::AdCategory::Cafe)),
                    true);
    ExpectIndicated("api/works/ad_comp", ad.WorkCompleteAsObservable(Ads::WorkCompleteRequest(Base(), 1)),
                    true);
    ExpectIndicated("api/puzzle_games/ad_comp",
                    ad.PuzzleDoubleUpAsObservable(Ads::PuzzleDoubleUpRequest(Base())), true);
}

// One good answer is read and stored first, so that there is something to lose. Without that step
// held would have nothing to find in the manager.
TEST_F(AdCallsTest, MalformedAnswersEndSilentlyAndKeepWhatIsHeld) {
    auto& manager = NuvelaData::UserDataManager();
    // Copies the profile, the ad data and the presents, so both collections that held looks at
    // come from the answer.
    auto store = [&manager](const Resp::AdPlayResponse& answer) {
        NuvelaExtensions::SetUserData(manager, answer.UserData());
        manager.SetUserAdData(answer.UserAdData());
        manager.SetUserPresentData(answer.UserPresentData());
    };
    auto play = [&] {
        return Provided().Ad().PlayAsObservable(Ads::PlayRequest(Base(), Ads::AdCategory::Akiba));
    };
    const auto first = ExpectReadWhole<Resp::AdPlayResponse>(play);
    ASSERT_TRUE(first);
    store(*first);
    // Each pointer is tested before it is followed, so an emptied manager gives false instead of a
    // crash. The size is a lower bound, because further plays may add presents to the 13 of the
    // first.
    auto held = [&manager] {
        return manager.UserPresentData() && manager.UserPresentData()->UserPresents() &&
               manager.UserPresentData()->UserPresents()->size() >= 13u && manager.UserAdData() &&
               manager.UserAdData()->IsReadCompleted();
    };
    // The key named here is a collection that store writes and held inspects, so change the three
    // together.
    ExpectMalformedEndsSilently<Resp::AdPlayResponse>("api/ads/play", play, "UserPresents", store, held);
}

}  // namespace
}  // namespace qx::testing

namespace Selvora::VxModule::Network::Response::Ads {
namespace {

using qx::testing::Body;

class AdAnswersTest : public Testing::RecordTest {};

// Three kinds of gap are told apart. A key left out gives a list that exists and is empty, null
// gives an empty list too, and a value of the wrong type leaves its data object marked as not
// completely read.
TEST_F(AdAnswersTest, EachCollectionReadsItsOwnKey) {
    const AdPlayResponse play(Body(R"("UserAds":[{"AdSettingID":5,"StartDays":"","NextPlayDays":""}])"));
    ASSERT_TRUE(play.UserPresentData()->UserPresents());
    EXPECT_TRUE(play.UserPresentData()->UserPresents()->empty());
    EXPECT_EQ(play.UserAdData()->UserAdSettings()->size(), 1u);

    // The 7 stands where an array belongs. It spoils the staff data alone: the ad data beside it
    // can still be used, and the constructor does not throw.
    const AdWorkCompleteResponse work(Body(R"("UserAds":null,"UserStaffs":7)"));
    EXPECT_TRUE(work.UserAdData()->UserAdSettings()->empty());
    EXPECT_FALSE(work.UserStaffData()->IsReadCompleted()) << "logged, and the answer is still built";

    const AdPuzzleDoubleUpResponse doubled(Body(R"("UserItems":[{"ItemID":3,"Value":9}])"));
    EXPECT_EQ(doubled.UserItemData()->UserItems()->at(0).Value(), 9);
    // An answer with no members of its own still counts as a success, but text that is not JSON
    // throws from the constructor.
    EXPECT_TRUE(ResultResponse(Body("")).IsSuccess());
    EXPECT_ANY_THROW(ResultResponse{"<html></html>"});
}

}  // namespace
}  // namespace Selvora::VxModule::Network::Response::Ads
