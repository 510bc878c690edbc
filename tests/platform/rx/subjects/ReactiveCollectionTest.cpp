/*
 * Checks what a reactive collection and a reactive dictionary tell their subscribers. Handlers on
 * the change streams all write to one log, so its text shows the order between streams as well as
 * the content. Table rows apply a change to a fresh container of two entries and compare the log,
 * and for the collection also the items left. Other tests cover refused changes, the end of the
 * streams at destruction, and the dictionary's lookups and iteration order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/rx/subjects/ReactiveCollection.h"
#include "platform/rx/subjects/ReactiveDictionary.h"
#include "tests/platform/rx/RxTesting.h"

namespace rx {
namespace {

// One log of every stream of a collection, in delivery order.
template <class C>
void Watch(const C& collection, std::string& log, CompositeDisposable& bag) {
    // Each handler copies add, which refers to the caller's log. The log must therefore outlive
    // the subscriptions, including the completions sent when the collection is destroyed.
    auto add = [&log](const std::string& s) { log += (log.empty() ? "" : " ") + s; };
    collection.ObserveAdd()
        .Subscribe(
            [add](const auto& e) {
                std::ostringstream o;
                // Index first, then value: appending 3 to {1, 2} gives add2=3.
                o << "add" << e.Index << "=" << e.Value;
                add(o.str());
            },
            [add] { add("add|"); })
        .AddTo(bag);
    collection.ObserveRemove()
        .Subscribe(
            [add](const auto& e) {
                std::ostringstream o;
                o << "remove" << e.Index << "=" << e.Value;
                add(o.str());
            },
            [add] { add("remove|"); })
        .AddTo(bag);
    collection.ObserveReplace()
        .Subscribe(
            [add](const auto& e) {
                std::ostringstream o;
                // Old value before new, so replace0=1>1 is a set of an equal value.
                o << "replace" << e.Index << "=" << e.OldValue << ">" << e.NewValue;
                add(o.str());
            },
            [add] { add("replace|"); })
        .AddTo(bag);
    collection.ObserveReset().Subscribe([add](Unit) { add("reset"); }, [add] { add("reset|"); }).AddTo(bag);
    collection.ObserveCountChanged()
        .Subscribe([add](int n) { add("count" + std::to_string(n)); }, [add] { add("count|"); })
        .AddTo(bag);
}

TEST(ReactiveCollectionTest, EachChangeSendsItsEventThenTheCount) {
    struct Case {
        const char* name;
        std::function<void(ReactiveCollection<int>&)> change;
        const char* expected;
        std::vector<int> items;
    };
    // The rows start from {1, 2}. A count follows only when the number of items changed: replace
    // sends none, and a second Clear sends reset again but no count. Setting an equal value still
    // sends a replace event, and removing the missing 7 sends nothing.
    const Case cases[] = {
        {"add", [](auto& c) { c.Add(3); }, "add2=3 count3", {1, 2, 3}},
        {"insert", [](auto& c) { c.Insert(0, 9); }, "add0=9 count3", {9, 1, 2}},
        {"remove at", [](auto& c) { c.RemoveAt(1); }, "remove1=2 count1", {1}},
        {"remove value",
         [](auto& c) {
             EXPECT_TRUE(c.Remove(1));
             EXPECT_FALSE(c.Remove(7));
         },
         "remove0=1 count1",
         {2}},
        {"replace", [](auto& c) { c.SetItem(0, 1); }, "replace0=1>1", {1, 2}},
        {"clear",
         [](auto& c) {
             c.Clear();
             c.Clear();
         },
         "reset count0 reset",
         {}},
    };
    for (const auto& c : cases) {
        ReactiveCollection<int> collection(std::vector<int>{1, 2});
        std::string log;
        // Declared after the collection and the log, so it is destroyed first and ends the
        // subscriptions while both still exist.
        CompositeDisposable bag;
        // Subscribed after construction; the log starts empty, since the add stream does not
        // report items already present.
        Watch(collection, log, bag);
        c.change(collection);
        EXPECT_EQ(log, c.expected) << c.name;
        EXPECT_EQ(std::vector<int>(collection.begin(), collection.end()), c.items) << c.name;
    }
}

TEST(ReactiveCollectionTest, OutOfRangeIndexesThrowAndChangeNothing) {
    ReactiveCollection<int> collection(std::vector<int>{1});
    std::string log;
    CompositeDisposable bag;
    Watch(collection, log, bag);
    // With one item, index 2 is the first that Insert refuses, as inserting at 1 would append.
    // RemoveAt, SetItem and operator[] need an existing item, so 1 is already out of range for
    // them.
    EXPECT_THROW(collection.Insert(2, 0), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(collection.RemoveAt(1), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(collection.SetItem(-1, 0), lang::ArgumentOutOfRangeException);
    EXPECT_THROW((void)collection[1], lang::ArgumentOutOfRangeException);
    // The check comes before any event is sent, so a refused change is invisible to subscribers.
    EXPECT_EQ(log, "");
    EXPECT_EQ(collection.Count(), 1);
}

TEST(ReactiveCollectionTest, CountStreamMayStartWithTheCurrentCountAndDisposingCompletesAll) {
    std::string log;
    CompositeDisposable bag;
    // An optional, so that a stream obtained inside the block can be kept and subscribed to after
    // the collection is gone.
    std::optional<Observable<int>> kept;
    {
        ReactiveCollection<int> collection(std::vector<int>{4, 5});
        Watch(collection, log, bag);
        // Passing true sends the current count on subscribing, which is why counts begins with 2
        // before Add brings 3.
        kept = collection.ObserveCountChanged(true);
        std::vector<int> counts;
        kept->Subscribe([&](int n) { counts.push_back(n); }).AddTo(bag);
        collection.Add(6);
        EXPECT_EQ(counts, (std::vector<int>{2, 3}));
        // Drops the events of Add, leaving only the completions that the collection's destructor
        // sends at the end of this block.
        log.clear();
    }
    EXPECT_EQ(log, "add| remove| replace| reset| count|");
    // The stream outlives the collection safely.
    EXPECT_EQ(testing::Record(*kept), "|");
}

TEST(ReactiveDictionaryTest, EachChangeSendsItsEventThenTheCount) {
    struct Case {
        const char* name;
        std::function<void(ReactiveDictionary<std::string, int>&)> change;
        const char* expected;
    };
    // Set reports an add for a missing key and a replace for a present one, even when the value is
    // equal. As in the collection, replacing and clearing an empty dictionary send no count, and
    // removing a missing key sends nothing.
    const Case cases[] = {
        {"add", [](auto& d) { d.Add("c", 3); }, "addc=3 count3"},
        {"set new", [](auto& d) { d.Set("c", 3); }, "addc=3 count3"},
        {"set present", [](auto& d) { d.Set("a", 1); }, "replacea=1>1"},
        {"remove",
         [](auto& d) {
             EXPECT_TRUE(d.Remove("a"));
             EXPECT_FALSE(d.Remove("z"));
         },
         "removea=1 count1"},
        {"clear",
         [](auto& d) {
             d.Clear();
             d.Clear();
         },
         "reset count0 reset"},
    };
    for (const auto& c : cases) {
        ReactiveDictionary<std::string, int> dictionary;
        // Both entries are added before the subscriptions, so they do not show up in the log.
        dictionary.Add("a", 1);
        dictionary.Add("b", 2);
        std::string log;
        auto add = [&log](const std::string& s) { log += (log.empty() ? "" : " ") + s; };
        CompositeDisposable bag;
        dictionary.ObserveAdd()
            .Subscribe([add](const auto& e) { add("add" + e.Key + "=" + std::to_string(e.Value)); })
            .AddTo(bag);
        dictionary.ObserveRemove()
            .Subscribe([add](const auto& e) { add("remove" + e.Key + "=" + std::to_string(e.Value)); })
            .AddTo(bag);
        dictionary.ObserveReplace()
            .Subscribe([add](const auto& e) {
                add("replace" + e.Key + "=" + std::to_string(e.OldValue) + ">" + std::to_string(e.NewValue));
            })
            .AddTo(bag);
        dictionary.ObserveReset().Subscribe([add](Unit) { add("reset"); }).AddTo(bag);
        dictionary.ObserveCountChanged()
            .Subscribe([add](int n) { add("count" + std::to_string(n)); })
            .AddTo(bag);
        c.change(dictionary);
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

TEST(ReactiveDictionaryTest, LookupsKeepInsertionOrderAndRejectDuplicateAdds) {
    ReactiveDictionary<std::string, int> dictionary;
    dictionary.Add("z", 1);
    dictionary.Add("a", 2);
    dictionary.Set("m", 3);
    // Overwriting keeps the key's place, so z stays first and the final order is z4a2m3, neither
    // sorted nor by last change.
    dictionary.Set("z", 4);
    // The refused Add leaves the entry alone; the order text below still shows a with 2.
    EXPECT_THROW(dictionary.Add("a", 0), lang::ArgumentException);
    EXPECT_THROW((void)dictionary.At("none"), lang::KeyNotFoundException);
    int value = 0;
    EXPECT_TRUE(dictionary.TryGetValue("m", value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(dictionary.TryGetValue("none", value));
    std::string order;
    for (const auto& [key, v] : dictionary) order += key + std::to_string(v);
    EXPECT_EQ(order, "z4a2m3");
    EXPECT_EQ(dictionary.Count(), 3);
}

}  // namespace
}  // namespace rx
