// Staff and work. A dispatched staff member works from the world's Japan time for the work's
// minutes; its reward can be collected whatever its times say.
#include <algorithm>
#include <array>
#include <boost/json/object.hpp>
#include <boost/json/parse.hpp>
#include <string_view>
#include <utility>

#include "tools/standin/routes/Feature.h"
#include "tools/standin/routes/RoadStart.h"
#include "tools/standin/routes/Rules.h"

namespace qx::standin {

namespace {

using namespace feature;
using rules::JapanTimeText;

// Hires the named staff member at level 1, with Hp, Power, Intelligence and Charm copied from the
// defaults of its master row. An absent staff_id becomes 0. Both refusals come before the row is
// appended, so a refused hire leaves the account as it was, and a second hire of the same member
// adds no second row.
Answer StaffBuy(World& world, const Request& request) {
    Account& account = *Player(world, request);
    const std::int64_t staffId = Number(request, "staff_id").value_or(0);
    const boost::json::object* staff = MasterRow(world, "Staffs", staffId);
    if (staff == nullptr) return Refusal("no staff member " + std::to_string(staffId));
    if (HeldStaff(account, request) != nullptr) return Refusal("the staff member is hired already");
    // A UserWorkID of 0 means idle: Consign sends out only members with 0, while Recompense and
    // WorkUseItem pass over or refuse them.
    Rows(account, "UserStaffs")
        .push_back(boost::json::object{{"StaffID", staffId},
                                       {"Level", 1},
                                       {"LimitBreakNum", 0},
                                       {"Exp", 0},
                                       {"Hp", IntOf(*staff, "DefaultHp")},
                                       {"UserWorkID", 0},
                                       {"StartDays", ""},
                                       {"EndDays", ""},
                                       {"PuzzleStartDays", ""},
                                       {"Power", IntOf(*staff, "DefaultPow")},
                                       {"Intelligence", IntOf(*staff, "DefaultInt")},
                                       {"Charm", IntOf(*staff, "DefaultCharm")},
                                       {"Technology", 0},
                                       {"Recovery", 0},
                                       {"CharacteristicPow", 0},
                                       {"CharacteristicInt", 0},
                                       {"CharacteristicCha", 0},
                                       {"CharacteristicTec", 0}});
    return Reply(Success(account, {"UserItems", "UserStaffs"}), true);
}

// Each level costs the money of the master "StaffLevels" row of the member's level and rarity,
// as the client's panel asks before it sends.
Answer LevelUp(World& world, const Request& request) {
    Account& account = *Player(world, request);
    boost::json::object* staff = HeldStaff(account, request);
    // An absent up_level becomes 0, which the check below refuses; a negative one is refused the
    // same way, so the price loop runs at least once.
    const std::int64_t up = Number(request, "up_level").value_or(0);
    if (staff == nullptr || up < 1) return Refusal("no such staff member or level");
    const boost::json::object* master = MasterRow(world, "Staffs", IntOf(*staff, "StaffID"));
    // Without a master row the rarity falls back to 0 and the price is still asked for.
    const std::int64_t rare = master != nullptr ? IntOf(*master, "Rare") : 0;
    std::int64_t price = 0;
    // Adds up the price of each level that is left behind. From level 3 with up_level 2 it sums
    // the prices of levels 3 and 4, and the member ends at 5. The condition reads Level from the
    // row on each pass, so Level must not change until the loop is done.
    for (std::int64_t level = IntOf(*staff, "Level"); level < IntOf(*staff, "Level") + up; ++level)
        price += rules::LevelUpMoney(world, rare, level);
    // The whole sum is taken in one payment before the level is written, so a member never gains
    // part of the levels asked for.
    if (!TakeMoney(account, price)) return Refusal("お金が足りません");
    (*staff)["Level"] = IntOf(*staff, "Level") + up;
    // The body is built after the new level is stored, so the UserStaffs rows in the answer show
    // it.
    boost::json::object body = Success(account, {"UserStaffs", "UserOrderMissions", "UserMissionCounters"});
    body["MissionInfo"] = false;
    return Reply(body, true);
}

// At most four breaks. The break's materials (master "StaffLimitItems" of the member and the
// next break) are taken as far as they are held: the client checks them before it sends, and
// the stand-in does not hold the level cap against a test's member.
Answer LimitBreak(World& world, const Request& request) {
    Account& account = *Player(world, request);
    boost::json::object* staff = HeldStaff(account, request);
    // With LimitBreakNum at 3 the fourth and last break still goes through; at 4 the call is
    // refused.
    if (staff == nullptr || IntOf(*staff, "LimitBreakNum") >= 4) return Refusal("the limit cannot be broken");
    // Material rows are keyed by the break they lead to: a member at 0 pays the rows whose
    // LimitBreakNum is 1. The number is kept in a local and stored only after the materials are
    // taken.
    const std::int64_t next = IntOf(*staff, "LimitBreakNum") + 1;
    // When the master data has no such list, the break costs nothing and still succeeds.
    if (const boost::json::value* rows = world.master.if_contains("StaffLimitItems"); rows && rows->is_array()) {
        for (const boost::json::value& row : rows->as_array()) {
            if (!row.is_object() || IntOf(row.as_object(), "StaffID") != IntOf(*staff, "StaffID") ||
                IntOf(row.as_object(), "LimitBreakNum") != next)
                continue;
            // The count stops at 0: with 3 held and 5 asked for, 0 remain. A material without a
            // row in UserItems is passed over, and neither case stops the break.
            if (boost::json::object* held = RowWith(Rows(account, "UserItems"), "ItemID", IntOf(row.as_object(), "ItemID")))
                (*held)["Value"] = std::max<std::int64_t>(0, IntOf(*held, "Value") - IntOf(row.as_object(), "Value"));
        }
    }
    (*staff)["LimitBreakNum"] = next;
    return Reply(Success(account, {"UserStaffs", "UserItems"}), true);
}

// The characteristic each item type raises, by the type's name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kCharacteristics{{
    {"CharacteristicRed", "CharacteristicPow"},
    {"CharacteristicBlue", "CharacteristicInt"},
    {"CharacteristicGreen", "CharacteristicCha"},
    {"CharacteristicYellow", "CharacteristicTec"},
}};

// Spends one of the item; a characteristic item adds its "UpPoint" to its characteristic.
Answer CharacteristicUp(World& world, const Request& request) {
    Account& account = *Player(world, request);
    boost::json::object* staff = HeldStaff(account, request);
    if (staff == nullptr) return Refusal("no such staff member");
    const std::int64_t itemId = Number(request, "item_id").value_or(0);
    // The item is spent before its type is looked up. An item whose type has no entry in
    // kCharacteristics is therefore used up, changes no characteristic and still gets a success
    // answer.
    if (!TakeItem(account, itemId, 1)) return Refusal("the item is not held");
    if (const boost::json::object* item = MasterRow(world, "Items", itemId)) {
        // The chain runs from the item to its ItemTypeID, then to that type's Name. A missing link
        // leaves typeName null, and the loop below then matches nothing.
        const boost::json::object* type = MasterRow(world, "ItemTypes", IntOf(*item, "ItemTypeID"));
        const boost::json::value* typeName = type != nullptr ? type->if_contains("Name") : nullptr;
        // The four names differ, so at most one characteristic rises. A "CharacteristicRed" item
        // with UpPoint 5 takes CharacteristicPow from 10 to 15.
        for (const auto& [name, characteristic] : kCharacteristics)
            if (typeName != nullptr && typeName->is_string() && typeName->as_string() == name)
                (*staff)[characteristic] = IntOf(*staff, characteristic) + IntOf(*item, "UpPoint");
    }
    return Reply(Success(account, {"UserStaffs", "UserItems"}), true);
}

// Money pays the release, dia the expansion; at most MaxRelease releases.
Answer WorkBuy(World& world, const Request& request) {
    // Releases a work for the first time or raises the ReleaseCount of one already held. The order
    // matters: the limit is checked first, then the payment is made, then the row changes, so a
    // fully released work costs nothing and an unpaid one stays as it was.
    Account& account = *Player(world, request);
    const std::int64_t workId = Number(request, "work_id").value_or(0);
    const boost::json::object* work = MasterRow(world, "Works", workId);
    if (work == nullptr) return Refusal("no work " + std::to_string(workId));
    boost::json::array& works = Rows(account, "UserWorks");
    // This points into the works array. It stays usable because a row is appended only in the
    // branch where it is null; an append made before its last use could move the rows and leave it
    // dangling.
    boost::json::object* held = RowWith(works, "WorkID", workId);
    if (held != nullptr && IntOf(*held, "ReleaseCount") >= IntOf(*work, "MaxRelease")) {
        return Refusal("the work is released fully");
    }
    const std::string buyType = Field(request, "buy_type").value_or("");
    // Only the chosen branch is evaluated, so one request charges one currency at most. A buy_type
    // other than "money" or "dia" counts as unpaid and ends in the same refusal as a payment that
    // fails.
    const bool paid = buyType == "money" ? TakeMoney(account, IntOf(*work, "ReleaseMoney"))
                      : buyType == "dia" ? TakeDia(account, IntOf(*work, "ExpansionDia"))
                                         : false;
    if (!paid) return Refusal("the work cannot be paid");
    if (held != nullptr) {
        (*held)["ReleaseCount"] = IntOf(*held, "ReleaseCount") + 1;
    } else {
        // The new row's ID is one above the highest in the list, or 1 for an empty list: rows 1
        // and 4 give 5. Consign stores this ID in the staff member and Recompense looks it up
        // again, so it has to be unique within UserWorks.
        std::int64_t next = 1;
        for (const boost::json::value& row : works) {
            if (row.is_object()) next = std::max(next, IntOf(row.as_object(), "ID") + 1);
        }
        works.push_back(boost::json::object{{"ID", next}, {"WorkID", workId}, {"ReleaseCount", 1}});
    }
    boost::json::object body = Success(account, {"UserWorks", "UserOrderMissions", "UserMissionCounters"});
    body["MissionInfo"] = false;
    return Reply(body, true);
}

// Reads {"Dispatch" : [{"StaffID":n,"WorkID":m},...]}; each staff member held and idle, each
// work released.
Answer Consign(World& world, const Request& request) {
    // Works in two passes: the first checks the entries and collects what to write, the second
    // writes. If the third entry is refused, the first two members are still idle.
    Account& account = *Player(world, request);
    boost::json::error_code error;
    // With an error code passed in, malformed text sets the error and does not throw, so it can be
    // answered with a refusal. The list below points into this value, which must live until the
    // loop over it ends.
    const boost::json::value text = boost::json::parse(Field(request, "Dispatch").value_or(""), error);
    const boost::json::value* list =
        !error && text.is_object() ? text.as_object().if_contains("Dispatch") : nullptr;
    if (list == nullptr || !list->is_array()) return Refusal("the dispatch cannot be read");
    // One checked entry, waiting for the second pass. The staff pointer refers to a row inside
    // UserStaffs, so no row may be added to or removed from that array before the second pass has
    // run.
    struct Sent {
        boost::json::object* staff;
        std::int64_t workId;
        std::int64_t userWorkId;
    };
    std::vector<Sent> sent;
    for (const boost::json::value& entry : list->as_array()) {
        if (!entry.is_object()) return Refusal("the dispatch cannot be read");
        const std::int64_t workId = IntOf(entry.as_object(), "WorkID");
        boost::json::object* staff =
            RowWith(Rows(account, "UserStaffs"), "StaffID", IntOf(entry.as_object(), "StaffID"));
        if (staff == nullptr || IntOf(*staff, "UserWorkID") != 0)
            return Refusal("a staff member is busy or not hired");
        // The client names the work by its master WorkID; the released row found here supplies the
        // ID that the member will carry.
        const boost::json::object* released = RowWith(Rows(account, "UserWorks"), "WorkID", workId);
        if (released == nullptr) return Refusal("a work is not released");
        sent.push_back({staff, workId, IntOf(*released, "ID")});
    }
    for (auto& [staff, workId, userWorkId] : sent) {
        // The member names the released work's row, whose ID need not be the work's.
        (*staff)["UserWorkID"] = userWorkId;
        // The minutes are turned into seconds for the end time: a Minute of 30 puts EndDays 1800
        // seconds after the start. Without a master row the offset is 0.
        const boost::json::object* work = MasterRow(world, "Works", workId);
        (*staff)["StartDays"] = JapanTimeText(world);
        (*staff)["EndDays"] = JapanTimeText(world, 60 * (work != nullptr ? IntOf(*work, "Minute") : 0));
    }
    return Reply(Success(account, {"UserItems", "UserStaffs"}), true);
}

// Each working staff member (All) or the one named (One) comes back with the work's
// compensation and its items.
Answer Recompense(World& world, const Request& request) {
    // Walks the staff rows once, gathers money and items in locals and sets each returning member
    // idle, then credits the account. The same locals fill RewardMoney and RewardItems, so the
    // answer reports what was credited.
    Account& account = *Player(world, request);
    const std::string mode = Field(request, "mode").value_or("");
    if (mode != "All" && mode != "One") return Refusal("unknown mode " + mode);
    // The pointer stays null for All. For One it is compared by address with each row in the loop,
    // which works because both refer to rows of the same UserStaffs array.
    boost::json::object* only = mode == "One" ? HeldStaff(account, request) : nullptr;
    if (mode == "One" && only == nullptr) return Refusal("no such staff member");
    std::int64_t money = 0;
    boost::json::array rewardItems;
    for (boost::json::value& row : Rows(account, "UserStaffs")) {
        if (!row.is_object()) continue;
        boost::json::object& staff = row.as_object();
        const std::int64_t userWorkId = IntOf(staff, "UserWorkID");
        // A member named by One who is idle is passed over here, so the call succeeds with no
        // money and no items.
        if (userWorkId == 0 || (only != nullptr && only != &staff)) continue;
        // Undoes the step made in Consign, from the row's ID back to the master WorkID. A member
        // with UserWorkID 2 finds the UserWorks row with ID 2; if that row says WorkID 7, the
        // reward is that of work 7.
        const boost::json::object* released = RowWith(Rows(account, "UserWorks"), "ID", userWorkId);
        const std::int64_t workId = released != nullptr ? IntOf(*released, "WorkID") : 0;
        if (const boost::json::object* work = MasterRow(world, "Works", workId))
            money += IntOf(*work, "Compensation");
        if (const boost::json::value* items = world.master.if_contains("WorkItems");
            items && items->is_array()) {
            for (const boost::json::value& item : items->as_array()) {
                if (!item.is_object() || IntOf(item.as_object(), "WorkID") != workId) continue;
                // One entry is written for each member and item, so two members who bring back the
                // same item give two entries with different staff_id values.
                rewardItems.push_back(boost::json::object{{"item_id", IntOf(item.as_object(), "ItemID")},
                                                          {"staff_id", IntOf(staff, "StaffID")},
                                                          {"value", IntOf(item.as_object(), "Value")}});
            }
        }
        // Setting the member idle is what stops a second collection: the next call skips it until
        // it is dispatched again.
        staff["UserWorkID"] = 0;
        staff["StartDays"] = "";
        staff["EndDays"] = "";
    }
    // The items must be given before the list is moved into the body below, since a moved-from
    // array no longer holds them.
    for (const boost::json::value& item : rewardItems) {
        GiveItem(account, IntOf(item.as_object(), "item_id"), IntOf(item.as_object(), "value"));
    }
    account.Profile()["Money"] = IntOf(account.Profile(), "Money") + money;
    // Called once per request, however many members came back, and before the body is built, so
    // changes it makes to the account are included in the rows copied below.
    road::Done(world, account, "Work");
    boost::json::object body = Success(account, {"UserItems", "UserStaffs"});
    body["RewardMoney"] = money;
    body["RewardItems"] = std::move(rewardItems);
    body["UserOrderMissions"] = Rows(account, "UserOrderMissions");
    body["UserMissionCounters"] = Rows(account, "UserMissionCounters");
    body["MissionInfo"] = false;
    return Reply(body, true);
}

// The work is done at once: its end becomes its start. One time-saving item is taken when held
// (a test's member may be hurried without one).
Answer WorkUseItem(World& world, const Request& request) {
    // Only the end time changes. UserWorkID stays set, so the member still counts as working and
    // cannot be dispatched again until Recompense collects the reward.
    Account& account = *Player(world, request);
    boost::json::object* staff = HeldStaff(account, request);
    if (staff == nullptr || IntOf(*staff, "UserWorkID") == 0)
        return Refusal("the staff member is not working");
    // The result of taking the item is ignored on purpose, and master data without such an item
    // type skips the step; the work is finished either way.
    if (const boost::json::object* item = rules::ItemOfType(world, "WorkTimeSaving")) TakeItem(account, IntOf(*item, "ID"), 1);
    (*staff)["EndDays"] = (*staff)["StartDays"];
    return Reply(Success(account, {"UserItems", "UserStaffs"}), true);
}

}  // namespace

// Ties the paths to the handlers above. The two use_item paths differ: the one under staffs raises
// a characteristic, the one under works ends a job. A path added here needs a form shape under the
// same path in AddStaffWorkFormShapes.
void AddStaffWorkRoutes(RouteTable& routes) {
    routes.insert({{"api/staffs/buy", StaffBuy},
                   {"api/staffs/level_up", LevelUp},
                   {"api/staffs/limit_break", LimitBreak},
                   {"api/staffs/use_item", CharacteristicUp},
                   {"api/works/buy", WorkBuy},
                   {"api/works/consign", Consign},
                   {"api/works/recompense", Recompense},
                   {"api/works/use_item", WorkUseItem}});
}

// Lists the form fields of each path, with a true after the name for a field that may be left out.
// The works use_item form has no item_id because WorkUseItem picks the item itself by its type.
void AddStaffWorkFormShapes(FormShapeTable& shapes) {
    shapes.insert({{"api/staffs/buy", WithIdentity({{"staff_id"}})},
                   {"api/staffs/level_up", WithIdentity({{"staff_id"}, {"up_level"}})},
                   {"api/staffs/limit_break", WithIdentity({{"staff_id"}})},
                   {"api/staffs/use_item", WithIdentity({{"staff_id"}, {"item_id"}})},
                   {"api/works/buy", WithIdentity({{"work_id"}, {"buy_type"}})},
                   {"api/works/consign", WithIdentity({{"Dispatch"}})},
                   // "staff_id" only for One.
                   {"api/works/recompense", WithIdentity({{"mode"}, {"staff_id", true}})},
                   {"api/works/use_item", WithIdentity({{"staff_id"}})}});
}

}  // namespace qx::standin
