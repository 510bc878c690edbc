/*
 * Sells items for dia or money and empties the present box into the player's collections. Buy
 * settles the payment first and adds the pieces only when that succeeded. GetPresent gives out
 * each chosen present and keeps the others for the new box. Both answer with the collections they
 * may have changed, so the client can replace its own copies.
 */
#include "tools/standin/routes/Items.h"

#include <vector>

#include "tools/standin/routes/Rules.h"

namespace qx::standin::routes {

namespace {

using namespace rules;

// Spends the item's dia (or money) for `value` pieces and adds them.
Answer Buy(World& world, const Request& request) {
    Account* account = Caller(world, request);
    const std::string buyType = Field(request, "buy_type").value_or("");
    const std::int64_t value = FieldInt(request, "value").value_or(0);
    const std::int64_t itemId = FieldInt(request, "item_id").value_or(0);
    // The item_id is looked up as a master id directly, without the NthId step that exchange lines
    // and gacha prizes need.
    const boost::json::object* item = MasterRow(world, "Items", "ID", itemId);
    // A count below 1 is refused because a negative one would make the cost negative and add money
    // to the profile.
    if (account == nullptr || item == nullptr || value <= 0) return Refusal("no such item");
    if (buyType == "dia") {
        const std::int64_t price = Int(*item, "Dia");
        // A price of 0 or less means the item can't be bought this way. Without this check it
        // would be handed out for nothing.
        if (price <= 0) return Refusal("not sold for dia");
        if (!SpendDia(world, *account, price * value, itemId, "アイテム購入"))
            return Refusal("ダイヤが足りません");
    } else if (buyType == "money") {
        const std::int64_t price = Int(*item, "Money");
        boost::json::object& profile = account->Profile();
        if (price <= 0) return Refusal("not sold for money");
        // The whole purchase must be affordable: 3 pieces at 20 need 60 money, and with 59 nothing
        // is bought, not even two pieces.
        if (Int(profile, "Money") < price * value) return Refusal("お金が足りません");
        profile["Money"] = Int(profile, "Money") - price * value;
    } else {
        return Refusal("unknown buy type " + buyType);
    }
    AddItem(*account, itemId, value);
    return WithCollections(*account, {"UserItems"}, true);
}

// Moves the presents into the collections they name and out of the box.
Answer GetPresent(World& world, const Request& request) {
    Account* account = Caller(world, request);
    if (account == nullptr) return Refusal("unknown player");
    const std::string mode = Field(request, "mode").value_or("");
    const std::optional<std::int64_t> presentId = FieldInt(request, "present_id");
    // "One" needs a readable present_id, and this check is what lets the loop dereference it.
    // "All" ignores the field.
    if (mode != "All" && !(mode == "One" && presentId)) return Refusal("unknown mode " + mode);
    boost::json::array& box = Rows(*account, "UserPresents");
    boost::json::array left;
    bool taken = false;
    for (auto& entry : box) {
        const boost::json::object& present = entry.as_object();
        // In "One" mode the other presents are kept in their order: taking 2 from a box of 1, 2
        // and 3 leaves 1 and 3.
        if (mode == "One" && Int(present, "ID") != *presentId) {
            left.push_back(entry);
            continue;
        }
        taken = true;
        const std::int64_t value = Int(present, "Value");
        // An id of 0 means the present has nothing of that kind. The four tests are independent,
        // so one present can fill several collections. Value is the amount of the item only.
        if (const std::int64_t id = Int(present, "ItemID"); id > 0) AddItem(*account, id, value);
        if (const std::int64_t id = Int(present, "StaffID"); id > 0) AddStaff(*account, id);
        if (const std::int64_t id = Int(present, "AvatarID"); id > 0) AddAvatar(*account, id);
        if (const std::int64_t id = Int(present, "StillVoiceID"); id > 0) AddStillVoice(*account, id);
    }
    // Only "One" can fail for want of a present; "All" on an empty box succeeds and returns the
    // collections unchanged.
    if (mode == "One" && !taken) return Refusal("no such present");
    box = std::move(left);
    return WithCollections(
        *account, {"UserPresents", "UserItems", "UserStaffs", "UserProssessionAvatars", "UserStillVoices"},
        true);
}

}  // namespace

void AddItems(std::map<std::string, Route>& routes) {
    routes.emplace("api/items/buy", Buy);
    routes.emplace("api/items/get_present", GetPresent);
}

void AddItemsFormShapes(std::map<std::string, FormShape>& shapes) {
    shapes.emplace("api/items/buy", WithIdentity({{"buy_type"}, {"value"}, {"item_id"}}));
    // The extra true is on present_id alone, the one field that GetPresent can do without when the
    // mode is "All".
    shapes.emplace("api/items/get_present", WithIdentity({{"mode"}, {"present_id", true}}));
}

}  // namespace qx::standin::routes
