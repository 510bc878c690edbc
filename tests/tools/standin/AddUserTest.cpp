/*
 * Checks the route that creates a player, calling its handler directly on an in-memory world
 * without a server. TutorialWorld supplies the small master, Post finds the handler and passes it
 * a form, and the tests read both the JSON answer and the world's accounts. A good form must yield
 * a filled starting profile; a bad one must leave the world without an account.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <map>
#include <string>

#include "tools/standin/routes/Users.h"

namespace qx::standin {
namespace {

// Two staff members, a time-saving item behind another kind's, and work 1 released for 500.
World TutorialWorld() {
    World world;
    world.master = boost::json::parse(
                       R"({"Characters":[{"ID":1},{"ID":2}],"Staffs":[{"ID":7},{"ID":8}],)"
                       R"("ItemTypes":[{"ID":1,"Name":"Other"},{"ID":3,"Name":"WorkTimeSaving"}],)"
                       R"("Items":[{"ID":20,"ItemTypeID":1},{"ID":31,"ItemTypeID":3}],)"
                       R"("Works":[{"ID":1,"ReleaseMoney":500}]})")
                       .as_object();
    return world;
}

Answer Post(World& world, FormFields form) {
    // The table holds just what AddUsers registers, and at() throws if the path is not among them.
    std::map<std::string, Route> routes;
    routes::AddUsers(routes);
    return routes.at("api/users/add")(world, Request{"api/users/add", std::move(form)});
}

TEST(AddUserTest, ANewPlayerGetsTheFirstStaffATimeSavingItemWorkOnesMoneyAndFlagOne) {
    World world = TutorialWorld();
    const Answer answer =
        Post(world, {{"name", " Mika "}, {"character_id", "2"}, {"version", "1"}, {"os", "test"}, {"lang", "ja"}});
    // The references taken below point into this object, so it has to stay alive until the end of
    // the test.
    const boost::json::object body = boost::json::parse(answer.body).as_object();
    // Stops here on an error answer, printing its body, before the lookups below could throw on
    // absent keys.
    ASSERT_EQ(body.at("Result").at("Status").as_string(), "Success") << answer.body;
    const auto& user = body.at("User").as_object();
    // The name is kept as sent, blanks included.
    EXPECT_EQ(user.at("Name").as_string(), " Mika ");
    EXPECT_EQ(user.at("CharacterID").to_number<std::int64_t>(), 2);
    EXPECT_EQ(user.at("TutorialFlg").to_number<std::int64_t>(), 1);
    // The starting money is the ReleaseMoney of work 1.
    EXPECT_EQ(user.at("Money").to_number<std::int64_t>(), 500);
    EXPECT_FALSE(user.at("Uid").as_string().empty());
    const auto& staffs = body.at("UserStaffs").as_array();
    ASSERT_EQ(staffs.size(), 1u);
    // Staff 7 is the first of the master's two staff rows.
    EXPECT_EQ(staffs[0].at("StaffID").to_number<std::int64_t>(), 7);
    const auto& items = body.at("UserItems").as_array();
    ASSERT_EQ(items.size(), 1u);
    // Item 20 comes first but has type 1, "Other"; item 31 has the type named "WorkTimeSaving", so
    // the choice goes by type and not by position.
    EXPECT_EQ(items[0].at("ItemID").to_number<std::int64_t>(), 31);
    EXPECT_EQ(items[0].at("Value").to_number<std::int64_t>(), 1);
    EXPECT_EQ(world.accounts.size(), 1u);
}

TEST(AddUserTest, WithoutANameOrAKnownCharacterNoAccountIsMade) {
    struct Case {
        const char* name;
        FormFields form;
    };
    // The forms are otherwise complete, so each case fails for its one named reason. Character 9
    // is unknown because the master holds only 1 and 2.
    const Case cases[] = {
        {"empty name", {{"name", ""}, {"character_id", "1"}, {"version", "1"}, {"os", "t"}, {"lang", "ja"}}},
        {"unknown character", {{"name", "Mika"}, {"character_id", "9"}, {"version", "1"}, {"os", "t"}, {"lang", "ja"}}},
        {"no character", {{"name", "Mika"}, {"version", "1"}, {"os", "t"}, {"lang", "ja"}}},
    };
    for (const Case& c : cases) {
        // A fresh world for each case keeps an account made by one from showing up in the next.
        World world = TutorialWorld();
        const Answer answer = Post(world, c.form);
        EXPECT_EQ(boost::json::parse(answer.body).at("Result").at("Status").as_string(), "Error") << c.name;
        EXPECT_TRUE(world.accounts.empty()) << c.name;
    }
}

}  // namespace
}  // namespace qx::standin
