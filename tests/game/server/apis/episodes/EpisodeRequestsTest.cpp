#include <gtest/gtest.h>

#include "game/server/apis/episodes/BuyRequest.h"
#include "game/server/apis/episodes/PlayRequest.h"
#include "platform/lang/Exceptions.h"

namespace Selvora::VxModule::Network::Apis::Episodes {
namespace {

// The forms themselves are checked against the stand-in with the other requests; this is what a
// caller that forgot the identity gets: no form at all, thrown where the stream is built.
TEST(EpisodeRequestsTest, WithoutIdentityOrTokenThereIsNoForm) {
    PlayRequest play;
    EXPECT_THROW(play.GetPostDictionary(), lang::NullReferenceException);
    play.Ids.emplace("1", "u");
    EXPECT_THROW(play.GetPostDictionary(), lang::NullReferenceException);
    play.OneTimeToken.emplace();
    EXPECT_EQ(play.GetPostDictionary().size(), 6u);

    BuyRequest buy;
    buy.OneTimeToken.emplace();
    EXPECT_THROW(buy.GetPostDictionary(), lang::NullReferenceException);
    EXPECT_EQ(buy.RetryCount, 5);
}

}  // namespace
}  // namespace Selvora::VxModule::Network::Apis::Episodes
