/*
 * Checks two ways a Dressup gets its pieces: from the text that PersistUtil keeps in PlayerPrefs,
 * and from the costumes in a server answer that NetworkUtil puts on. The cases fill the part slots
 * of a fresh Dressup, run a save, load or wear, and then compare ids, keys or the part pointers
 * themselves. Stored text sits under "Coordinate_" plus a number, so a load finds a save only
 * under the same number. A load either succeeds as a whole or changes nothing, while a wear that
 * throws keeps what it has already put on.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/kit/dressup/Dressup.h"
#include "game/kit/dressup/NetworkUtil.h"
#include "game/kit/dressup/PersistUtil.h"
#include "game/server/response/DressIndexResponse.h"
#include "platform/assets/Catalog.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lang/Exceptions.h"
#include "platform/task/CancellationTokenSource.h"
#include "tests/support/EngineHarness.h"

namespace Selvora::Scripts::Dressup {
namespace {

using VxModule::Network::Response::DressIndexResponse;

class DressupTest : public qx::testing::EngineTest {
protected:
    Dressup& MakeDressup() { return *engine::GameObject::Create("Dressup").AddComponent<Dressup>(); }

    // Makes a new object on each call, so two parts with equal content still differ as pointers.
    // The cases below use this to tell a part that was kept from one that was rebuilt alike.
    static DressupPart Part(std::int32_t id, std::string mesh, std::vector<std::string> materials) {
        return std::make_shared<DressupAssets>(id, std::move(mesh), std::move(materials));
    }
    // The costumes text is spliced in unescaped, so it has to be a complete JSON value by itself.
    static DressIndexResponse Answer(const std::string& costumes) {
        return DressIndexResponse(R"({"Result":{"Status":"Success","Message":"","Code":""},"Costumes":)" + costumes + "}");
    }
    static std::vector<std::string> ChildNames(const Dressup& dressup) {
        std::vector<std::string> names;
        for (std::int32_t i = 0; i < dressup.transform().childCount(); ++i) {
            auto& child = dressup.transform().GetChild(i).gameObject();
            if (!child.isDestroyPending()) names.push_back(child.name());
        }
        return names;
    }
};

TEST_F(DressupTest, AnOutfitIsStoredInItsFixedFormAndReadBackAsItWasSaved) {
    auto& outfit = MakeDressup();
    outfit.ModelName = "Chara_Aoi";
    outfit.IsSetType = false;
    // The one-argument form sets just the mesh key: the stored text below shows id 0 and no
    // materials, and such a part still counts as ready once loaded.
    outfit.FaceParts = std::make_shared<DressupAssets>("Faces/Chara_Aoi");
    outfit.BodyParts = Part(12, "Skin/Body", {"Skin/a", "Skin/b"});
    outfit.TopsParts = Part(384, "Avatar/384/Tops", {"Avatar/384/Tops_Base"});
    outfit.AccessoryParts = {Part(7, "Acc/Hat", {}), Part(8, "Acc/Bag", {})};
    PersistUtil::SaveCoordinate(3, outfit);

    // Hair, bottoms and shoes are not set in this outfit. They are still written, as a part with
    // id 0 and an empty mesh key, because a load fails when one of the fixed slots is missing.
    const std::string empty = R"({"avatarID":0,"meshKey":"","materialKeys":[]})";
    // The whole text is compared, so a renamed key, a changed key order or added whitespace fails
    // here, even if the loader could still read the result.
    EXPECT_EQ(engine::PlayerPrefs::GetString("Coordinate_3"),
              R"({"HairParts":)" + empty + R"(,"FaceParts":{"avatarID":0,"meshKey":"Faces/Chara_Aoi","materialKeys":[]},)" +
                  R"("BodyParts":{"avatarID":12,"meshKey":"Skin/Body","materialKeys":["Skin/a","Skin/b"]},)" +
                  R"("TopsParts":{"avatarID":384,"meshKey":"Avatar/384/Tops","materialKeys":["Avatar/384/Tops_Base"]},)" +
                  R"("BottomsParts":)" + empty + R"(,"ShoesParts":)" + empty +
                  R"(,"AccessoryParts":[{"avatarID":7,"meshKey":"Acc/Hat","materialKeys":[]},)" +
                  R"({"avatarID":8,"meshKey":"Acc/Bag","materialKeys":[]}],"PrefabName":"Chara_Aoi","IsSetType":false})");

    // A second Dressup, so what it holds after the load can come from nowhere but the stored text.
    auto& restored = MakeDressup();
    ASSERT_TRUE(PersistUtil::LoadCoordinate(restored, 3));
    EXPECT_EQ(restored.ModelName, std::optional<std::string>("Chara_Aoi"));
    EXPECT_FALSE(restored.IsSetType);
    EXPECT_EQ(restored.BodyParts->materialKeys, (std::vector<std::string>{"Skin/a", "Skin/b"}));
    EXPECT_TRUE(restored.FaceParts->IsReady());
    // Saved without a mesh key: not there, so the cleared part stays empty.
    EXPECT_FALSE(restored.HairParts->IsReady());
    EXPECT_FALSE(restored.ShoesParts->IsReady());
    ASSERT_EQ(restored.AccessoryParts.size(), 2u) << "both accessories come back";
    // The six fixed slots come first, then the accessories in list order. Hair and face give 0,
    // body 12, tops 384, bottoms and shoes 0, then 7 and 8. An empty slot gives 0 and is not
    // skipped, so positions stay fixed.
    EXPECT_EQ(restored.CostumeIDs(), (std::vector<std::int32_t>{0, 0, 12, 384, 0, 0, 7, 8}));
    EXPECT_EQ(restored.AccessoryParts[1]->meshKey, std::optional<std::string>("Acc/Bag"));
    EXPECT_TRUE(restored.AccessoryParts[0]->IsReady());
    EXPECT_EQ(PersistUtil::ToJson(restored), engine::PlayerPrefs::GetString("Coordinate_3")) << "saved again, the same text";
    EXPECT_FALSE(PersistUtil::LoadCoordinate(restored, 4)) << "nothing stored for another character";
}

// A failed load returns false, removes the key and leaves the outfit untouched. The loader
// therefore has to read the whole text before it assigns anything. AccessoryParts is absent from
// several cases, but that is not their fault: the next test loads an outfit without it.
TEST_F(DressupTest, AnUnreadableStoredOutfitIsDeletedAndLeavesTheOutfitAsItWas) {
    const std::string part = R"({"avatarID":1,"meshKey":"m","materialKeys":[]})";
    // Five of the six fixed slots, without the outer braces, so a case can add its own ShoesParts
    // and then the tail. Joined directly to the tail, it gives the outfit with a part key missing.
    const std::string parts = R"("HairParts":)" + part + R"(,"FaceParts":)" + part + R"(,"BodyParts":)" + part +
                              R"(,"TopsParts":)" + part + R"(,"BottomsParts":)" + part;
    const std::string tail = R"(,"PrefabName":"p","IsSetType":true})";
    // Apart from the first two, the cases are well-formed outfits with a single fault. The id
    // 4294967297 is 2^32 + 1: cut down to 32 bits it would become 1 and pass for an ordinary id,
    // so the range has to be checked before narrowing.
    const struct Case {
        const char* name;
        std::string value;
    } cases[] = {
        {"no JSON", "not json"},
        {"an array", "[1]"},
        {"set flag as text", "{" + parts + R"(,"ShoesParts":)" + part + R"(,"PrefabName":"p","IsSetType":"true"})"},
        {"a part key missing", "{" + parts + tail},
        {"a present part without its id", "{" + parts + R"(,"ShoesParts":{"meshKey":"m","materialKeys":[]})" + tail},
        {"a body part without its id",
         R"({"HairParts":)" + part + R"(,"FaceParts":)" + part + R"(,"BodyParts":{"meshKey":"m","materialKeys":[]})" +
             R"(,"TopsParts":)" + part + R"(,"BottomsParts":)" + part + R"(,"ShoesParts":)" + part + tail},
        {"materials not a list",
         "{" + parts + R"(,"ShoesParts":{"avatarID":1,"meshKey":"m","materialKeys":"m"})" + tail},
        {"an id beyond 32 bits",
         "{" + parts + R"(,"ShoesParts":{"avatarID":4294967297,"meshKey":"m","materialKeys":[]})" + tail},
        // Everything before the last accessory reads; the outfit still takes none of it.
        {"an accessory not a part",
         "{" + parts + R"(,"ShoesParts":)" + part + R"(,"AccessoryParts":[)" + part + R"(,3])" + tail},
        {"an accessory without materials",
         "{" + parts + R"(,"ShoesParts":)" + part + R"(,"AccessoryParts":[{"avatarID":1,"meshKey":"m"}])" + tail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored anew for each case, because the failed load deletes the key.
        engine::PlayerPrefs::SetString("Coordinate_5", c.value);
        auto& outfit = MakeDressup();
        outfit.ModelName = "Before";
        outfit.IsSetType = false;
        const DressupPart tops = Part(9, "Before/Tops", {"Before/Red"});
        const DressupPart hat = Part(10, "Before/Hat", {});
        outfit.TopsParts = tops;
        outfit.AccessoryParts = {hat};
        // Nobody set the face here, so this keeps whatever a new Dressup starts with, and the load
        // must not replace even that.
        const DressupPart face = outfit.FaceParts;
        EXPECT_FALSE(PersistUtil::LoadCoordinate(outfit, 5));
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("Coordinate_5"));
        EXPECT_EQ(outfit.ModelName, std::optional<std::string>("Before"));
        EXPECT_FALSE(outfit.IsSetType);
        EXPECT_EQ(outfit.TopsParts, tops);
        EXPECT_EQ(outfit.FaceParts, face);
        EXPECT_EQ(outfit.AccessoryParts, std::vector<DressupPart>{hat});
    }
}

// A load merges into the outfit. A stored part with an empty mesh key leaves the slot's old part
// in place, and a missing accessory list leaves the old list. The shoes and hat are compared as
// pointers, so rebuilding them with equal content would fail too.
TEST_F(DressupTest, WhatAStoredOutfitHoldsReplacesOnlyThosePieces) {
    const std::string empty = R"({"avatarID":0,"meshKey":"","materialKeys":[]})";
    auto& outfit = MakeDressup();
    const DressupPart shoes = Part(4, "Kept/Shoes", {});
    const DressupPart hat = Part(5, "Kept/Hat", {});
    outfit.ShoesParts = shoes;
    outfit.AccessoryParts = {hat};
    // Saved without accessories at all, by an older writer, and with an empty shoes part.
    engine::PlayerPrefs::SetString(
        "Coordinate_2", R"({"HairParts":)" + empty + R"(,"FaceParts":)" + empty + R"(,"BodyParts":)" + empty +
                            R"(,"TopsParts":{"avatarID":2,"meshKey":"T","materialKeys":["a"]},"BottomsParts":)" + empty +
                            R"(,"ShoesParts":)" + empty + R"(,"PrefabName":"","IsSetType":true})");
    ASSERT_TRUE(PersistUtil::LoadCoordinate(outfit, 2));
    EXPECT_EQ(outfit.ShoesParts, shoes) << "a part with an empty mesh key is not there";
    EXPECT_EQ(outfit.AccessoryParts, std::vector<DressupPart>{hat});
    EXPECT_EQ(outfit.TopsParts->avatarID, 2);
    EXPECT_EQ(outfit.ModelName, std::nullopt) << "written as empty text, read as none";
}

// The text before the slash in a costume's key picks the slot, and "Skin" means the body. Slots
// the answer does not mention keep their pieces.
TEST_F(DressupTest, TheServersCostumesGoToTheSlotsTheirKindsName) {
    auto& outfit = MakeDressup();
    const auto oldTops = Part(1, "Old/Tops", {});
    const auto oldAccessory = Part(2, "Old/Acc", {});
    // Puts ids 1 and 2 back on before each wear, so the id list shows which pieces were replaced
    // and which stayed.
    const auto reset = [&] {
        outfit.ClearCoordinate();
        outfit.TopsParts = oldTops;
        outfit.AccessoryParts = {oldAccessory};
    };

    reset();
    NetworkUtil::Wear(outfit, Answer(R"({"Shoes/Heel":{"AvatarID":30,"MeshPath":"S/Heel","MaterialPaths":["S/Red"]}})"));
    // Only the shoes change: the old tops keep id 1 in the fourth place and the old accessory
    // follows the six slots with id 2.
    EXPECT_EQ(outfit.CostumeIDs(), (std::vector<std::int32_t>{0, 0, 0, 1, 0, 30, 2}));
    EXPECT_EQ(outfit.ShoesParts->meshKey, std::optional<std::string>("S/Heel"));
    // MaterialKeys() returns the server's path with MaterialDir in front, whereas meshKey holds
    // the mesh path just as it was sent.
    EXPECT_EQ(outfit.ShoesParts->MaterialKeys(), std::vector<std::string>{std::string(DressupAssets::MaterialDir) + "S/Red"});

    reset();
    NetworkUtil::Wear(outfit, Answer(R"({"Skin/A":{"AvatarID":11,"MeshPath":"K","MaterialPaths":[]},)"
                                     R"("Tops/A":{"AvatarID":12,"MeshPath":"T","MaterialPaths":[]},)"
                                     R"("Bottoms/A":{"AvatarID":13,"MeshPath":"B","MaterialPaths":[]},)"
                                     R"("Accessories/A":{"AvatarID":14,"MeshPath":"X","MaterialPaths":[]}})"));
    EXPECT_EQ(outfit.CostumeIDs(), (std::vector<std::int32_t>{0, 0, 11, 12, 13, 0, 14})) << "one accessory replaces the list";
    EXPECT_FALSE(outfit.HairParts->IsReady());

    // An unknown kind and a key without a slash both throw. Costumes are taken in the order of the
    // text: sorted by key, "Tops" would come before "Tops/A" and throw before id 12 was put on.
    for (const char* costumes : {R"({"Tops/A":{"AvatarID":12,"MeshPath":"T","MaterialPaths":[]},"Wings/A":{"AvatarID":9,"MeshPath":"W","MaterialPaths":[]}})",
                                 R"({"Tops/A":{"AvatarID":12,"MeshPath":"T","MaterialPaths":[]},"Tops":{"AvatarID":9,"MeshPath":"W","MaterialPaths":[]}})"}) {
        SCOPED_TRACE(costumes);
        reset();
        EXPECT_THROW(NetworkUtil::Wear(outfit, Answer(costumes)), lang::NotImplementedException);
        EXPECT_EQ(outfit.TopsParts->avatarID, 12) << "what came before stays on";
    }
    reset();
    // An answer with no Costumes at all throws a different exception from an unknown kind.
    EXPECT_THROW(NetworkUtil::Wear(outfit, DressIndexResponse(R"({"Result":{"Status":"Success","Message":"","Code":""}})")),
                 lang::NullReferenceException);
}

}  // namespace
}  // namespace Selvora::Scripts::Dressup
