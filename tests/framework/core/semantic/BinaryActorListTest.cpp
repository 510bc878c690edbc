/*
 * Checks that the list's multi-dictionary compares its shared-pointer keys by identity: two
 * information objects with equal contents stay separate keys, while values added under the same
 * object gather in insertion order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/core/semantic/BinaryActorList.h"

namespace {

TEST(BinaryActorListTest, InformationObjectsAreKeysByIdentity) {
    Dravo::Semantic::BinaryActorList list;
    auto rin = std::make_shared<Dravo::Actor::CommonInformation>("Rin", "Staff");
    auto alike = std::make_shared<Dravo::Actor::CommonInformation>("Rin", "Staff");
    list.MultiDictionary.Add(rin, "first");
    list.MultiDictionary.Add(alike, "second");
    list.MultiDictionary.Add(rin, "third");

    EXPECT_EQ(list.MultiDictionary.Count(), 2);
    EXPECT_EQ(*list.MultiDictionary[rin], (std::vector<std::string>{"first", "third"}));
}

}  // namespace
