/*
 * Reads form fields, finds rows in a player's collections or the master, moves items, dia and
 * money, and builds answers. A rule typically reads a Number, finds the row, calls a Take function
 * and goes on only if it returned true, then passes the body from Success to Reply. The account is
 * changed in place through references and pointers into its JSON, so a later Success call already
 * shows the new values. Lookups report absence as nullopt or null, and unreadable row numbers
 * count as 0.
 */
#include "tools/standin/routes/Feature.h"

#include <algorithm>
#include <boost/json/serialize.hpp>

#include "tools/standin/Answers.h"

namespace qx::standin::feature {

std::optional<std::string> Field(const Request& request, std::string_view name) {
    // When a field occurs twice in the form, the first one wins.
    for (const auto& [field, value] : request.form) {
        if (field == name) return value;
    }
    return std::nullopt;
}

std::optional<std::int64_t> Number(const Request& request, std::string_view name) {
    const std::optional<std::string> text = Field(request, name);
    // Eighteen characters are the limit because any 18-digit number fits in 64 bits, so the sum
    // below can't overflow. A minus sign uses up one of them.
    if (!text || text->empty() || text->size() > 18) return std::nullopt;
    std::int64_t value = 0;
    std::size_t at = 0;
    const bool negative = (*text)[0] == '-';
    if (negative) at = 1;
    // A lone minus sign has no digits and would otherwise read as 0.
    if (at == text->size()) return std::nullopt;
    for (; at < text->size(); ++at) {
        const char c = (*text)[at];
        if (c < '0' || c > '9') return std::nullopt;
        // For "-42" the value goes 0, 4, 42 and the sign is applied at the end. A plus sign, a
        // space or a decimal point makes the whole field invalid.
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

Account* Player(World& world, const Request& request) {
    const std::optional<std::int64_t> id = Number(request, "user_id");
    return id ? world.Find(*id) : nullptr;
}

boost::json::array& Rows(Account& account, std::string_view key) {
    // Indexing with a key that isn't there inserts a null, which the next line turns into an
    // array. Any other value that is not an array is replaced too, so as_array can't fail.
    boost::json::value& rows = account.data[key];
    if (!rows.is_array()) rows = boost::json::array();
    return rows.as_array();
}

boost::json::object* RowWith(boost::json::array& rows, std::string_view idKey, std::int64_t id) {
    for (boost::json::value& row : rows) {
        // IntOf gives 0 for a missing key, so a search for id 0 also matches a row without that
        // key.
        if (row.is_object() && IntOf(row.as_object(), idKey) == id) return &row.as_object();
    }
    return nullptr;
}

const boost::json::object* MasterRow(const World& world, std::string_view table, std::int64_t id) {
    // The master is const, so a missing table is answered with null and not created as Rows would
    // do.
    const boost::json::value* rows = world.master.if_contains(table);
    if (rows == nullptr || !rows->is_array()) return nullptr;
    for (const boost::json::value& row : rows->as_array()) {
        if (row.is_object() && IntOf(row.as_object(), "ID") == id) return &row.as_object();
    }
    return nullptr;
}

boost::json::object* HeldStaff(Account& account, const Request& request) {
    const std::optional<std::int64_t> staffId = Number(request, "staff_id");
    return staffId ? RowWith(Rows(account, "UserStaffs"), "StaffID", *staffId) : nullptr;
}

std::int64_t IntOf(const boost::json::object& row, std::string_view key) {
    const boost::json::value* value = row.if_contains(key);
    // Only a value stored as a signed 64-bit integer counts; a double, a string or an unsigned
    // value gives 0.
    return value != nullptr && value->is_int64() ? value->as_int64() : 0;
}

bool TakeItem(Account& account, std::int64_t itemId, std::int64_t value) {
    boost::json::object* row = RowWith(Rows(account, "UserItems"), "ItemID", itemId);
    // Taking the exact amount held is allowed and leaves the row in place with Value 0, where
    // GiveItem finds it again.
    if (row == nullptr || IntOf(*row, "Value") < value) return false;
    (*row)["Value"] = IntOf(*row, "Value") - value;
    return true;
}

void GiveItem(Account& account, std::int64_t itemId, std::int64_t value) {
    boost::json::array& items = Rows(account, "UserItems");
    if (boost::json::object* row = RowWith(items, "ItemID", itemId)) {
        (*row)["Value"] = IntOf(*row, "Value") + value;
    } else {
        items.push_back(boost::json::object{{"ItemID", itemId}, {"Value", value}});
    }
}

bool TakeDia(Account& account, std::int64_t dia) {
    boost::json::object& profile = account.Profile();
    const std::int64_t free = IntOf(profile, "DiaFree");
    const std::int64_t paid = IntOf(profile, "DiaToll");
    // The sum is checked before either balance changes. With 50 free and 100 paid, a price of 120
    // takes all 50 free and 70 paid, leaving 0 and 30.
    if (free + paid < dia) return false;
    const std::int64_t fromFree = std::min(free, dia);
    profile["DiaFree"] = free - fromFree;
    profile["DiaToll"] = paid - (dia - fromFree);
    return true;
}

bool TakeMoney(Account& account, std::int64_t money) {
    boost::json::object& profile = account.Profile();
    if (IntOf(profile, "Money") < money) return false;
    profile["Money"] = IntOf(profile, "Money") - money;
    return true;
}

boost::json::object Success(Account& account, std::initializer_list<std::string_view> keys) {
    // The envelope fields go in first, then copies of the collections. Changes made to the account
    // after this call are not in the body.
    boost::json::object body = EnvelopeObject("Success", "", Codes::Success);
    for (std::string_view key : keys) body[key] = Rows(account, key);
    return body;
}

Answer Reply(const boost::json::object& body, bool carriesUser) {
    return {200, boost::json::serialize(body), carriesUser};
}

// A refusal still has HTTP status 200; the client learns of it from the envelope's status and
// code.
Answer Refusal(const std::string& message) { return {200, Envelope("Error", message, RefusedCode), false}; }

}  // namespace qx::standin::feature
