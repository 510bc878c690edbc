/*
 * Tests the message index call, from the posted identity to the five messages of the sample, and
 * then its malformed answers. The good answer is stored in the shared UserDataManager before the
 * bad ones are sent, and must still be there afterwards. A last test reads an answer text without
 * any messages.
 */
#include <gtest/gtest.h>

#include "game/data/facade/NuvelaData.h"
#include "game/server/apis/messages/Message.h"
#include "tests/game/data/users/RecordTest.h"
#include "tests/game/server/apis/CallTestHelpers.h"

namespace qx::testing {
namespace {

namespace Messages = Net::Apis::Messages;
namespace Resp = Net::Response;
using Selvora::Scripts::Utility::NuvelaData;

using MessageCallsTest = StandinCallTest;

TEST_F(MessageCallsTest, TheIndexPostsTheIdentityIsReadWholeAndIndicated) {
    // The request has no fields of its own, so the form is the bare identity.
    ExpectForms({{"messages", WithBase<Messages::IndexRequest>(), "api/messages/index", WithIdentity()}});
    auto& message = Provided().Message();
    const auto index = ExpectReadWhole<Resp::MessageResponse>(
        [&] { return message.IndexAsObservable(Messages::IndexRequest(Base())); });
    ASSERT_TRUE(index);
    EXPECT_EQ(index->UserMessageData()->UserMessages()->size(), 5u);
    ExpectIndicated("api/messages/index", message.IndexAsObservable(Messages::IndexRequest(Base())), true);
}

TEST_F(MessageCallsTest, MalformedAnswersEndSilentlyAndKeepWhatIsHeld) {
    auto& manager = NuvelaData::UserDataManager();
    auto store = [&manager](const Resp::MessageResponse& answer) {
        manager.SetUserMessageData(answer.UserMessageData());
    };
    auto index = [&] { return Provided().Message().IndexAsObservable(Messages::IndexRequest(Base())); };
    const auto first = ExpectReadWhole<Resp::MessageResponse>(index);
    ASSERT_TRUE(first);
    store(*first);
    // Exactly five rows must remain. Both pointers are tested first, so a lost collection gives
    // false instead of a null dereference.
    auto held = [&manager] {
        return manager.UserMessageData() && manager.UserMessageData()->UserMessages() &&
               manager.UserMessageData()->UserMessages()->size() == 5u;
    };
    // The member named here is UserFixedMessages, not the UserMessages of the accessors.
    ExpectMalformedEndsSilently<Resp::MessageResponse>("api/messages/index", index, "UserFixedMessages",
                                                       store, held);
}

}  // namespace
}  // namespace qx::testing

namespace Selvora::VxModule::Network::Response {
namespace {

class MessageAnswersTest : public Testing::RecordTest {};

TEST_F(MessageAnswersTest, NoMessagesGiveAnEmptyCollectionAndNoProfileIsRead) {
    const MessageResponse none(qx::testing::Body(R"("User":{"ID":1})"));
    // With the key absent the collection is still there and empty, so callers can walk it without
    // a null test. The absence is no error and logs nothing.
    ASSERT_TRUE(none.UserMessageData()->UserMessages());
    EXPECT_TRUE(none.UserMessageData()->UserMessages()->empty());
    EXPECT_TRUE(Logs().empty());
}

}  // namespace
}  // namespace Selvora::VxModule::Network::Response
