/*
 * Pins down a dictionary that keeps a list of values under each key: how lists come about, fill
 * and empty, in which order keys are seen, and which changes are published. A lookup hands out the
 * list through a pointer, so a stored list can be changed from outside without the dictionary
 * taking part. Removing values leaves the emptied key behind; it goes with Remove on the key alone
 * or with Clear.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "framework/core/datatypes/MultiDictionary.h"
#include "platform/lang/Exceptions.h"

namespace Dravo::Utilities {
namespace {

using Strings = std::vector<std::string>;

TEST(MultiDictionary, LookupOfAMissingKeyGivesAListThatIsNotStored) {
    MultiDictionary<std::string, int> dictionary;
    // The 1 lands in a loose list that is dropped at once, so reading a key can't create it. After
    // Add has made the key, the same expression changes the stored list, which ends as 2, 3.
    dictionary["k"]->push_back(1);
    EXPECT_FALSE(dictionary.ContainsKey("k"));
    EXPECT_EQ(dictionary.Count(), 0);

    dictionary.Add("k", 2);
    dictionary["k"]->push_back(3);  // the stored list itself
    EXPECT_EQ(*dictionary["k"], (std::vector<int>{2, 3}));
}

TEST(MultiDictionary, ValuesStayInTheirListUntilRemovedOneAtATime) {
    MultiDictionary<std::string, std::string> dictionary;
    dictionary.Add("k", "a");
    dictionary.Add("k", "a");
    // Adding a collection appends to the list the key already has: j goes from b, c to b, c, d,
    // whichever container the values come in.
    dictionary.Add("j", Strings{"b", "c"});
    dictionary.Add("j", std::list<std::string>{"d"});
    EXPECT_EQ(*dictionary["k"], (Strings{"a", "a"}));
    EXPECT_EQ(*dictionary["j"], (Strings{"b", "c", "d"}));

    // One call takes out one of two equal values. The list goes from a, a to a and then to empty,
    // and the third call finds nothing and returns false.
    EXPECT_TRUE(dictionary.Remove("k", "a"));
    EXPECT_EQ(*dictionary["k"], (Strings{"a"}));
    EXPECT_TRUE(dictionary.Remove("k", "a"));
    EXPECT_FALSE(dictionary.Remove("k", "a"));
    EXPECT_TRUE(dictionary.ContainsKey("k"));  // an emptied key stays
    EXPECT_EQ(dictionary.Count(), 2);
    EXPECT_TRUE(dictionary["k"]->empty());

    EXPECT_TRUE(dictionary.Contains("j", "c"));
    EXPECT_FALSE(dictionary.Contains("j", "a"));
    EXPECT_EQ(dictionary.Keys(), (Strings{"k", "j"}));
    // The key k is still held but its list is empty, so it adds nothing to the flattened values.
    EXPECT_EQ(dictionary.ValueSelectMany(), (Strings{"b", "c", "d"}));

    EXPECT_TRUE(dictionary.Remove("k"));
    EXPECT_FALSE(dictionary.Remove("k"));
    dictionary.Clear();
    EXPECT_EQ(dictionary.Count(), 0);
    EXPECT_TRUE(dictionary.ValueSelectMany().empty());
}

TEST(MultiDictionary, RemovingOrTestingAValueUnderAMissingKeyRaisesKeyNotFound) {
    MultiDictionary<std::string, int> dictionary;
    // A missing key raises, unlike a missing value under a present key, which only gives false.
    EXPECT_THROW(dictionary.Remove("k", 1), lang::KeyNotFoundException);
    EXPECT_THROW(static_cast<void>(dictionary.Contains("k", 1)), lang::KeyNotFoundException);
}

TEST(MultiDictionary, FirstUsedKeyFollowsKeyOrderAndFirstValueRemoveTakesOneValue) {
    MultiDictionary<std::string, int> dictionary;
    dictionary.Add("second", 5);
    dictionary.Add("first", 5);
    dictionary.Add("empty", 7);
    // Set puts a ready list under the empty text, which is a real key here and also what
    // FirstUsedKey returns when it finds nothing.
    dictionary.Set("", std::make_shared<std::vector<int>>(std::vector<int>{9}));

    // Both keys hold 5. Alphabetical order would give "first", so the answer shows that insertion
    // order decides.
    EXPECT_EQ(dictionary.FirstUsedKey(5), "second");  // added first
    EXPECT_EQ(dictionary.FirstUsedKey(42), "");

    // Only the first key found loses its 5; the other keeps its own.
    EXPECT_TRUE(dictionary.FirstValueRemove(5));
    EXPECT_TRUE(dictionary["second"]->empty());
    EXPECT_EQ(*dictionary["first"], std::vector<int>{5});

    // The empty text stands for no key: a value held under it stays.
    EXPECT_FALSE(dictionary.FirstValueRemove(9));
    EXPECT_EQ(*dictionary[""], std::vector<int>{9});
    EXPECT_FALSE(dictionary.FirstValueRemove(42));
}

TEST(MultiDictionary, FirstValueRemoveOfAValueHeldNowhereIsFalseForAnyKeyType) {
    // Looking the default key up instead would fail for a missing 0 and remove from a present one.
    MultiDictionary<int, int> dictionary;
    EXPECT_FALSE(dictionary.FirstValueRemove(3));
    dictionary.Add(0, 1);
    EXPECT_FALSE(dictionary.FirstValueRemove(3));
    EXPECT_EQ(*dictionary[0], std::vector<int>{1});
    // 0 is the answer for a value held nowhere, yet it is also a present key here. The returned
    // key alone can't tell the two apart, so FirstValueRemove(3) above must not act on it.
    EXPECT_EQ(dictionary.FirstUsedKey(3), 0);
    EXPECT_TRUE(dictionary.FirstValueRemove(1));
}

TEST(MultiDictionary, OnlyKeyChangesArePublished) {
    MultiDictionary<std::string, int> dictionary;
    const auto& observed = dictionary.ReadOnlyReactiveDictionary();
    Strings events;
    std::vector<std::size_t> sizesWhenAdded;
    auto add = observed.ObserveAdd().Subscribe([&](const auto& e) {
        events.push_back("add " + e.Key);
        sizesWhenAdded.push_back(e.Value->size());
    });
    auto replace =
        observed.ObserveReplace().Subscribe([&](const auto& e) { events.push_back("replace " + e.Key); });
    auto remove =
        observed.ObserveRemove().Subscribe([&](const auto& e) { events.push_back("remove " + e.Key); });
    auto reset = observed.ObserveReset().Subscribe([&](rx::Unit) { events.push_back("reset"); });

    // The first Add makes the key and is published. The second Add, the push through the lookup
    // and the removal of one value change only the list, so they stay silent. Set is a replace for
    // the present k and an add for the new j. Clear gives a single reset, with no remove for the j
    // still held.
    dictionary.Add("k", 1);
    dictionary.Add("k", 2);
    dictionary["k"]->push_back(3);
    dictionary.Remove("k", 1);
    dictionary.Set("k", std::make_shared<std::vector<int>>());
    dictionary.Set("j", std::make_shared<std::vector<int>>());
    dictionary.Remove("k");
    dictionary.Clear();

    EXPECT_EQ(events, (Strings{"add k", "replace k", "add j", "remove k", "reset"}));
    EXPECT_EQ(sizesWhenAdded, (std::vector<std::size_t>{0, 0}));  // published before the value goes in
}

TEST(MultiDictionary, EnumerationAndTheReadOnlyFaceShowKeysInOrderWithTheirLists) {
    MultiDictionary<std::string, int> dictionary;
    dictionary.Add("b", {1, 2});
    dictionary.Add("a", 3);
    IReadOnlyMultiDictionary<std::string, int>& face = dictionary;
    Strings seen;
    for (const auto& [key, list] : face) seen.push_back(key + "=" + std::to_string(list->size()));
    EXPECT_EQ(seen, (Strings{"b=2", "a=1"}));
    ASSERT_EQ(face.Values().size(), 2U);
    // The read-only face must give the very list that a lookup gives, not a copy of it.
    EXPECT_EQ(face.Values()[0], face["b"]);
}

}  // namespace
}  // namespace Dravo::Utilities
