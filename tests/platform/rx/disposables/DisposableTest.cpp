/*
 * These tests pin down the ownership rules of disposal handles and of the two containers that hold
 * them. Cleanup callbacks either raise a counter or append a letter to a log, so an assertion can
 * tell how often a cleanup ran and in which order. The later tests put such handles into a bag or
 * a single-slot holder and check what clearing, replacing and late additions do to them.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/disposables/SerialDisposable.h"

namespace rx {
namespace {

Disposable Counting(int& count) {
    return Disposable::Create([&count] { ++count; });
}

TEST(DisposableTest, HandleDisposesOnceOnDisposeDestructionOrOverwrite) {
    int count = 0;
    {
        auto d = Counting(count);
        EXPECT_FALSE(d.IsDisposed());
        d.Dispose();
        d.Dispose();
        EXPECT_TRUE(d.IsDisposed());
    }
    EXPECT_EQ(count, 1);
    { auto d = Counting(count); }
    EXPECT_EQ(count, 2);
    auto d = Counting(count);
    // Overwriting runs the cleanup of the old handle (2 becomes 3) and leaves the new one live.
    d = Counting(count);
    EXPECT_EQ(count, 3);
    // A move hands the duty over without running it, so the count stays at 3 until the new holder
    // disposes.
    auto moved = std::move(d);
    EXPECT_EQ(count, 3);
    moved.Dispose();
    EXPECT_EQ(count, 4);
    EXPECT_TRUE(Disposable::Empty().IsDisposed());
}

TEST(DisposableTest, DetachGivesUpWithoutDisposing) {
    int count = 0;
    {
        auto d = Counting(count);
        d.Detach();
        EXPECT_TRUE(d.IsDisposed());
    }
    EXPECT_EQ(count, 0);
}

// The bag member is what disposes the handles when an Owner goes out of scope; AddDisposable is
// the one function AddTo needs from it.
struct Owner {
    CompositeDisposable bag;
    void AddDisposable(Disposable d) { bag.Add(std::move(d)); }
};

TEST(DisposableTest, AddToBindsToAnyOwnerWithAddDisposable) {
    int count = 0;
    {
        Owner owner;
        Counting(count).AddTo(owner);
        Counting(count).AddTo(&owner);
        EXPECT_EQ(owner.bag.Count(), 2u);
        EXPECT_EQ(count, 0);
    }
    EXPECT_EQ(count, 2);
}

TEST(CompositeDisposableTest, DisposesInOrderAndDisposesLateAdditionsAtOnce) {
    std::string log;
    CompositeDisposable bag;
    bag.Add(Disposable::Create([&] { log += "a"; }));
    bag.Add(Disposable::Create([&] { log += "b"; }));
    bag.Clear();
    EXPECT_EQ(log, "ab");
    EXPECT_FALSE(bag.IsDisposed());
    // Clear empties the bag but leaves it usable, so "c" is stored and waits; after Dispose, "d"
    // runs inside Add and is not stored.
    bag.Add(Disposable::Create([&] { log += "c"; }));
    EXPECT_EQ(bag.Count(), 1u);
    bag.Dispose();
    EXPECT_TRUE(bag.IsDisposed());
    bag.Add(Disposable::Create([&] { log += "d"; }));
    EXPECT_EQ(log, "abcd");
    EXPECT_EQ(bag.Count(), 0u);
}

TEST(CompositeDisposableTest, ADisposalThatDisposesTheBagIsSafe) {
    int count = 0;
    auto bag = std::make_unique<CompositeDisposable>();
    // The first cleanup calls Dispose on the bag that is already being disposed; the second handle
    // must still run exactly once.
    bag->Add(Disposable::Create([&] { bag->Dispose(); }));
    bag->Add(Counting(count));
    bag->Dispose();
    EXPECT_EQ(count, 1);
}

TEST(CompositeDisposableTest, DropsEndedHandlesSoALongLivedBagStaysSmall) {
    CompositeDisposable bag;
    for (int i = 0; i < 1000; ++i) {
        auto d = Disposable::Create([] {});
        d.Dispose();
        bag.Add(std::move(d));
    }
    // Ended handles are pruned while adding, so 1000 dead ones leave at most 32 entries.
    EXPECT_LE(bag.Count(), 32u);
}

TEST(SerialDisposableTest, KeepsTheNewestAndDisposesThePrevious) {
    std::string log;
    SerialDisposable serial;
    serial.Set(Disposable::Create([&] { log += "1"; }));
    serial.Set(Disposable::Create([&] { log += "2"; }));
    EXPECT_EQ(log, "1");
    serial.Dispose();
    EXPECT_EQ(log, "12");
    // Set on a disposed holder disposes the newcomer at once.
    serial.Set(Disposable::Create([&] { log += "3"; }));
    EXPECT_EQ(log, "123");
    EXPECT_TRUE(serial.IsDisposed());
}

}  // namespace
}  // namespace rx
