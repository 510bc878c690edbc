/*
 * Runs every chain in a table through the same steps: subscribe with a handler that owns a token,
 * send a value from each source, end the chain in one way, then look whether the token is gone.
 * The three endings are destroyed sources, a disposed subscription and completed sources. Two
 * further tests cover subscriptions driven by the scheduler alone and those on properties and
 * collections. A new operator needs only a row in the table to get all three endings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "platform/rx/Rx.h"
#include "tests/platform/rx/RxTesting.h"

// Subscriptions must never keep themselves alive: once no source can deliver any more (its
// owner destroyed it) or the subscriber let go, every object of the chain is freed. A handler
// capturing a token shows it: the token expires when the chain is gone. LeakSanitizer checks
// the rest at exit.
namespace rx {
namespace {

using testing::FrameDriver;

using Chain = std::function<Observable<int>(const Observable<int>& a, const Observable<int>& b)>;

struct ChainCase {
    const char* name;
    Chain make;
};

// Each row builds its chain from the same two int sources; operators with one input ignore the
// second. Rows whose result has another type map it back to int to fit the common signature.
const ChainCase kChains[] = {
    {"Select", [](auto a, auto) { return a.Select([](int x) { return x + 1; }); }},
    {"Where", [](auto a, auto) { return a.Where([](int x) { return x > 0; }); }},
    {"First", [](auto a, auto) { return a.First(); }},
    {"Take", [](auto a, auto) { return a.Take(5); }},
    {"TakeUntil", [](auto a, auto b) { return a.TakeUntil(b); }},
    {"Scan", [](auto a, auto) { return a.Scan([](int x, int y) { return x + y; }); }},
    {"Finally", [](auto a, auto) { return a.Finally([] {}); }},
    {"Catch", [](auto a, auto b) { return a.Catch([b](std::exception_ptr) { return b; }); }},
    {"Retry", [](auto a, auto) { return a.Retry(3); }},
    {"SelectMany", [](auto a, auto b) { return a.SelectMany([b](int) { return b; }); }},
    {"ContinueWith", [](auto a, auto b) { return a.ContinueWith(b); }},
    {"Concat", [](auto a, auto b) { return a.Concat(b); }},
    {"Merge", [](auto a, auto b) { return a.Merge(b); }},
    {"Amb", [](auto a, auto b) { return a.Amb(b); }},
    {"Zip", [](auto a, auto b) { return a.Zip(b, [](int x, int y) { return x + y; }); }},
    {"ZipLatest", [](auto a, auto b) { return a.ZipLatest(b, [](int x, int y) { return x + y; }); }},
    {"CombineLatest", [](auto a, auto b) { return a.CombineLatest(b, [](int x, int y) { return x + y; }); }},
    {"WhenAll",
     [](auto a, auto b) {
         // WhenAll yields a Unit and not a number, so the value is replaced by 0.
         return WhenAll<int>({a, b}).Select([](Unit) { return 0; });
     }},
    {"Switch", [](auto a, auto b) { return a.Select([b](int) { return b; }).Switch(); }},
    {"Share", [](auto a, auto) { return a.Share(); }},
    {"Buffer",
     [](auto a, auto) {
         return a.Buffer(2).Select([](const std::vector<int>& v) { return int(v.size()); });
     }},
    {"Throttle", [](auto a, auto) { return a.Throttle(0.5); }},
    {"Delay", [](auto a, auto) { return a.Delay(0.5); }},
    {"DelayFrame", [](auto a, auto) { return a.DelayFrame(3); }},
    {"Timer merged", [](auto a, auto) { return a.Merge(Timer(0.5).Select([](std::int64_t) { return 0; })); }},
    {"EveryUpdate until",
     [](auto a, auto) { return EveryUpdate().Select([](std::int64_t) { return 0; }).TakeUntil(a); }},
    {"ToReadOnlyReactiveProperty",
     [](auto a, auto) { return a.ToReadOnlyReactiveProperty().AsObservable(); }},
};

// Subscribes a chain over two subjects that have seen a value each, then lets `end` end it.
void Check(const ChainCase& c,
           const std::function<void(std::optional<Subject<int>>&, std::optional<Subject<int>>&, Disposable&,
                                    FrameDriver&)>& end,
           const char* how) {
    // A weak pointer watches without owning, and it lives outside the block so that it can still
    // be asked after the scheduler is gone.
    std::weak_ptr<int> watch;
    {
        // Declared first and so destroyed last: the subjects and the subscription go while the
        // driver still exists.
        FrameDriver driver;
        // The optionals let an ending destroy a subject in the middle of the test with reset().
        std::optional<Subject<int>> a(std::in_place), b(std::in_place);
        auto token = std::make_shared<int>(0);
        watch = token;
        auto subscription = c.make(a->AsObservable(), b->AsObservable()).Subscribe([token](int) {});
        // From here on only the handler owns the token, so the token expires exactly when the last
        // copy of the handler is freed. Without this line no chain could ever pass.
        token.reset();
        // A value from each source puts the operators in mid-work before the end comes: Buffer(2),
        // for example, then holds half a block, and SelectMany has an inner subscription.
        driver.RunFrame([&] {
            a->OnNext(1);
            b->OnNext(2);
        });
        end(a, b, subscription, driver);
        // Checked while the driver still lives, so a chain that only the scheduler's end would
        // free fails here. The subscription handle also still exists and must not keep the handler
        // alive.
        EXPECT_TRUE(watch.expired()) << c.name << ": " << how;
    }
    // If the check above failed, this one tells whether the chain was merely held by the scheduler
    // or leaks for good.
    EXPECT_TRUE(watch.expired()) << c.name << ": " << how << ", after the scheduler went";
}

TEST(LifetimeTest, ADetachedChainGoesWhenItsSourcesAreDestroyed) {
    for (const auto& c : kChains)
        Check(
            c,
            [](auto& a, auto& b, Disposable& s, FrameDriver& driver) {
                // The handle gives up its hold first, so that the destruction of the sources is
                // what ends the chain and not the handle.
                s.Detach();
                a.reset();
                b.reset();
                driver.RunFrames(60);  // pending timed work fires and lets go
            },
            "detached");
}

TEST(LifetimeTest, ADisposedChainGoesAtOnce) {
    // No frames run after the disposal, so timers that are still pending, as in Delay or Throttle,
    // must let go of the handler right away.
    for (const auto& c : kChains)
        Check(
            c, [](auto&, auto&, Disposable& s, FrameDriver&) { s.Dispose(); }, "disposed");
}

TEST(LifetimeTest, AChainGoesWhenItsSourcesEnd) {
    for (const auto& c : kChains)
        Check(
            c,
            [](auto& a, auto& b, Disposable&, FrameDriver& driver) {
                // The subjects are completed but not destroyed, so they have to drop their
                // subscribers on completion. Both must end, because operators such as Merge and
                // Concat go on while one source is open.
                a->OnCompleted();
                b->OnCompleted();
                // Completion may leave a delayed value still to be delivered; these frames give it
                // time to come out.
                driver.RunFrames(60);
            },
            "completed");
}

TEST(LifetimeTest, ADetachedChainOnTheFrameLoopGoesWithTheScheduler) {
    std::weak_ptr<int> watch;
    {
        FrameDriver driver;
        auto token = std::make_shared<int>(0);
        watch = token;
        // These sources have no owner in the test that could be destroyed, so once detached they
        // are held by the frame loop alone.
        EveryUpdate().Subscribe([token](std::int64_t) {}).Detach();
        Interval(0.1).Subscribe([token](std::int64_t) {}).Detach();
        token.reset();
        driver.RunFrames(10);
        // The opposite check: a detached subscription must go on living while the scheduler runs,
        // or the expiry below would prove nothing.
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
}

TEST(LifetimeTest, PropertiesAndCollectionsLetTheirSubscribersGoWhenDestroyed) {
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    {
        ReactiveProperty<int> property(1);
        ReactiveCollection<int> collection;
        ReactiveDictionary<int, int> dictionary;
        Subject<int> subject;
        // The merged chain hangs on two owners, the property and the subject, and has to be
        // released by both. Locals are destroyed in reverse order, so the subject goes first and
        // the property last.
        property.AsObservable().Merge(subject).Subscribe([token](int) {}).Detach();
        collection.ObserveCountChanged().Subscribe([token](int) {}).Detach();
        dictionary.ObserveCountChanged(true).Subscribe([token](int) {}).Detach();
        token.reset();
        // Shows that the detached handlers are still held by their sources, so the expiry after
        // the block comes from the destruction of those sources.
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace rx
