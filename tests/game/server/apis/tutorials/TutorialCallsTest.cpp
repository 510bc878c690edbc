/*
 * Tests the tutorial start call: its form, its effect on the server's user, and its bad answers.
 * Start builds each request by hand from the saved identity, and the tests hand over lambdas, so a
 * new request is made for every attempt.
 */
#include <gtest/gtest.h>

#include "game/server/apis/tutorials/Tutorial.h"
#include "tests/game/server/apis/CallTestHelpers.h"

namespace qx::testing {
namespace {

namespace Tutorials = Net::Apis::Tutorials;
using Selvora::Scripts::Utility::Nuvela;

using TutorialCallsTest = StandinCallTest;

// Ids and token are read from the saved state when the function runs, so that state must exist by
// then.
Tutorials::StartRequest Start(std::string name, std::int32_t characterId) {
    Tutorials::StartRequest request;
    request.Name = std::move(name);
    request.CharacterId = characterId;
    request.Ids = Nuvela::SavedIds();
    request.OneTimeToken = Nuvela::SavedOneTimeToken();
    return request;
}

TEST_F(TutorialCallsTest, TheStartPostsNameAndCharacterBeforeTheIdentity) {
    ExpectForms({{"tutorial start",
                  [] { return std::make_unique<Tutorials::StartRequest>(Start("A", 2)); },
                  "api/users/add",
                  {{"name", "A"},
                   {"character_id", "2"},
                   {"onetime_token", "$token"},
                   {"user_id", "$id"},
                   {"uid", "$uid"}}}});
    // Nothing is set on this request, and making its form throws instead of posting blanks.
    Tutorials::StartRequest unidentified;
    EXPECT_THROW(unidentified.GetPostDictionary(), lang::NullReferenceException);
}

TEST_F(TutorialCallsTest, TheStartIsReadAsTheEnvelopeAndIndicated) {
    ExpectReadWhole<Net::StringResponse>(
        [&] { return Provided().Tutorial().StartAsObservable(Start("A", 2)); });
    // The answer is a bare envelope, so the effect is looked up in the server's own world: the
    // sample user now bears the posted name "A".
    Server().WithWorld([](qx::standin::World& world) {
        EXPECT_EQ(world.Find(SampleId)->Profile().at("Name").as_string(), "A");
    });
    ExpectIndicated("api/users/add", Provided().Tutorial().StartAsObservable(Start("A", 2)), true);
    // The start stores nothing on the client. Hence the empty store and a held test that is true
    // at once: what counts is how the call ends.
    ExpectMalformedEndsSilently<Net::StringResponse>(
        "api/users/add", [&] { return Provided().Tutorial().StartAsObservable(Start("A", 2)); }, "",
        [](const Net::StringResponse&) {}, [] { return true; });
}

}  // namespace
}  // namespace qx::testing
