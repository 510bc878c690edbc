#pragma once

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "tools/standin/Answer.h"
#include "tools/standin/World.h"

// What the routes of the account, player-data, ad, item, gacha, exchange, message and mission
// calls share: form values, the player's collections, the clock and the answers.
namespace qx::standin::rules {

// The text of a form field; none when the form has no such field.
std::optional<std::string> Field(const Request& request, std::string_view name);
// A form field as a whole number; none when it is absent or not plain decimal digits.
std::optional<std::int64_t> FieldInt(const Request& request, std::string_view name);
// The player the form names by "user_id"; null for none.
Account* Caller(World& world, const Request& request);

// A JSON number as an integer; 0 for null, absent or anything else.
std::int64_t Int(const boost::json::value* value);
std::int64_t Int(const boost::json::object& row, std::string_view key);

// The rows of one of the player's collections, made empty when the account has none.
boost::json::array& Rows(Account& account, std::string_view key);
// The first row whose `key` equals `id`; null for none.
boost::json::object* FindRow(boost::json::array& rows, std::string_view key, std::int64_t id);
// The first row of a master table whose `key` equals `id`; null for none.
const boost::json::object* MasterRow(const World& world, std::string_view table, std::string_view key,
                                     std::int64_t id);
// The next free "ID" of a collection.
std::int64_t NextId(const boost::json::array& rows);

// What the player is given, into the collection that holds it.
void AddItem(Account& account, std::int64_t itemId, std::int64_t value);
void AddAvatar(Account& account, std::int64_t avatarId);
void AddStaff(Account& account, std::int64_t staffId);
void AddStillVoice(Account& account, std::int64_t settingId);
void AddBillingEpisode(Account& account, std::int64_t episodeId);
void AddExCoin(Account& account, std::int64_t gachaTypeId, std::int64_t value);
bool OwnsAvatar(Account& account, std::int64_t avatarId);
// Spends dia, free dia first; false (nothing spent) when the player holds too little. Each spend
// is written to the dia history with the Japan time.
bool SpendDia(World& world, Account& account, std::int64_t dia, std::int64_t targetId,
              const std::string& what);

// UTC seconds of the world's clock, Japan time as the server writes it.
std::int64_t UtcNow(const World& world);
std::string JapanTimeText(const World& world, std::int64_t offsetSeconds = 0);
// The game day in Japan, which turns at 05:00 Japan time as the client's own day does: its number,
// and its date ("yyyy-MM-dd", the Japan date of the day's 05:00).
std::int64_t JapanDay(const World& world);
std::string GameDateText(const World& world);

// The id of the `n`-th row (from 1) of a master table, so the fixed tables below can name a row by
// its place and fit any world; `n` itself when the table is shorter or missing.
std::int64_t NthId(const World& world, std::string_view table, std::int64_t n);
// The first master item of the item type of that name, or null.
const boost::json::object* ItemOfType(const World& world, std::string_view typeName);
// The money a staff member of that rarity pays to rise from `level`: "NextExp" of the master
// "StaffLevels" row; 0 when the master has none.
std::int64_t LevelUpMoney(const World& world, std::int64_t rare, std::int64_t level);

// A success answer: the envelope, then `members`; `carriesUser` lets the server add the profile
// with the next token.
Answer Success(boost::json::object members, bool carriesUser);
// The envelope and the named collections of the player, in that order, as a success answer.
Answer WithCollections(Account& account, std::initializer_list<std::string_view> keys, bool carriesUser);
// A refusal with status "Error" and the player's message.
Answer Refusal(const std::string& message);

// The gacha line-up, the home screen's banners and the exchange tables (fixed, not in the
// master document), with each gacha's prizes and ticket. Their item, costume, episode and
// still ids are places in the master tables (NthId): in the sample world the same as the ids.
const boost::json::array& Gachas();
const boost::json::array& Banners();
const boost::json::array& Exchanges();
const boost::json::array& ExchangeItems();
const boost::json::array& Prizes(std::int64_t gachaTypeId);
std::int64_t TicketItem(std::int64_t gachaTypeId);

}  // namespace qx::standin::rules
