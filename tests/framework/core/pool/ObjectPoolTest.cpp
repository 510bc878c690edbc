/*
 * Pins down how a pool lends instances under keys and takes them back. ItemPool numbers its
 * instances and logs each hook, so tests can read from ids and events which instance was used and
 * in what order. Idle instances wait in one queue shared by the keys, while rented ones are listed
 * under their key, and a return moves an instance from list to queue. Shrinking and disposing pass
 * idle instances to OnClear. Preloading and the shrink timer work over time, which RunFrames and
 * RunFor drive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/pool/ObjectPool.h"
#include "platform/lang/Exceptions.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Pool {
namespace {

struct Item {
    int id;
};
using ItemPtr = std::shared_ptr<Item>;

// Items numbered in making order; every hook is written to `events` as "<hook> <id>".
template <class TKey>
class ItemPool : public ObjectPool<TKey, ItemPtr> {
public:
    explicit ItemPool(std::int32_t max = std::numeric_limits<std::int32_t>::max()) : max_(max) {}
    // Disposing here, while this class is still whole, lets OnClear reach the override below and
    // write to events. From the base destructor the virtual call could no longer reach it.
    ~ItemPool() override { this->Dispose(); }

    int created = 0;
    std::optional<int> failOnCreation;  // the creation number that throws
    std::vector<std::string> events;

protected:
    std::int32_t MaxPoolCount() const override { return max_; }
    ItemPtr CreateInstance() override {
        // The check looks at the number about to be given and comes before the increment, so a
        // failed creation leaves created unchanged: with 4 set, it stays at 3.
        if (failOnCreation && *failOnCreation == created + 1)
            throw lang::InvalidOperationException("no more");
        return std::make_shared<Item>(Item{++created});
    }
    void OnBeforeRent(ItemPtr& item) override { events.push_back("rent " + std::to_string(item->id)); }
    void OnBeforeReturn(ItemPtr& item) override { events.push_back("return " + std::to_string(item->id)); }
    void OnClear(ItemPtr& item) override { events.push_back("clear " + std::to_string(item->id)); }

private:
    std::int32_t max_;
};

using Pool = ItemPool<std::string>;

std::vector<int> Ids(const std::vector<ItemPtr>& items) {
    std::vector<int> ids;
    // Ids start at 1, which leaves 0 free to mark a null entry.
    for (const auto& item : items) ids.push_back(item ? item->id : 0);
    return ids;
}

class ObjectPoolTest : public qx::testing::EngineTest {};

TEST_F(ObjectPoolTest, RentsTheOldestIdleInstanceOrMakesOne) {
    Pool pool;
    EXPECT_EQ(pool.Count(), 0);
    const ItemPtr a = pool.Rent("se");
    const ItemPtr b = pool.Rent("se");
    EXPECT_EQ(pool.created, 2);

    pool.Return("se", b);
    pool.Return("se", a);
    EXPECT_EQ(pool.Count(), 2);
    // Both were rented under another key, yet they serve this one, since idle instances belong to
    // no key.
    EXPECT_EQ(pool.Rent("bgm"), b);  // returned first, rented first
    EXPECT_EQ(pool.Rent("bgm"), a);
    // The queue is empty again, so a third instance is made.
    EXPECT_EQ(pool.Rent("bgm")->id, 3);
    EXPECT_EQ(pool.events, (std::vector<std::string>{"rent 1", "rent 2", "return 2", "return 1", "rent 2",
                                                     "rent 1", "rent 3"}));
}

TEST_F(ObjectPoolTest, TheLimitLeavesOneSlotBelowMaxPoolCount) {
    struct Case {
        std::int32_t max;
        int accepted;
    };
    // A return is refused once the idle count is one below the limit. With max 3 the first two
    // returns are taken and the third throws; with max 1 even the first throws.
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{3, 2}}) {
        Pool pool(c.max);
        std::vector<ItemPtr> items;
        // Renting is not bound by the limit: three instances go out even when max is 1.
        for (int i = 0; i < 3; ++i) items.push_back(pool.Rent("k"));
        for (int i = 0; i < c.accepted; ++i) pool.Return("k", items[i]);
        try {
            pool.Return("k", items[c.accepted]);
            ADD_FAILURE() << "max " << c.max << ": the return was taken";
        } catch (const lang::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "Reached Max PoolSize");
        }
        EXPECT_EQ(pool.Count(), c.accepted) << c.max;
        // The refused instance is still listed, and is still the renter's to give back later.
        EXPECT_EQ(pool.UsedKey(items[c.accepted]), "k") << c.max;
    }
}

TEST_F(ObjectPoolTest, ReturnAllOfAKeyEmptiesItsListButKeepsTheKey) {
    Pool pool;
    // The returned pointers can be dropped because the pool's own rent list keeps the instances
    // alive.
    for (int i = 0; i < 3; ++i) pool.Rent("se");
    const ItemPtr other = pool.Rent("bgm");
    EXPECT_EQ(Ids(*pool.RentList("se")), (std::vector<int>{1, 2, 3}));

    pool.ReturnAll("se");
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_TRUE(pool.RentList("se")->empty());
    EXPECT_EQ(pool.RentKeys(), (std::vector<std::string>{"se", "bgm"}));
    EXPECT_EQ(pool.UsedKey(other), "bgm");
    // An instance that was never rented has no key, and asking for one is not an error.
    EXPECT_EQ(pool.UsedKey(std::make_shared<Item>(Item{9})), "");

    pool.ReturnAll("unknown");
    pool.RentList("unknown")->push_back(other);  // a list the pool does not keep
    // Returning or listing an unknown key must not register it.
    EXPECT_EQ(pool.RentKeys().size(), 2u);

    pool.ReturnAll();
    // The three idle ones from before plus the one rented as bgm.
    EXPECT_EQ(pool.Count(), 4);
    const auto all = pool.RentListAll();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_TRUE(all[0].second->empty());
    EXPECT_TRUE(all[1].second->empty());
}

TEST_F(ObjectPoolTest, AReturnOfAnIdleOrForeignInstanceIsRefusedAndLogged) {
    struct Case {
        const char* what;
        // The lambdas in the table capture nothing, which is what lets them convert to this plain
        // function pointer.
        void (*misuse)(Pool& pool, const ItemPtr& rented);
        const char* log;
    };
    const std::vector<Case> cases = {
        {"returned twice",
         [](Pool& pool, const ItemPtr& rented) {
             // The overload without a key leaves it to the pool to find the key of the rented
             // instance.
             pool.Return(rented);
             pool.Return(rented);
         },
         "already idle"},
        {"returned twice under its key",
         [](Pool& pool, const ItemPtr& rented) {
             pool.Return("k", rented);
             pool.Return("k", rented);
         },
         "already idle"},
        {"never rented",
         [](Pool& pool, const ItemPtr&) { pool.Return("k", std::make_shared<Item>(Item{99})); },
         "not rented from this pool"},
        {"rented before a clear",
         [](Pool& pool, const ItemPtr& rented) {
             // Clearing also forgets what is on loan, so the later return counts as foreign.
             pool.Clear(false);
             pool.Return("k", rented);
         },
         "not rented from this pool"},
    };
    for (const auto& c : cases) {
        // Without this, a message logged by an earlier case could satisfy the check of a later
        // one.
        ClearLog();
        Pool pool;
        const ItemPtr rented = pool.Rent("k");
        const ItemPtr kept = pool.Rent("k");
        c.misuse(pool, rented);
        EXPECT_TRUE(LogContains(c.log)) << c.what;
        // In the double returns the first one is valid and leaves one idle instance; the other two
        // cases leave none.
        EXPECT_LE(pool.Count(), 1) << c.what;
        // No instance is handed out twice.
        const ItemPtr first = pool.Rent("k");
        // Had a double return queued the instance twice, this rent would give the same one as the
        // rent before.
        const ItemPtr second = pool.Rent("k");
        EXPECT_NE(first, second) << c.what;
        EXPECT_NE(first, kept) << c.what;
        EXPECT_NE(second, kept) << c.what;
    }
}

TEST_F(ObjectPoolTest, NullKeysNullInstancesAndADisposedPoolFail) {
    // A pointer as key type makes it possible to pass a null key at all.
    ItemPool<std::shared_ptr<const std::string>> pool;
    const auto key = std::make_shared<const std::string>("k");
    try {
        pool.Rent(nullptr);
        ADD_FAILURE();
    } catch (const lang::NullReferenceException& e) {
        EXPECT_STREQ(e.what(), "Rentに指定したキーがnullです");
    }
    const ItemPtr item = pool.Rent(key);
    EXPECT_THROW(pool.Return(nullptr, item), lang::NullReferenceException);
    EXPECT_THROW(pool.ReturnAll(nullptr), lang::NullReferenceException);
    // A null instance raises a different exception from a null key.
    EXPECT_THROW(pool.Return(key, nullptr), lang::ArgumentNullException);
    EXPECT_EQ(pool.UsedKey(std::make_shared<Item>(Item{5})), nullptr);

    pool.Dispose();
    try {
        pool.Rent(key);
        ADD_FAILURE();
    } catch (const lang::ObjectDisposedException& e) {
        EXPECT_STREQ(e.what(), "ObjectPool was already disposed.");
    }
    // The item was rented before the disposal and is still alive in this test, but a disposed pool
    // takes nothing back.
    EXPECT_THROW(pool.Return(key, item), lang::ObjectDisposedException);
}

TEST_F(ObjectPoolTest, DisposeClearsTheIdleInstancesOnce) {
    Pool pool;
    const ItemPtr a = pool.Rent("k");
    const ItemPtr b = pool.Rent("k");
    pool.Return("k", a);
    pool.Return("k", b);
    // The rent and return hooks logged so far are dropped, so that the comparison sees just what
    // Dispose does.
    pool.events.clear();
    pool.Dispose();
    pool.Dispose();
    // Each idle instance is cleared once, oldest first, and no rent hook runs before it. The
    // second Dispose adds nothing.
    EXPECT_EQ(pool.events, (std::vector<std::string>{"clear 1", "clear 2"}));
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_TRUE(pool.RentKeys().empty());
}

TEST_F(ObjectPoolTest, ShrinkKeepsTheLargerOfTheMinimumAndTheClampedShare) {
    struct Case {
        float ratio;
        std::int32_t minSize;
        int idle;
        int kept;
    };
    // The ratio is clamped to 0..1 and the share is rounded down, then the larger of share and
    // minimum is kept. 30 idle at 0.5 give 15, above the minimum of 10; 12 give 6, so 10 stay; 5
    // give 2.5, so 2 stay. With 8 idle and a minimum of 10, nothing is removed and nothing is
    // made. A ratio of 1.5 counts as 1, while -1 and NaN count as 0.
    const std::vector<Case> cases = {
        {0.5f, 10, 30, 15}, {0.5f, 10, 12, 10},       {0.5f, 10, 8, 8}, {1.5f, 0, 6, 6},
        {-1.0f, 3, 6, 3},   {std::nanf(""), 2, 6, 2}, {0.5f, 0, 5, 2},
    };
    for (const auto& c : cases) {
        Pool pool;
        std::vector<ItemPtr> items;
        for (int i = 0; i < c.idle; ++i) items.push_back(pool.Rent("k"));
        // Returning by key queues the instances in the order they were rented, which makes number
        // 1 the oldest.
        pool.ReturnAll("k");
        pool.events.clear();
        pool.Shrink(c.ratio, c.minSize, false);
        EXPECT_EQ(pool.Count(), c.kept) << c.ratio << " " << c.minSize << " " << c.idle;
        if (c.kept < c.idle) {
            EXPECT_EQ(pool.events.front(), "clear 1");  // oldest first
        }
    }

    Pool pool;
    pool.Shrink(0, 0, false);  // no queue yet: nothing happens
    const ItemPtr a = pool.Rent("k");
    pool.Return("k", a);
    pool.events.clear();
    // The last argument asks for the rent hook to run on each removed instance before its clear
    // hook.
    pool.Shrink(0, 0, true);
    EXPECT_EQ(pool.events, (std::vector<std::string>{"rent 1", "clear 1"}));
}

TEST_F(ObjectPoolTest, PreloadMakesAFewAFrameAndCompletesAFrameAfterTheLastBatch) {
    Pool pool;
    std::vector<int> madeByFrame;
    bool done = false;
    auto subscription = pool.PreloadAsync(5, 2).Subscribe([&](rx::Unit) { done = true; });
    // The first batch is made inside Subscribe, before any frame has run.
    madeByFrame.push_back(pool.created);
    for (int frame = 0; frame < 3 && !done; ++frame) {
        RunFrames(1);
        madeByFrame.push_back(pool.created);
    }
    // Two are made at once, two in the first frame, and the one still needed in the second. The
    // third frame finds the pool full and completes.
    EXPECT_EQ(madeByFrame, (std::vector<int>{2, 4, 5, 5}));
    EXPECT_TRUE(done);
    EXPECT_EQ(pool.Count(), 5);

    // Already full: done at its first step, inside Subscribe.
    bool again = false;
    pool.PreloadAsync(5, 2).Subscribe([&](rx::Unit) { again = true; }).Detach();
    // No frame is run between Subscribe and this check, so the completion must have come
    // synchronously.
    EXPECT_TRUE(again);
    EXPECT_EQ(pool.created, 5);
}

TEST_F(ObjectPoolTest, PreloadGoesOnWhileInstancesAreRentedAndTakesAtLeastOneAFrame) {
    Pool pool;
    bool done = false;
    // A batch size of 0 is raised to 1, as otherwise the preload would never make progress.
    auto subscription = pool.PreloadAsync(3, 0).Subscribe([&](rx::Unit) { done = true; });
    EXPECT_EQ(pool.created, 1);
    const ItemPtr rented = pool.Rent("k");  // the idle count drops back to 0
    RunFrames(3);
    // The goal is three idle instances, not three made. The rented one no longer counts, so three
    // frames add three more, and the next frame sees the goal met.
    EXPECT_EQ(pool.created, 4);
    EXPECT_FALSE(done);
    RunFrames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(pool.Count(), 3);
}

TEST_F(ObjectPoolTest, AFailedCreationEndsThePreloadWithItsError) {
    Pool pool;
    // The first batch makes 1 and 2. The next makes 3 and then fails on 4, in the middle of the
    // batch.
    pool.failOnCreation = 4;
    std::string error;
    auto subscription = pool.PreloadAsync(6, 2).Subscribe([](rx::Unit) { ADD_FAILURE(); },
                                                          [&](std::exception_ptr e) {
                                                              try {
                                                                  std::rethrow_exception(e);
                                                              } catch (const std::exception& x) {
                                                                  error = x.what();
                                                              }
                                                          });
    RunFrames(3);
    EXPECT_EQ(error, "no more");
    // Number 3 was queued before the failure and stays in the pool; the error undoes nothing.
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_EQ(pool.created, 3);
}

TEST_F(ObjectPoolTest, DisposingThePreloadSubscriptionStopsIt) {
    Pool pool;
    auto subscription = pool.PreloadAsync(10, 2).Subscribe([](rx::Unit) {});
    RunFrames(1);
    subscription.Dispose();
    RunFrames(3);
    // Two from Subscribe and two from the one frame before the disposal; the three later frames
    // add none.
    EXPECT_EQ(pool.created, 4);
}

TEST_F(ObjectPoolTest, TheShrinkTimerShrinksEveryIntervalUntilThePoolIsDisposed) {
    Pool pool;
    std::vector<ItemPtr> items;
    for (int i = 0; i < 8; ++i) items.push_back(pool.Rent("k"));
    pool.ReturnAll("k");
    // Each tick keeps half of the idle instances but at least one, so 8 become 4 and then 2.
    auto timer = pool.StartShrinkTimer(lang::TimeSpan::FromSeconds(1), 0.5f, 1, false);

    // At 1/60 s a frame, 59 frames stop just short of the first tick.
    RunFrames(59);
    EXPECT_EQ(pool.Count(), 8);
    RunFrames(1);  // 1 s
    EXPECT_EQ(pool.Count(), 4);
    RunFor(1);
    EXPECT_EQ(pool.Count(), 2);

    pool.Dispose();
    RunFor(1);
    EXPECT_TRUE(timer.IsDisposed());  // ended at its tick, without shrinking
}

TEST_F(ObjectPoolTest, DisposingTheShrinkTimerStopsIt) {
    Pool pool;
    for (int i = 0; i < 8; ++i) pool.Rent("k");
    pool.ReturnAll("k");
    // A ratio and minimum of 0 would empty the pool at the first tick, so a count of 8 after two
    // seconds shows that no tick ran.
    auto timer = pool.StartShrinkTimer(lang::TimeSpan::FromSeconds(0.5), 0, 0, false);
    timer.Dispose();
    RunFor(2);
    EXPECT_EQ(pool.Count(), 8);
}

TEST_F(ObjectPoolTest, ATimerOrPreloadOutlivingItsPoolDoesNotTouchIt) {
    rx::Disposable timer;
    // Declared ahead of preload so that it is destroyed after it, since the error callback writes
    // to this string by reference.
    std::string error;
    rx::Disposable preload;
    {
        Pool pool;
        timer = pool.StartShrinkTimer(lang::TimeSpan::FromSeconds(0.5), 0, 0, false);
        preload = pool.PreloadAsync(10, 1).Subscribe([](rx::Unit) {},
                                                     [&](std::exception_ptr e) {
                                                         try {
                                                             std::rethrow_exception(e);
                                                         } catch (const std::exception& x) {
                                                             error = x.what();
                                                         }
                                                     });
    }
    // The pool is gone by now, while its timer and preload are still subscribed. Each must notice
    // this at its next step without using the pool: the timer ends quietly, the preload through
    // its error callback.
    RunFor(1);
    EXPECT_TRUE(timer.IsDisposed());
    EXPECT_EQ(error, "ObjectPool was already disposed.");
}

}  // namespace
}  // namespace Dravo::Pool
