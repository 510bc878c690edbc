/*
 * Runs one set of tests over four pairs of key and argument type, then adds cases for channel
 * identity and logging. An anchor fixes its key when built and takes the argument at publish,
 * while a free event takes both at publish. Anchors with equal keys share a channel, and a free
 * event hears the publishes of other free events with the same types, whatever the key. What
 * travels is a shared record that the publisher owns and reuses, so the tests compare record
 * pointers as well as arguments. The rows supply the keys, the arguments and the meaning of "same
 * argument".
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/event/anchor/AnchorEvent.h"
#include "framework/core/event/anchor/AnchorEventResult.h"
#include "framework/core/event/anchor/FreeEvent.h"
#include "platform/lang/Convertible.h"
#include "platform/lang/Object.h"

namespace {

using Dravo::Event::AnchorEvent;
using Dravo::Event::AnchorEventResult;
using Dravo::Event::FreeEvent;
using Dravo::Event::IValueEventAnchor;
using Dravo::Event::IValueEventReader;

enum class BattleEvent { PlayerAttack, EnemyDeath };
// Has the same names and underlying values as BattleEvent, so nothing but the type can tell the
// two apart as keys.
enum class OtherEvent { PlayerAttack, EnemyDeath };

// One row per pair of key type and argument type: two distinct keys, two distinct arguments.
struct EnumKeyIntArgument {
    using Key = BattleEvent;
    using Argument = int;
    static Key KeyA() { return BattleEvent::PlayerAttack; }
    static Key KeyB() { return BattleEvent::EnemyDeath; }
    static Argument First() { return 1; }
    static Argument Second() { return 2; }
    static bool Same(const Argument& a, const Argument& b) { return a == b; }
};
struct IntKeyTextArgument {
    using Key = int;
    using Argument = std::string;
    static Key KeyA() { return 7; }
    static Key KeyB() { return 8; }
    static Argument First() { return "first"; }
    static Argument Second() { return "second"; }
    static bool Same(const Argument& a, const Argument& b) { return a == b; }
};
// Both arguments hold equal text on purpose. Same compares identity here, so the row shows that
// the very object passed in arrives, and not one with equal content.
struct TextKeyObjectArgument {
    using Key = std::string;
    using Argument = lang::Object;
    static Key KeyA() { return "attack"; }
    static Key KeyB() { return "death"; }
    static Argument First() { return lang::Object::Make(std::string("same text")); }
    static Argument Second() { return lang::Object::Make(std::string("same text")); }
    static bool Same(const Argument& a, const Argument& b) { return a.SameAs(b); }
};
struct ConvertibleKeyObjectArgument {
    using Key = lang::Convertible;
    using Argument = lang::Object;
    static Key KeyA() { return 1; }
    static Key KeyB() { return BattleEvent::EnemyDeath; }  // value 1 too, but of another type
    // Each call makes a new object, so a test that wants to recognise an argument later has to
    // keep the one it published.
    static Argument First() { return lang::Object::Make(10); }
    static Argument Second() { return lang::Object::Make(20); }
    static bool Same(const Argument& a, const Argument& b) { return a.SameAs(b); }
};

template <class Row>
class KeyedEventTest : public ::testing::Test {
protected:
    using Key = typename Row::Key;
    using Argument = typename Row::Argument;
    using Anchor = AnchorEvent<Key, Argument>;
    using Message = typename Anchor::Message;
};

using Rows = ::testing::Types<EnumKeyIntArgument, IntKeyTextArgument, TextKeyObjectArgument,
                              ConvertibleKeyObjectArgument>;
TYPED_TEST_SUITE(KeyedEventTest, Rows);

// With the key shared, a publish through either anchor reaches the receivers of both, while the
// third anchor, with the other key, hears nothing.
TYPED_TEST(KeyedEventTest, AnchorsOfEqualKeysShareOneChannelAndOneRecordPerAnchor) {
    using Row = TypeParam;
    typename TestFixture::Anchor publisher(Row::KeyA());
    typename TestFixture::Anchor sameKey(Row::KeyA());
    typename TestFixture::Anchor otherKey(Row::KeyB());

    publisher.Publish(Row::First(), false);  // nobody listens yet: lost

    // These lists keep the messages themselves, which point to the publisher's record. What they
    // show can therefore change after delivery, as the last step of the test relies on.
    std::vector<typename TestFixture::Message> first;
    std::vector<typename TestFixture::Message> second;
    int heardByOtherKey = 0;
    auto a = publisher.ReceiveAsObservable().Subscribe([&](const auto& m) { first.push_back(m); });
    auto b = sameKey.ReceiveAsObservable().Subscribe([&](const auto& m) { second.push_back(m); });
    auto c = otherKey.ReceiveAsObservable().Subscribe([&](const auto&) { ++heardByOtherKey; });

    // Held in locals because the object rows compare by identity: a second call of Row::First()
    // would give another object, and Same would be false.
    const auto firstArgument = Row::First();
    const auto secondArgument = Row::Second();
    publisher.Publish(firstArgument, false);
    // ASSERT stops the test here, since the next line indexes the list.
    ASSERT_EQ(first.size(), 1U);
    EXPECT_TRUE(Row::Same(first[0]->Argument(), firstArgument));
    sameKey.Publish(secondArgument, false);

    ASSERT_EQ(first.size(), 2U);
    ASSERT_EQ(second.size(), 2U);
    EXPECT_EQ(first[0], second[0]);  // one record for every receiver of a publish
    EXPECT_EQ(first[1], second[1]);
    EXPECT_NE(first[0], first[1]);  // each anchor has its own record
    EXPECT_TRUE(Row::Same(first[0]->Argument(), firstArgument));
    EXPECT_TRUE(first[1]->Key() == Row::KeyA());
    EXPECT_EQ(heardByOtherKey, 0);

    // first[0] came from this publisher's first heard publish and now reads the second argument,
    // although the receiver did nothing. A receiver that needs an argument after its callback has
    // to copy it out.
    publisher.Publish(secondArgument, false);
    EXPECT_TRUE(Row::Same(first[0]->Argument(), secondArgument));  // the reused record
}

// The record can be changed while it is being delivered, but the value returned to the publisher
// is computed from the argument it passed in.
TYPED_TEST(KeyedEventTest, AReceiverRewritesTheArgumentForLaterReceiversButNotForTheResult) {
    using Row = TypeParam;
    using Argument = typename Row::Argument;
    // The result function returns its input unchanged, so the answer reveals which argument it was
    // given.
    AnchorEventResult<typename Row::Key, Argument, Argument> anchor(Row::KeyA(),
                                                                    [](const Argument& a) { return a; });
    // Stores arguments and not messages: both receivers get the same record, so kept messages
    // would both show the rewritten argument at the end.
    std::vector<Argument> read;
    // Has to subscribe before the second receiver. Delivery follows subscription order, and in the
    // other order both would read the argument as passed.
    auto rewriter = anchor.ReceiveAsObservable().Subscribe([&](const auto& m) {
        read.push_back(m->Argument());
        m->SetArgument(Row::Second());
    });
    auto later =
        anchor.ReceiveAsObservable().Subscribe([&](const auto& m) { read.push_back(m->Argument()); });

    const Argument passed = Row::First();
    const Argument answer = anchor.Publish(passed, false);

    ASSERT_EQ(read.size(), 2U);
    // In the row with int arguments, read is {1, 2} and the answer is 1.
    EXPECT_TRUE(Row::Same(read[0], passed));
    EXPECT_FALSE(Row::Same(read[1], passed));
    EXPECT_TRUE(Row::Same(answer, passed));
}

TYPED_TEST(KeyedEventTest, FreeEventsHearEveryKeyOfTheirTypesAndNoAnchor) {
    using Row = TypeParam;
    using Key = typename Row::Key;
    using Argument = typename Row::Argument;
    // The two differ in their logging flag, which must not split the channel: the receiver on the
    // first also hears what the second publishes.
    FreeEvent<Key, Argument> one(false);
    FreeEvent<Key, Argument> two(true);
    typename TestFixture::Anchor anchor(Row::KeyA());

    std::vector<std::shared_ptr<Dravo::Event::ValueEvent<Key, Argument>>> heard;
    int anchorHeard = 0;
    auto free = one.ReceiveAsObservable().Subscribe([&](const auto& m) { heard.push_back(m); });
    auto anchored = anchor.ReceiveAsObservable().Subscribe([&](const auto&) { ++anchorHeard; });

    const Argument first = Row::First();
    const Argument second = Row::Second();
    one.Publish(Row::KeyA(), first);
    two.Publish(Row::KeyB(), second);
    anchor.Publish(first, false);

    // Both messages are examined after both publishes, so the first one must still hold its own
    // key and argument. They come from different free events, and a publish by one leaves the
    // other's record alone.
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_TRUE(heard[0]->Key() == Row::KeyA());
    EXPECT_TRUE(Row::Same(heard[0]->Argument(), first));
    EXPECT_TRUE(heard[1]->Key() == Row::KeyB());
    EXPECT_TRUE(Row::Same(heard[1]->Argument(), second));
    // The one message heard is the anchor's own. The free publish with the equal KeyA did not
    // reach it, and the anchor's publish did not add a third entry to the free list.
    EXPECT_EQ(anchorHeard, 1);
}

// A channel is chosen by key type, argument type and key value together. Here int and long differ
// in argument type alone, and the two enums in key type alone.
TEST(KeyedEventChannelTest, EqualKeysOfOtherTypesAreOtherChannels) {
    AnchorEvent<BattleEvent, int> intAnchor(BattleEvent::PlayerAttack);
    AnchorEvent<BattleEvent, long> longAnchor(BattleEvent::PlayerAttack);
    AnchorEvent<OtherEvent, int> otherEnum(OtherEvent::PlayerAttack);
    std::vector<std::string> heard;
    auto a = intAnchor.ReceiveAsObservable().Subscribe(
        [&](const auto& m) { heard.push_back("int " + std::to_string(m->Argument())); });
    auto b = longAnchor.ReceiveAsObservable().Subscribe(
        [&](const auto& m) { heard.push_back("long " + std::to_string(m->Argument())); });
    auto c = otherEnum.ReceiveAsObservable().Subscribe(
        [&](const auto& m) { heard.push_back("other " + std::to_string(m->Argument())); });

    intAnchor.Publish(1, false);
    longAnchor.Publish(2L, false);
    otherEnum.Publish(3, false);

    EXPECT_EQ(heard, (std::vector<std::string>{"int 1", "long 2", "other 3"}));
}

// An anchor decides about logging at each publish, a free event once in its constructor.
// Overriding the hook in local subclasses captures what would be logged.
TEST(KeyedEventChannelTest, LoggedPublishesReachTheLoggingHookWithTheirRecord) {
    struct Call {
        std::string title;
        int key;
        int argument;
        int depth;
    };
    std::vector<Call> calls;
    struct Anchor : AnchorEvent<int, int> {
        explicit Anchor(std::vector<Call>& calls) : AnchorEvent(5), calls(calls) {}
        void Loging(std::string_view title, const IValueEventReader<int, int>& record, int depth) override {
            calls.push_back({std::string(title), record.Key(), record.Argument(), depth});
        }
        // A reference to the test's vector, so the anchor and both free events report into one
        // list in call order. The vector is declared before them and outlives them.
        std::vector<Call>& calls;
    };
    struct Free : FreeEvent<int, int> {
        Free(std::vector<Call>& calls, bool doLoging) : FreeEvent(doLoging), calls(calls) {}
        void Loging(std::string_view title, const IValueEventReader<int, int>& record, int depth) override {
            calls.push_back({std::string(title), record.Key(), record.Argument(), depth});
        }
        std::vector<Call>& calls;
    };
    Anchor anchor(calls);
    Free logged(calls, true);
    Free quiet(calls, false);

    anchor.Publish(1, true);
    anchor.Publish(2, false);
    logged.Publish(6, 3);
    quiet.Publish(7, 4);

    // Four publishes give two calls: the anchor's second publish passed false and the quiet event
    // was built with false. The key 5 comes from the anchor's constructor, the key 6 from the
    // publish call.
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_EQ(calls[0].title, "AnchorEvent");
    EXPECT_EQ(calls[0].key, 5);
    EXPECT_EQ(calls[0].argument, 1);
    EXPECT_EQ(calls[0].depth, 3);
    EXPECT_EQ(calls[1].title, "FreeEvent");
    EXPECT_EQ(calls[1].key, 6);
    EXPECT_EQ(calls[1].argument, 3);
    EXPECT_EQ(calls[1].depth, 3);
}

}  // namespace
