/*
 * Checks the costumes served for each avatar against the client's catalogue file. The test creates
 * a player through the user route, then asks the dress route for one avatar after another and
 * looks up the returned mesh and material paths among the catalogue's assets. Both routes work on
 * the same world, so the player must exist before the first dress request.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <fstream>
#include <iterator>
#include <string>

#include "tools/standin/Routes.h"

namespace qx::standin {
namespace {

// Paths in the answer are relative and are appended directly to these prefixes, so the trailing
// slash is needed.
constexpr const char* kMeshDir = "Assets/SelvoraProject/Resources_moved/Dressup/3dParts/";
constexpr const char* kMaterialDir = "Assets/SelvoraProject/Resources_moved/Dressup/SrcMaterials/";

Answer Post(World& world, const std::string& path, FormFields form) {
    // at() throws for a path that has no route.
    return KnownRoutes().at(path)(world, Request{path, std::move(form)});
}

boost::json::object CatalogAssets() {
    // The path is relative, so the test depends on its working directory. If the file cannot be
    // opened, the text is empty and the parser throws.
    std::ifstream in("content/catalog/catalog.json");
    return boost::json::parse(std::string(std::istreambuf_iterator<char>(in), {})).at("Assets").as_object();
}

// Every part the stand-in dresses a costume in is a model and materials the client's catalogue
// holds, so every costume tap builds a model.
TEST(DressIndexTest, EveryCostumesPartsAreAddressesOfTheCatalogue) {
    World world;
    world.master = boost::json::parse(
                       R"({"Characters":[{"ID":1,"Spell":"Aoi"}],"Avatars":[)"
                       R"({"ID":1,"AvatarType":1},{"ID":2,"AvatarType":2},{"ID":3,"AvatarType":3},{"ID":4,"AvatarType":4},)"
                       R"({"ID":5,"AvatarType":5},{"ID":6,"AvatarType":6},{"ID":7,"AvatarType":7},{"ID":9,"AvatarType":2},)"
                       R"({"ID":10,"AvatarType":3},{"ID":11,"AvatarType":4},{"ID":12,"AvatarType":5},{"ID":13,"AvatarType":6}]})")
                       .as_object();
    const Answer made =
        Post(world, "api/users/add", {{"name", "Mika"}, {"character_id", "1"}, {"version", "1"}, {"os", "t"}, {"lang", "ja"}});
    // Guards the next line, which dereferences begin() and needs at least one account.
    ASSERT_FALSE(world.accounts.empty()) << made.body;
    // The id is read back from the world because the route assigns it.
    const std::string user = std::to_string(world.accounts.begin()->second.Id());
    const boost::json::object assets = CatalogAssets();
    ASSERT_FALSE(assets.empty());
    // Avatar 384 is not in the master above, yet it must get costumes too.
    for (int id : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 384}) {
        SCOPED_TRACE(id);
        const Answer answer = Post(world, "api/dresses/index", {{"user_id", user}, {"avatar_id", std::to_string(id)}});
        const boost::json::value body = boost::json::parse(answer.body);
        const auto& costumes = body.at("Costumes").as_object();
        ASSERT_FALSE(costumes.empty());
        for (const auto& [category, costume] : costumes) {
            SCOPED_TRACE(std::string(category));
            // The kind is the part of the key before the first slash; a key without one is kept
            // whole, since find then returns npos.
            const std::string kind = std::string(category).substr(0, std::string(category).find('/'));
            EXPECT_TRUE(kind == "Skin" || kind == "Tops" || kind == "Bottoms" || kind == "Shoes" || kind == "Accessories");
            EXPECT_EQ(costume.at("AvatarID").to_number<std::int64_t>(), id);
            // Only the mesh lookup is waived for skin; its materials are still checked below.
            EXPECT_TRUE(assets.contains(kMeshDir + std::string(costume.at("MeshPath").as_string())) || kind == "Skin")
                << "the skin's mesh is never loaded";
            for (const auto& material : costume.at("MaterialPaths").as_array())
                EXPECT_TRUE(assets.contains(kMaterialDir + std::string(material.as_string()))) << material;
        }
    }
}

}  // namespace
}  // namespace qx::standin
