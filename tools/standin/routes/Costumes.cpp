// Costumes, their 3D parts and the paid episodes.
#include <boost/json/object.hpp>

#include <string>
#include <vector>

#include "tools/standin/routes/Feature.h"

namespace qx::standin {

namespace {

using namespace feature;

// Keeps one row per costume and counts copies in "Value": the first copy adds a row with 1, a
// second raises it to 2. Both the purchase and the creation of a costume end here.
void Own(Account& account, std::int64_t avatarId) {
    boost::json::array& owned = Rows(account, "UserProssessionAvatars");
    if (boost::json::object* row = RowWith(owned, "AvatarID", avatarId)) {
        (*row)["Value"] = IntOf(*row, "Value") + 1;
    } else {
        owned.push_back(boost::json::object{{"UserID", account.Id()}, {"AvatarID", avatarId}, {"Value", 1}});
    }
}

// Spends the costume's dia and money and adds it to the owned costumes. The profile goes out as
// a one-element array, the one answer that carries it so.
Answer AvatarBuy(World& world, const Request& request) {
    Account& account = *Player(world, request);
    const std::int64_t avatarId = Number(request, "avatar_id").value_or(0);
    const boost::json::object* avatar = MasterRow(world, "Avatars", avatarId);
    if (avatar == nullptr) return Refusal("no costume " + std::to_string(avatarId));
    const std::int64_t dia = IntOf(*avatar, "Dia");
    const std::int64_t money = IntOf(*avatar, "Money");
    // Free and paid dia count together towards the price: 100 of one and 250 of the other cover a
    // price of 300.
    const std::int64_t diaHeld = IntOf(account.Profile(), "DiaFree") + IntOf(account.Profile(), "DiaToll");
    // Both currencies are checked before either is taken. With enough dia but too little money the
    // call is refused and the dia stays; moving TakeDia above this test would lose it.
    if (diaHeld < dia || IntOf(account.Profile(), "Money") < money)
        return Refusal("not enough to buy the costume");
    TakeDia(account, dia);
    TakeMoney(account, money);
    Own(account, avatarId);
    // The body is built after the spending and after Own, so it lists the new costume. The "User"
    // entry is then set to an array holding the profile with its reduced balances.
    boost::json::object body = Success(account, {"UserProssessionAvatars"});
    body["User"] = boost::json::array{account.Profile()};
    return Reply(body, true);
}

// Takes the episode costume's materials and adds its costume.
Answer AvatarCreating(World& world, const Request& request) {
    Account& account = *Player(world, request);
    // Here avatar_id is the id of an "EpisodeAvatars" row, not of a costume. The costume the
    // player receives is the one that row names in its own "AvatarID".
    const std::int64_t episodeAvatarId = Number(request, "avatar_id").value_or(0);
    const boost::json::object* episodeAvatar = MasterRow(world, "EpisodeAvatars", episodeAvatarId);
    if (episodeAvatar == nullptr) return Refusal("no episode costume " + std::to_string(episodeAvatarId));
    // Collects an item id and an amount from each material row of this episode costume. When the
    // table is absent or has no matching row the list stays empty, and the costume is then made
    // without taking anything.
    std::vector<std::pair<std::int64_t, std::int64_t>> materials;
    if (const boost::json::value* rows = world.master.if_contains("EpisodeAvatarMaterials");
        rows && rows->is_array()) {
        for (const boost::json::value& row : rows->as_array()) {
            if (row.is_object() && IntOf(row.as_object(), "EpisodeAvatarID") == episodeAvatarId) {
                materials.emplace_back(IntOf(row.as_object(), "ItemID"), IntOf(row.as_object(), "Value"));
            }
        }
    }
    boost::json::array& items = Rows(account, "UserItems");
    // The first loop only checks and the second takes, so a refusal leaves the items whole. If 3
    // of item 7 and 2 of item 9 are needed and the player holds 3 and 1, the call stops at item 9
    // with item 7 untouched.
    for (const auto& [itemId, value] : materials) {
        const boost::json::object* held = RowWith(items, "ItemID", itemId);
        if (held == nullptr || IntOf(*held, "Value") < value) return Refusal("not enough materials");
    }
    for (const auto& [itemId, value] : materials) TakeItem(account, itemId, value);
    Own(account, IntOf(*episodeAvatar, "AvatarID"));
    boost::json::object body =
        Success(account, {"UserItems", "UserProssessionAvatars", "UserOrderMissions", "UserMissionCounters"});
    body["MissionInfo"] = false;
    return Reply(body, true);
}

// One part of a costume. Category becomes the part's key in the "Costumes" object, so the parts of
// one costume need different categories.
struct SamplePart {
    const char* Category;
    const char* Mesh;
    const char* Material;
};

// The catalogue's sample models by costume type (Set 1 to Others 7), two looks of each: the
// costume's id picks one, so the same costume always has the same parts.
std::vector<SamplePart> SampleParts(std::int64_t type, std::int64_t avatarId) {
    // Comparing with 0 rather than 1 also holds for negative ids, where % gives -1. For type 2, id
    // 101 gets the blue blouse and 102 the white one.
    const bool odd = avatarId % 2 != 0;
    switch (type) {
        // This type has a single look: the id plays no role, and both parts are returned each
        // time.
        case 1:
            return {{"Tops/Dress", "Costumes/Set/Dress.model", "Costumes/Set/Dress_Black.asset"},
                    {"Shoes/Pumps", "Costumes/Shoes/Pumps.model", "Costumes/Shoes/Pumps_Red.asset"}};
        case 2:
            return {{"Tops/Blouse", "Costumes/Tops/Blouse.model",
                     odd ? "Costumes/Tops/Blouse_Blue.asset" : "Costumes/Tops/Blouse_White.asset"}};
        case 3:
            return {{"Bottoms/Skirt", "Costumes/Bottoms/Skirt.model",
                     odd ? "Costumes/Bottoms/Skirt_Red.asset" : "Costumes/Bottoms/Skirt_Navy.asset"}};
        case 4:
            // Here the id picks a different part, category included, and not just another
            // material. SamplePart is spelled out because the branches of ?: cannot be bare brace
            // lists.
            return {odd ? SamplePart{"Shoes/Sneakers", "Costumes/Shoes/Sneakers.model", "Costumes/Shoes/Sneakers_White.asset"}
                        : SamplePart{"Shoes/Pumps", "Costumes/Shoes/Pumps.model", "Costumes/Shoes/Pumps_Red.asset"}};
        // Types 5 and 7 share the accessory pair.
        case 5:
        case 7:
            return {odd ? SamplePart{"Accessories/Hat", "Costumes/Accessories/Hat.model", "Costumes/Accessories/Hat_Straw.asset"}
                        : SamplePart{"Accessories/Ribbon", "Costumes/Accessories/Ribbon.model",
                                     "Costumes/Accessories/Ribbon_Pink.asset"}};
        case 6:
            return {{"Skin/Body", "Costumes/Skin/Body/female_socks_flat.model",
                     odd ? "Skin/Body/Tan_Body.asset" : "Skin/Body/Pale_Body.asset"}};
        // An unknown type gives no parts, so DressIndex then answers with an empty "Costumes"
        // object.
        default:
            return {};
    }
}

// A master costume gets the sample parts of its type; the default costume, and any other, two
// parts named after its id, "Avatar/<id>/Tops" and ".../Bottoms".
Answer DressIndex(World& world, const Request& request) {
    boost::json::object body = Success(*Player(world, request), {});
    const std::int64_t avatarId = Number(request, "avatar_id").value_or(0);
    boost::json::object costumes;
    constexpr std::int64_t kDefaultCostume = 384;
    // The default costume skips the lookup, so it gets the parts named after its id even if the
    // master has a row 384. A missing avatar_id becomes 0 and goes through the lookup like any
    // other id.
    const boost::json::object* avatar = avatarId != kDefaultCostume ? MasterRow(world, "Avatars", avatarId) : nullptr;
    if (avatar != nullptr) {
        for (const SamplePart& part : SampleParts(IntOf(*avatar, "AvatarType"), avatarId)) {
            costumes[part.Category] = boost::json::object{
                {"AvatarID", avatarId}, {"MeshPath", part.Mesh}, {"MaterialPaths", boost::json::array{part.Material}}};
        }
    } else {
        // For costume 384 this gives the key "Tops/Mesh" with the mesh path "Avatar/384/Tops" and
        // the materials "Avatar/384/Tops_Base" and "Avatar/384/Tops_Shade", then the same for
        // "Bottoms".
        const std::string root = "Avatar/" + std::to_string(avatarId) + "/";
        for (const char* part : {"Tops", "Bottoms"}) {
            costumes[std::string(part) + "/Mesh"] = boost::json::object{
                {"AvatarID", avatarId},
                {"MeshPath", root + part},
                {"MaterialPaths", boost::json::array{root + part + "_Base", root + part + "_Shade"}}};
        }
    }
    body["Costumes"] = std::move(costumes);
    return Reply(body, false);
}

// No scene sends them; they answer the envelope alone.
Answer EpisodeCall(World& world, const Request& request) {
    // Serves both episode paths and changes nothing in the account: no dia is spent and no episode
    // is recorded.
    return Reply(Success(*Player(world, request), {}), false);
}

}  // namespace

void AddCostumeRoutes(RouteTable& routes) {
    routes.insert({{"api/avatars/buy", AvatarBuy},
                   {"api/avatars/creating", AvatarCreating},
                   {"api/dresses/index", DressIndex},
                   {"api/episodes/buy", EpisodeCall},
                   {"api/episodes/play_episode", EpisodeCall}});
}

void AddCostumeFormShapes(FormShapeTable& shapes) {
    // WithIdentity fits requests that keep their identity fields together. The two episode shapes
    // are written out in full because the token comes first and user_id and uid last, with the
    // call's own fields between; sp_flg may be absent.
    shapes.insert({{"api/avatars/buy", WithIdentity({{"avatar_id"}})},
                   {"api/avatars/creating", WithIdentity({{"avatar_id"}})},
                   {"api/dresses/index", WithIdentity({{"avatar_id"}})},
                   // The episode requests lay out their identity around their own fields.
                   {"api/episodes/buy", {{"onetime_token"}, {"episode_id"}, {"user_id"}, {"uid"}}},
                   {"api/episodes/play_episode",
                    {{"onetime_token"},
                     {"episode_id"},
                     {"chapter"},
                     {"episode"},
                     {"sp_flg", true},
                     {"user_id"},
                     {"uid"}}}});
}

}  // namespace qx::standin
