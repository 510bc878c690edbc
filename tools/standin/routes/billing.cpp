/*
 * Answers a receipt check for the purchase of a dia pack. CheckReceipt resolves the player and the
 * pack from the form, then compares the product id inside the receipt with the pack's identifier.
 * Refusals return before any balance changes. A new receipt adds the pack's amounts to the account
 * and is recorded in the world's creditedReceipts, so sending it again credits nothing more.
 */
#include <optional>
#include <string>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "tools/standin/Answers.h"
#include "tools/standin/routes/Billing.h"

namespace qx::standin::routes {

namespace {

// The first field with this name wins. An absent field gives nullopt, while a field sent empty
// gives an empty string.
std::optional<std::string> Field(const Request& request, const std::string& name) {
    for (const auto& [field, value] : request.form) {
        if (field == name) return value;
    }
    return std::nullopt;
}

// The whole text must be consumed: "12" gives 12, but "12x" stops after 2 of 3 characters and
// gives nullopt. Text without a leading number and values out of range make stoll throw, which
// also ends as nullopt.
std::optional<std::int64_t> Number(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    try {
        std::size_t used = 0;
        const long long value = std::stoll(*text, &used);
        if (used == text->size()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// A refusal still carries status 200; the error is told only in the envelope.
Answer Refused(const std::string& message) { return {200, Envelope("Error", message, Codes::BadForm), false}; }

// The store's product id in the purchase data, or none when the receipt is no purchase data.
std::optional<std::string> ProductIdOf(const std::string& receipt) {
    // Passing an error code makes malformed text a plain nullopt instead of an exception.
    boost::json::error_code error;
    const boost::json::value data = boost::json::parse(receipt, error);
    if (error || !data.is_object()) return std::nullopt;
    const auto* id = data.as_object().if_contains("productId");
    if (id == nullptr || !id->is_string()) return std::nullopt;
    return std::string(id->as_string());
}

// The Android store names a pack with the application's base identifier followed by ".an".
bool Names(const std::string& productId, const std::string& identifier) {
    if (productId == identifier) return true;
    const auto at = productId.find(".an");
    // Only the first ".an" is cut, from a copy: "shop.an.pack" becomes "shop.pack" and is compared
    // with the identifier.
    return at != std::string::npos && std::string(productId).erase(at, 3) == identifier;
}

// The result points into world.master, so it holds only while that data stays unchanged.
const boost::json::object* Pack(const World& world, std::int64_t diaId) {
    const auto* dias = world.master.if_contains("Dias");
    if (dias == nullptr || !dias->is_array()) return nullptr;
    for (const auto& row : dias->as_array()) {
        const auto* pack = row.if_object();
        const auto* id = pack ? pack->if_contains("ID") : nullptr;
        if (id != nullptr && id->is_int64() && id->as_int64() == diaId) return pack;
    }
    return nullptr;
}

// A missing key or a value not stored as a signed integer counts as 0.
std::int64_t IntAt(const boost::json::object& object, const char* key) {
    const auto* value = object.if_contains(key);
    return value != nullptr && value->is_int64() ? value->as_int64() : 0;
}

}  // namespace

Answer CheckReceipt(World& world, const Request& request) {
    const std::optional<std::int64_t> userId = Number(Field(request, "user_id"));
    Account* account = userId ? world.Find(*userId) : nullptr;
    if (account == nullptr) return Refused("unknown player");
    const std::optional<std::int64_t> diaId = Number(Field(request, "dia_id"));
    const boost::json::object* pack = diaId ? Pack(world, *diaId) : nullptr;
    if (pack == nullptr) return Refused("no dia pack has this dia_id");
    const std::string receipt = Field(request, "receipts").value_or("");
    const std::optional<std::string> productId = ProductIdOf(receipt);
    const auto* identifier = pack->if_contains("Identifier");
    if (!productId || identifier == nullptr || !identifier->is_string() ||
        !Names(*productId, std::string(identifier->as_string()))) {
        return Refused("the receipt is not a purchase of this pack");
    }

    // The key is the full receipt text. A repeat by the same player skips the credit and still
    // gets the success answer with current balances.
    if (const auto credited = world.creditedReceipts.find(receipt); credited != world.creditedReceipts.end()) {
        if (credited->second != account->Id()) return Refused("the receipt was credited to another player");
    } else {
        boost::json::object& profile = account->Profile();
        profile["DiaToll"] = IntAt(profile, "DiaToll") + IntAt(*pack, "Toll");
        profile["DiaFree"] = IntAt(profile, "DiaFree") + IntAt(*pack, "Free");
        // The month's spending, which the shop's age bracket holds against its cap.
        const auto* paid = account->data.if_contains("UserMonthlyPrice");
        // Copied out as a number first, because the write below may insert the key and invalidate
        // the pointer. With 300 before and a Price of 500, 800 is stored.
        const std::int64_t before = paid != nullptr && paid->is_int64() ? paid->as_int64() : 0;
        account->data["UserMonthlyPrice"] = before + IntAt(*pack, "Price");
        world.creditedReceipts.emplace(receipt, account->Id());
    }

    boost::json::object answer = EnvelopeObject("Success", "", Codes::Success);
    answer["User"] = account->Profile();
    const auto* levels = account->data.if_contains("UserLevels");
    answer["UserLevels"] = levels != nullptr ? *levels : boost::json::value(boost::json::array());
    return {200, boost::json::serialize(answer), true};
}

}  // namespace qx::standin::routes
