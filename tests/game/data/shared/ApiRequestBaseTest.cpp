/*
 * Exercises the post fields that a request base builds from its identity and its one-time token:
 * on the base itself, on a copy of it, and with one or both parts left out.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/data/shared/ApiRequestBase.h"
#include "platform/lang/Exceptions.h"

namespace Selvora::VxModule::Network::Apis {
namespace {

using Fields = RequestBase::PostDictionary;

TEST(ApiRequestBaseTest, PostsTheTokenThenTheIdentityAndCopiesCarryBoth) {
    ApiRequestBase base;
    EXPECT_EQ(base.RetryCount, 5);
    base.Ids = Network::Ids("42", "uid-a");
    // The token object has to exist before its text is written through the arrow below; a fresh
    // base holds none.
    base.OneTimeToken = Network::OneTimeToken();
    base.OneTimeToken->Token = "token-a";

    const Fields expected{{"onetime_token", "token-a"}, {"user_id", "42"}, {"uid", "uid-a"}};
    EXPECT_EQ(base.GetPostDictionary(), expected);
    // What each call's request does with the base it is given.
    const ApiRequestBase copy(base);
    EXPECT_EQ(copy.GetPostDictionary(), expected);
    EXPECT_EQ(copy.SendPath(), "");
}

TEST(ApiRequestBaseTest, ABaseWithoutIdentityCannotBePosted) {
    ApiRequestBase bare;
    EXPECT_THROW(bare.GetPostDictionary(), lang::NullReferenceException);
    bare.Ids = Network::Ids("1", "u");
    // With the identity now filled in, the absent token alone still makes the call throw.
    EXPECT_THROW(bare.GetPostDictionary(), lang::NullReferenceException);
}

}  // namespace
}  // namespace Selvora::VxModule::Network::Apis
