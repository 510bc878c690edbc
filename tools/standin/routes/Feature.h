#pragma once

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tools/standin/Answer.h"
#include "tools/standin/FormShape.h"
#include "tools/standin/Routes.h"
#include "tools/standin/World.h"

// What the feature groups' world rules share: the player a form names, its numbers, the rows of
// a collection, and the answer that carries the collections a response reads.
namespace qx::standin::feature {

using RouteTable = std::map<std::string, Route>;

// The envelope code of a call the world refuses (an unknown id, not enough dia).
inline constexpr const char* RefusedCode = "409";
using FormShapeTable = std::map<std::string, FormShape>;

// The value of a form field; none when the form does not carry it.
std::optional<std::string> Field(const Request& request, std::string_view name);
// A form field as a whole number; none when it is missing or not plain decimal digits.
std::optional<std::int64_t> Number(const Request& request, std::string_view name);

// The player named by "user_id" (the token check has found it before any rule runs).
Account* Player(World& world, const Request& request);

// The collection under `key` of the player's data, made an empty array when missing or null.
boost::json::array& Rows(Account& account, std::string_view key);
// The first row of `rows` whose `idKey` is `id`; none when no row has it.
boost::json::object* RowWith(boost::json::array& rows, std::string_view idKey, std::int64_t id);
// The first row of a master table whose "ID" is `id`.
const boost::json::object* MasterRow(const World& world, std::string_view table, std::int64_t id);

// The player's staff member named by the form's "staff_id"; none when not hired.
boost::json::object* HeldStaff(Account& account, const Request& request);

// A whole number of a row; 0 when the key is missing or holds no integer.
std::int64_t IntOf(const boost::json::object& row, std::string_view key);

// Takes `value` of an item from the player's "UserItems"; false, and nothing taken, when they
// hold less.
bool TakeItem(Account& account, std::int64_t itemId, std::int64_t value);
// Adds `value` of an item to "UserItems".
void GiveItem(Account& account, std::int64_t itemId, std::int64_t value);
// Takes dia, the free dia first; false, and nothing taken, when the player has less.
bool TakeDia(Account& account, std::int64_t dia);
// Takes money from the profile; false, and nothing taken, when the player has less.
bool TakeMoney(Account& account, std::int64_t money);

// Success with the player's collections under `keys`, copied in that order. The route adds its
// own keys after them.
boost::json::object Success(Account& account, std::initializer_list<std::string_view> keys);

// The answer: the body, and whether the profile with a new token goes into "User".
Answer Reply(const boost::json::object& body, bool carriesUser);
// The Error envelope with the server's message; nothing was acted on.
Answer Refusal(const std::string& message);

}  // namespace qx::standin::feature

namespace qx::standin {

// The paths of each call group: its world rules and its form shapes.
void AddClubRoutes(feature::RouteTable& routes);
void AddClubFormShapes(feature::FormShapeTable& shapes);
void AddCostumeRoutes(feature::RouteTable& routes);  // avatars, dresses, episodes
void AddCostumeFormShapes(feature::FormShapeTable& shapes);
void AddStaffWorkRoutes(feature::RouteTable& routes);  // staffs, works
void AddStaffWorkFormShapes(feature::FormShapeTable& shapes);
void AddMiniGameRoutes(feature::RouteTable& routes);  // puzzle games, tapping games
void AddMiniGameFormShapes(feature::FormShapeTable& shapes);

}  // namespace qx::standin
