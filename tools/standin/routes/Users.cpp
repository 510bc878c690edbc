/*
 * Answers the account calls: making a player, logging in, moving an account to another device,
 * downloading its collections and changing its profile, characters and items. A handler typically
 * finds the player through Caller, checks the form, edits the account's JSON rows in place and
 * answers with Success or WithCollections. Players live in the world's accounts map under their
 * id, and NewAccount is where this code adds to it. AddUsers and AddUsersFormShapes list the same
 * paths, so a new call has to be entered in both.
 */
#include "tools/standin/routes/Users.h"

#include <array>
#include <string_view>

#include "tools/standin/Secrets.h"
#include "tools/standin/routes/LoginBonus.h"
#include "tools/standin/routes/RoadStart.h"
#include "tools/standin/routes/Rules.h"

namespace qx::standin::routes {

namespace {

using namespace rules;

// Entries on one page of DiaHistory, which uses it for both the page count and the slice.
constexpr std::int64_t kHistoryPage = 10;

// The collections of the all-data answer, in its order.
constexpr std::array<std::string_view, 17> kAllData{"UserCharacters",
                                                    "UserLevels",
                                                    "UserItems",
                                                    "UserStaffs",
                                                    "UserWorks",
                                                    "UserPresents",
                                                    "UserGames",
                                                    "UserProssessionAvatars",
                                                    "UserCharacterAvatars",
                                                    "UserFixedMessages",
                                                    "UserTalks",
                                                    "UserOrderMissions",
                                                    "UserMissionCounters",
                                                    "UserBillingEpisodes",
                                                    "UserStillVoices",
                                                    "UserExCoins",
                                                    "UserAds"};

// Copies the profile and the listed collections into one object, so later changes to the account
// do not reach an answer already built. NewAccount fills the same keys with empty arrays, which
// gives a fresh player every list even when it has no rows.
boost::json::object AllData(Account& account) {
    boost::json::object members;
    members["User"] = account.Profile();
    for (std::string_view key : kAllData) members[key] = Rows(account, key);
    return members;
}

// A fresh player: the next id, a uid and token of its own, the chosen character and nothing else.
Account& NewAccount(World& world, const std::string& name, std::int64_t characterId) {
    // One above the highest id in use, or 1 for the first player: ids 1 and 5 give 6. The id is
    // therefore not in the map yet, and the emplace at the end always inserts.
    std::int64_t id = 1;
    for (const auto& [known, account] : world.accounts) id = std::max(id, known + 1);
    Account account;
    const std::string uid = NewUid();
    account.secrets.push_back(uid);
    account.data["User"] = boost::json::object{{"ID", id},
                                               {"Uid", uid},
                                               {"Name", name},
                                               {"CharacterID", characterId},
                                               {"UrageCharacterID", characterId},
                                               {"DiaToll", 0},
                                               {"DiaFree", 0},
                                               {"Money", 0},
                                               {"CharaTicket", 0},
                                               {"TicketConsumptionTime", ""},
                                               {"PuzzleNum", 0},
                                               {"PuzzleConsumptionTime", ""},
                                               {"OnetimeToken", ""},
                                               {"TutorialFlg", 0}};
    account.IssueToken();
    // This has to come before the rows below are added, because it replaces each collection with
    // an empty array.
    for (std::string_view key : kAllData) account.data[key] = boost::json::array();
    // IssueUid passes 0, and such an account starts without a character row.
    if (characterId > 0) {
        Rows(account, "UserCharacters")
            .push_back(boost::json::object{{"CharacterID", characterId},
                                           {"ScenarioLevelID", 1},
                                           {"FavorabilityRating", 0},
                                           {"DegreeOfContribution", 0},
                                           {"PremiumList", ""},
                                           {"PlayScenarioList", ""},
                                           {"WearAvatarID", 0}});
    }
    Rows(account, "UserLevels")
        .push_back(boost::json::object{{"TotalMoney", 0},
                                       {"PositionLevel", 1},
                                       {"MemberLevel", 1},
                                       {"CharmLevel", 1},
                                       {"CharmExp", 0},
                                       {"WorkLevel", 1},
                                       {"WorkExp", 0}});
    // The account is moved into the map and the reference returned is to the stored one, so
    // callers such as StartTutorial change the player itself and not a copy.
    return world.accounts.emplace(id, std::move(account)).first->second;
}

// The materials of the costume the atelier offers first: that of the last episode of the
// character's first chapter.
void GiveFirstCostumeMaterials(World& world, Account& account, std::int64_t characterId) {
    // The row with ID 1 supplies the chapter that is searched. Any missing table or row along the
    // way ends the function without giving anything.
    const boost::json::object* step = MasterRow(world, "ScenarioLevels", "ID", 1);
    const auto* episodes = world.master.if_contains("Episodes");
    if (step == nullptr || episodes == nullptr || !episodes->is_array()) return;
    // The highest episode number so far and the ID of its row. Both start at 0, so an episode
    // counts only when its number is above 0; numbers 1, 3 and 2 leave the ID of number 3. When a
    // number occurs twice, the first row is kept.
    std::int64_t lastEpisode = 0, episodeId = 0;
    for (const boost::json::value& row : episodes->as_array()) {
        const boost::json::object& episode = row.as_object();
        if (Int(episode, "CharacterID") == characterId && Int(episode, "Chapter") == Int(*step, "Chapter") &&
            Int(episode, "Episode") > lastEpisode) {
            lastEpisode = Int(episode, "Episode");
            episodeId = Int(episode, "ID");
        }
    }
    // The chain goes from the episode's ID to the costume based on it, then to the materials that
    // name the costume.
    const boost::json::object* costume = MasterRow(world, "EpisodeAvatars", "EpisodeBaseID", episodeId);
    const auto* materials = world.master.if_contains("EpisodeAvatarMaterials");
    // An episodeId still at 0 means that no episode matched. It is checked separately so that a
    // costume row whose EpisodeBaseID reads as 0 is not taken for a match.
    if (episodeId == 0 || costume == nullptr || materials == nullptr || !materials->is_array()) return;
    for (const boost::json::value& row : materials->as_array())
        if (Int(row.as_object(), "EpisodeAvatarID") == Int(*costume, "ID"))
            AddItem(account, Int(row.as_object(), "ItemID"), Int(row.as_object(), "Value"));
}

// What a player made from the tutorial starts with: the first master staff member, one item of
// the first work-time-saving kind, the money of the first work and of that member's first
// level-up and the materials of the atelier's first costume, so the tutorial's work, growth,
// atelier and puzzle steps can run, and one character ticket for its first club visit; the
// tutorial flag then stands at 1 (the account is made) and moves on by the tutorial's table
// (routes/Tutorial.h), whose end hands over the rest (routes/RoadStart.h).
void StartTutorial(World& world, Account& account) {
    // Stays 0 when the master data has no staff; the starting money then covers the work alone.
    std::int64_t levelUpMoney = 0;
    if (const auto* staffs = world.master.if_contains("Staffs"); staffs != nullptr && staffs->is_array())
        if (!staffs->as_array().empty()) {
            // The first row by position is used, whatever its ID. The same row supplies the rarity
            // for the price, so the money fits the member that was given.
            const boost::json::object& first = staffs->as_array().front().as_object();
            AddStaff(account, Int(first, "ID"));
            levelUpMoney = LevelUpMoney(world, Int(first, "Rare"), 1);
        }
    if (const auto* types = world.master.if_contains("ItemTypes"); types != nullptr && types->is_array())
        for (const boost::json::value& type : types->as_array())
            if (const auto* typeName = type.as_object().if_contains("Name");
                typeName != nullptr && typeName->is_string() && typeName->as_string() == "WorkTimeSaving") {
                // Takes the first item of the type. A type without an item gives nothing.
                if (const boost::json::object* item = MasterRow(world, "Items", "ItemTypeID", Int(type.as_object(), "ID")))
                    AddItem(account, Int(*item, "ID"), 1);
                // Leaves the loop after the first type with this name, so a second one could not
                // add another item.
                break;
            }
    // The money is set, not added, which suits the new account this is called for. A ReleaseMoney
    // of 1000 and a level-up price of 200 give 1200. Without a work of ID 1 the money stays as
    // NewAccount left it.
    if (const boost::json::object* work = MasterRow(world, "Works", "ID", 1))
        account.Profile()["Money"] = Int(*work, "ReleaseMoney") + levelUpMoney;
    GiveFirstCostumeMaterials(world, account, Int(account.Profile(), "CharacterID"));
    account.Profile()["CharaTicket"] = 1;
    account.Profile()["TutorialFlg"] = 1;
}

// ChangeChara asks this to decide whether a release must be paid, and CharactersAvatar to refuse a
// character that is not held. The scenario level plays no part, so a character released at level 0
// counts as held.
bool OwnsCharacter(Account& account, std::int64_t characterId) {
    return FindRow(Rows(account, "UserCharacters"), "CharacterID", characterId) != nullptr;
}

// Makes a player with an empty name and no character. StartTutorial is not run, so the tutorial
// flag stays at 0 and there are no starting gifts. Only the presence of "mode" is checked, and
// each accepted call makes another account.
Answer IssueUid(World& world, const Request& request) {
    if (!Field(request, "mode")) return Refusal("no mode");
    Account& account = NewAccount(world, "", 0);
    return Success({{"User", account.Profile()}}, false);
}

// The add-user call, or the tutorial start that posts to the same path with the identity.
Answer Add(World& world, const Request& request) {
    const std::optional<std::string> name = Field(request, "name");
    const std::optional<std::int64_t> characterId = FieldInt(request, "character_id");
    if (!name || name->empty() || !characterId || !MasterRow(world, "Characters", "ID", *characterId))
        return Refusal("a name and a known character are needed");
    // Exactly one of the two forms must be recognised. A token together with version, os and lang
    // makes both true and is refused; version and os without lang and without a token make both
    // false and are refused too.
    const bool tutorialStart = Field(request, "onetime_token").has_value();
    const bool newPlayer = Field(request, "version") && Field(request, "os") && Field(request, "lang");
    if (tutorialStart == newPlayer)
        return Refusal("form of api/users/add: neither a new player nor a tutorial start");
    // The tutorial start works on the player the caller already has: it sets the name and
    // character in the profile and makes no new account.
    if (tutorialStart) {
        Account* account = Caller(world, request);
        if (account == nullptr) return Refusal("unknown player");
        account->Profile()["Name"] = *name;
        account->Profile()["CharacterID"] = *characterId;
        return Success({}, false);
    }
    // StartTutorial runs before the collections are copied, so the answer already shows the gifts,
    // the money and the flag at 1.
    Account& account = NewAccount(world, *name, *characterId);
    StartTutorial(world, account);
    return Success(AllData(account), false);
}

Answer Login(World& world, const Request& request) {
    Account* account = Caller(world, request);
    // Finding the player is not enough: the uid in the form must also equal the one in the
    // profile. The null check stands first because the comparison reads the account.
    const std::optional<std::string> uid = Field(request, "uid");
    if (account == nullptr || !uid || *uid != account->Profile()["Uid"].as_string())
        return Refusal("unknown player");
    // CheckDateChange compares this stored day with the present one, so a login is what makes its
    // LoginFlg false for the rest of the day.
    account->loginDay = JapanDay(world);
    road::Done(world, *account, "Login");
    // Worked out before the answer's list is built, so presents it may add to the account are
    // already in the UserPresents copied there.
    boost::json::array bonus = LoginBonusOfTheDay(world, *account);
    return Success({{"UserPresents", Rows(*account, "UserPresents")},
                    {"UserLoginBonus", std::move(bonus)},
                    {"Distributions", world.distributions},
                    {"DistributionItems", world.distributionItems}},
                   true);
}

// Stores a code and the player's chosen password for one later TakeOver call. Setting them again
// replaces both, and the earlier code stops working.
Answer TakeOverSetting(World& world, const Request& request) {
    Account* account = Caller(world, request);
    const std::optional<std::string> pass = Field(request, "pass");
    if (account == nullptr || !pass || pass->empty()) return Refusal("a password is needed");
    std::string code;
    do {
        // The sum lies between 1000000000 and 9999999999, so the code has ten digits and no
        // leading zero. The larger constant does not fit in 32 bits, which makes the arithmetic
        // 64-bit and keeps the sum from wrapping.
        code = std::to_string(1000000000u + world.random() % 9000000000u);
    } while ([&] {
        // Draws again while any account holds the code, the caller's own earlier code included.
        // TakeOver depends on this: it stops at the first account whose code matches.
        for (const auto& [id, other] : world.accounts)
            if (other.takeoverCode == code) return true;
        return false;
    }());
    account->takeoverCode = code;
    account->takeoverPass = *pass;
    account->secrets.push_back(*pass);
    return Success({{"TakeoverCode", code}}, true);
}

// The player is found by the code and not by Caller, since the device asking may have no account
// yet. The answer gives that device the id, uid and new token it needs for its later calls.
Answer TakeOver(World& world, const Request& request) {
    const std::string code = Field(request, "code").value_or("");
    const std::string pass = Field(request, "pass").value_or("");
    for (auto& [id, account] : world.accounts) {
        // Accounts without a pending take-over have an empty code, so an empty code in the form
        // would match one of them if it were not skipped here.
        if (code.empty() || account.takeoverCode != code) continue;
        // A wrong password leaves the loop for the same refusal as an unknown code, so the answer
        // does not tell which of the two was wrong. The stored code and password are kept, and the
        // player can try again.
        if (account.takeoverPass.empty() || !SameSecret(pass, account.takeoverPass)) break;
        // A code moves the account once; the old device's token is spent with it.
        account.takeoverCode.clear();
        account.takeoverPass.clear();
        account.RotateToken();
        // Cleared after the rotation, so that whatever RotateToken leaves here is gone as well.
        account.previousToken.clear();
        return Success({{"TakeOver", boost::json::object{{"ID", account.Id()},
                                                         {"Uid", account.Profile()["Uid"]},
                                                         {"OnetimeToken", account.Token()}}}},
                       false);
    }
    return Refusal("the take-over code or password is wrong");
}

// Answers with the collections named by "model": "All" for the whole list, or one of five names.
// The account's rows are only read here.
Answer Download(World& world, const Request& request) {
    Account* account = Caller(world, request);
    const std::string model = Field(request, "model").value_or("");
    if (account == nullptr) return Refusal("unknown player");
    if (model == "All") {
        boost::json::object members = AllData(*account);
        members.erase("User");  // the server adds it with the next token
        return Success(std::move(members), true);
    }
    // Staff rows come together with the items, the same pair that several staff and work calls
    // answer with.
    if (model == "UserStaffs") return WithCollections(*account, {"UserItems", "UserStaffs"}, true);
    // Only these names can be asked for singly. "UserTalks", for example, is part of "All" but is
    // refused on its own.
    for (const char* key : {"UserCharacters", "UserGames", "UserPresents", "UserProssessionAvatars"})
        if (model == key) return WithCollections(*account, {key}, true);
    return Refusal("unknown model " + model);
}

// Any name that is not empty is stored as given; names need not be unique, since players are told
// apart by id.
Answer NameEdit(World& world, const Request& request) {
    Account* account = Caller(world, request);
    const std::optional<std::string> name = Field(request, "name");
    if (account == nullptr || !name || name->empty()) return Refusal("a name is needed");
    account->Profile()["Name"] = *name;
    return Success({}, true);
}

// A held character becomes the club's; one not held is released first, for one item of type
// "CharacterChange".
Answer ChangeChara(World& world, const Request& request) {
    Account* account = Caller(world, request);
    // An absent character_id becomes 0, which then has to pass the master lookup like any other
    // id.
    const std::int64_t characterId = FieldInt(request, "character_id").value_or(0);
    if (account == nullptr || !MasterRow(world, "Characters", "ID", characterId)) return Refusal("no such character");
    if (!OwnsCharacter(*account, characterId)) {
        const boost::json::object* item = ItemOfType(world, "CharacterChange");
        // Two things can be missing: the master item of that type, or the player's row for it.
        // Both leave the pointer null and end in the same refusal as a count of 0, before anything
        // has changed.
        boost::json::object* held = item != nullptr ? FindRow(Rows(*account, "UserItems"), "ItemID", Int(*item, "ID")) : nullptr;
        if (held == nullptr || Int(*held, "Value") < 1) return Refusal("アイテムが足りません");
        (*held)["Value"] = Int(*held, "Value") - 1;
        // A character released this way starts at ScenarioLevelID 0, while the one chosen for a
        // new player starts at 1.
        Rows(*account, "UserCharacters")
            .push_back(boost::json::object{{"UserID", account->Id()}, {"CharacterID", characterId}, {"ScenarioLevelID", 0},
                                           {"FavorabilityRating", 0}, {"DegreeOfContribution", 0}});
    }
    // Reached for a character already held as well, in which case the change costs nothing.
    account->Profile()["CharacterID"] = characterId;
    return WithCollections(*account, {"UserCharacters", "UserItems"}, true);
}

// Sets the costume a held character wears. The character must have a row in UserCharacters and the
// costume a row in the master data.
Answer CharactersAvatar(World& world, const Request& request) {
    Account* account = Caller(world, request);
    const std::int64_t characterId = FieldInt(request, "character_id").value_or(0);
    const std::int64_t avatarId = FieldInt(request, "avatar_id").value_or(0);
    if (account == nullptr || !OwnsCharacter(*account, characterId) ||
        !MasterRow(world, "Avatars", "ID", avatarId))
        return Refusal("not one of the player's characters, or no such costume");
    // A character has one row at most: the first costume adds it, and a later one overwrites its
    // AvatarID. Appending each time would leave old rows for FindRow to meet first.
    boost::json::array& worn = Rows(*account, "UserCharacterAvatars");
    if (auto* row = FindRow(worn, "CharacterID", characterId)) {
        (*row)["AvatarID"] = avatarId;
    } else {
        worn.push_back(
            boost::json::object{{"CharacterID", characterId}, {"AvatarID", avatarId}, {"Value", 1}});
    }
    return Success({}, false);
}

// Changes the favourite only; the club's character in CharacterID stays as it is.
Answer UrgeSet(World& world, const Request& request) {
    Account* account = Caller(world, request);
    const std::int64_t characterId = FieldInt(request, "character_id").value_or(0);
    // Any character may be the favourite, held or not.
    if (account == nullptr || !MasterRow(world, "Characters", "ID", characterId)) return Refusal("no such character");
    account->Profile()["UrageCharacterID"] = characterId;
    return Success({}, true);
}

// Takes the asked number of one item from the player and does nothing else with it. With 5 held
// and a value of 2, 3 remain; a count that reaches 0 keeps its row.
Answer UseItem(World& world, const Request& request) {
    Account* account = Caller(world, request);
    const std::int64_t itemId = FieldInt(request, "item_id").value_or(0);
    const std::int64_t value = FieldInt(request, "value").value_or(0);
    if (account == nullptr) return Refusal("unknown player");
    boost::json::object* held = FindRow(Rows(*account, "UserItems"), "ItemID", itemId);
    // The test for values of 0 or less matters because subtracting a negative value would raise
    // the count.
    if (value <= 0 || held == nullptr || Int(*held, "Value") < value) return Refusal("アイテムが足りません");
    (*held)["Value"] = Int(*held, "Value") - value;
    return WithCollections(*account, {"UserItems"}, true);
}

// Gives one page of the account's dia entries in their stored order, with the page number and the
// last page beside them. An absent page becomes 0 and is refused.
Answer DiaHistory(World& world, const Request& request) {
    Account* account = Caller(world, request);
    const std::int64_t page = FieldInt(request, "page").value_or(0);
    if (account == nullptr || page < 1) return Refusal("pages count from 1");
    const auto count = static_cast<std::int64_t>(account->diaHistory.size());
    // Rounds up: 21 entries give (21 + 9) / 10 = 3 pages. An empty history would give 0, so the
    // lower bound makes it 1.
    const std::int64_t lastPage = std::max<std::int64_t>(1, (count + kHistoryPage - 1) / kHistoryPage);
    boost::json::array data;
    // Page 3 of 21 entries starts at index 20 and stops before 21, so it holds one entry. A page
    // after the last starts at or beyond the count and gives an empty list, not a refusal.
    for (std::int64_t i = (page - 1) * kHistoryPage; i < std::min(count, page * kHistoryPage); ++i)
        data.push_back(account->diaHistory[static_cast<std::size_t>(i)]);
    return Success(
        {{"Page", boost::json::object{{"current_page", page}, {"last_page", lastPage}, {"data", data}}}},
        false);
}

// The month's spending: what the credited receipts paid ("Price" of their packs), or what a test
// has set as the account's "UserMonthlyPrice"; 0 before either.
Answer BillingData(World& world, const Request& request) {
    Account* account = Caller(world, request);
    if (account == nullptr) return Refusal("unknown player");
    // The stored value is passed on as it stands. Looking it up this way does not create the key
    // when it is absent.
    const boost::json::value* paid = account->data.if_contains("UserMonthlyPrice");
    return Success({{"UserMonthlyPrice", paid != nullptr ? *paid : boost::json::value(0)}}, true);
}

Answer CheckDateChange(World& world, const Request& request) {
    Account* account = Caller(world, request);
    if (account == nullptr) return Refusal("unknown player");
    // A negative loginDay counts as no login yet. The day is only compared here, not stored, so
    // repeated calls keep reporting the change until Login records the new day.
    const bool dayChanged = account->loginDay < 0 || account->loginDay != JapanDay(world);
    return Success({{"Banners", Banners()}, {"Gachas", Gachas()}, {"LoginFlg", dayChanged}}, false);
}

}  // namespace

// An emplace does not replace an existing entry, so a path already in the map keeps its earlier
// handler.
void AddUsers(std::map<std::string, Route>& routes) {
    routes.emplace("api/users/issue_uid", IssueUid);
    routes.emplace("api/users/add", Add);
    routes.emplace("api/users/login", Login);
    routes.emplace("api/users/takeover_setting", TakeOverSetting);
    routes.emplace("api/users/takeover", TakeOver);
    routes.emplace("api/users/download", Download);
    routes.emplace("api/users/name_edit", NameEdit);
    routes.emplace("api/users/change_chara", ChangeChara);
    routes.emplace("api/user_characters/avatar", CharactersAvatar);
    routes.emplace("api/users/urage_set", UrgeSet);
    routes.emplace("api/users/use_item", UseItem);
    routes.emplace("api/users/dia_history", DiaHistory);
    routes.emplace("api/users/billing_data", BillingData);
    routes.emplace("api/users/check_date_change", CheckDateChange);
}

void AddUsersFormShapes(std::map<std::string, FormShape>& shapes) {
    // The identity fields are not asked for, as the caller has no account until this call makes
    // one.
    shapes.emplace("api/users/issue_uid", FormShape{{"version"}, {"os"}, {"mode"}});
    // A new player ("version", "os", "lang") or the tutorial start (token and identity); the
    // route tells the two apart.
    shapes.emplace("api/users/add", FormShape{{"name"},
                                              {"character_id"},
                                              {"version", true},
                                              {"os", true},
                                              {"lang", true},
                                              {"onetime_token", true},
                                              {"user_id", true},
                                              {"uid", true}});
    // Login lists its identity by hand: it needs user_id and uid, and no onetime_token is among
    // its fields.
    shapes.emplace("api/users/login", FormShape{{"version"}, {"fcm_token", true}, {"user_id"}, {"uid"}});
    shapes.emplace("api/users/takeover_setting", WithIdentity({{"pass"}}));
    // The form carries the identity fields although a new device has nothing to put in them;
    // IsTakeOverWithoutAccount recognises that case by their blank values.
    shapes.emplace("api/users/takeover", WithIdentity({{"code"}, {"pass"}, {"os"}}));
    shapes.emplace("api/users/download", WithIdentity({{"model"}}));
    shapes.emplace("api/users/name_edit", WithIdentity({{"name"}}));
    shapes.emplace("api/users/change_chara", WithIdentity({{"character_id"}}));
    shapes.emplace("api/user_characters/avatar", WithIdentity({{"avatar_id"}, {"character_id"}}));
    shapes.emplace("api/users/urage_set", WithIdentity({{"character_id"}}));
    shapes.emplace("api/users/use_item", WithIdentity({{"value"}, {"item_id"}}));
    shapes.emplace("api/users/dia_history", WithIdentity({{"page"}}));
    // These last two calls need nothing beyond the identity.
    shapes.emplace("api/users/billing_data", WithIdentity({}));
    shapes.emplace("api/users/check_date_change", WithIdentity({}));
}

}  // namespace qx::standin::routes
