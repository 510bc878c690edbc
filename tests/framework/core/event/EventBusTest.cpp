/*
 * Checks that a publish reaches the receivers subscribed at that moment, in subscription order,
 * and that nothing is kept for later ones. Receivers append to a local list, so one comparison at
 * the end covers both content and order. The typed bus holds one channel per type, and the type
 * argument of the publish call selects it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/event/EventBus.h"
#include "framework/core/event/SimpleEventBus.h"

namespace {

using Dravo::Event::EventBus;
using Dravo::Event::SimpleEventBus;

TEST(EventBusTest, DeliversOnlyToReceiversSubscribedAtPublish) {
    EventBus<int> bus;
    std::vector<std::string> seen;
    bus.Publish(1);  // nobody has received yet: dropped for good

    auto first = bus.ReceiveAsObservable().Subscribe([&](int v) { seen.push_back("a" + std::to_string(v)); });
    rx::Disposable late;
    auto second = bus.ReceiveAsObservable().Subscribe([&](int v) {
        seen.push_back("b" + std::to_string(v));
        // A default Disposable counts as disposed, so the guard passes once, during the delivery
        // of 2. The receiver added there misses that 2 and first hears 3.
        if (!late.IsDisposed() || v != 2) return;
        late = bus.ReceiveAsObservable().Subscribe([&](int w) { seen.push_back("c" + std::to_string(w)); });
    });
    bus.Publish(2);
    bus.Publish(3);
    first.Dispose();
    bus.Publish(4);

    EXPECT_EQ(seen, (std::vector<std::string>{"a2", "b2", "a3", "b3", "c3", "b4", "c4"}));
}

TEST(EventBusTest, BusesOfTheSameTypeAreIndependent) {
    EventBus<int> one;
    EventBus<int> two;
    int seen = 0;
    auto sub = one.ReceiveAsObservable().Subscribe([&](int v) { seen += v; });
    (void)two.ReceiveAsObservable();
    two.Publish(5);
    one.Publish(1);
    EXPECT_EQ(seen, 1);
}

struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};

TEST(SimpleEventBusTest, TheTypeNamedAtPublishChoosesTheReceivers) {
    SimpleEventBus bus;
    std::vector<std::string> seen;
    auto base = bus.ReceiveAsObservable<Base>().Subscribe([&](const Base&) { seen.push_back("base"); });
    auto derived =
        bus.ReceiveAsObservable<Derived>().Subscribe([&](const Derived&) { seen.push_back("derived"); });
    auto number = bus.ReceiveAsObservable<int>().Subscribe([&](int v) { seen.push_back(std::to_string(v)); });

    // The named type wins over the object's own type: this reaches "base", while the next call
    // deduces Derived and reaches "derived" alone.
    bus.Publish<Base>(Derived{});
    bus.Publish(Derived{});
    bus.Publish(7);
    bus.Publish(std::string("nobody receives text"));

    EXPECT_EQ(seen, (std::vector<std::string>{"base", "derived", "7"}));
}

}  // namespace
