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

    static DressupPart Part(std::int32_t id, std::string mesh, std::vector<std::string> materials) {
        return std::make_shared<DressupAssets>(id, std::move(mesh), std::move(materials));
    }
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

TEST_F(DressupTest, AnOutfitIsStoredInItsFixedFormAndReadBackWithoutAccessories) {
    auto& outfit = MakeDressup();
    outfit.ModelName = "Chara_Aoi";
    outfit.IsSetType = false;
    outfit.FaceParts = std::make_shared<DressupAssets>("Faces/Chara_Aoi");
    outfit.BodyParts = Part(12, "Skin/Body", {"Skin/a", "Skin/b"});
    outfit.TopsParts = Part(384, "Avatar/384/Tops", {"Avatar/384/Tops_Base"});
    outfit.AccessoryParts = {Part(7, "Acc/Hat", {}), Part(8, "Acc/Bag", {})};
    PersistUtil::SaveCoordinate(3, outfit);

    const std::string empty = R"({"avatarID":0,"meshKey":"","materialKeys":[]})";
    EXPECT_EQ(engine::PlayerPrefs::GetString("Coordinate_3"),
              R"({"HairParts":)" + empty + R"(,"FaceParts":{"avatarID":0,"meshKey":"Faces/Chara_Aoi","materialKeys":[]},)" +
                  R"("BodyParts":{"avatarID":12,"meshKey":"Skin/Body","materialKeys":["Skin/a","Skin/b"]},)" +
                  R"("TopsParts":{"avatarID":384,"meshKey":"Avatar/384/Tops","materialKeys":["Avatar/384/Tops_Base"]},)" +
                  R"("BottomsParts":)" + empty + R"(,"ShoesParts":)" + empty +
                  R"(,"AccessoryParts":[{"avatarID":7,"meshKey":"Acc/Hat","materialKeys":[]},)" +
                  R"({"avatarID":8,"meshKey":"Acc/Bag","materialKeys":[]}],"PrefabName":"Chara_Aoi","IsSetType":false})");

    auto& restored = MakeDressup();
    ASSERT_TRUE(PersistUtil::LoadCoordinate(restored, 3));
    EXPECT_EQ(restored.ModelName, std::optional<std::string>("Chara_Aoi"));
    EXPECT_FALSE(restored.IsSetType);
    EXPECT_EQ(restored.CostumeIDs(), (std::vector<std::int32_t>{0, 0, 12, 384, 0, 0}));
    EXPECT_EQ(restored.BodyParts->materialKeys, (std::vector<std::string>{"Skin/a", "Skin/b"}));
    EXPECT_TRUE(restored.FaceParts->IsReady());
    // Saved without a mesh key: not there, so the cleared part stays empty.
    EXPECT_FALSE(restored.HairParts->IsReady());
    EXPECT_FALSE(restored.ShoesParts->IsReady());
    EXPECT_TRUE(restored.AccessoryParts.empty());
    EXPECT_FALSE(PersistUtil::LoadCoordinate(restored, 4)) << "nothing stored for another character";
}

TEST_F(DressupTest, AnUnreadableStoredOutfitIsDeleted) {
    const std::string part = R"({"avatarID":1,"meshKey":"m","materialKeys":[]})";
    const std::string parts = R"("HairParts":)" + part + R"(,"FaceParts":)" + part + R"(,"BodyParts":)" + part +
                              R"(,"TopsParts":)" + part + R"(,"BottomsParts":)" + part;
    const struct Case {
        const char* name;
        std::string value;
    } cases[] = {
        {"no JSON", "not json"},
        {"an array", "[1]"},
        {"set flag as text", "{" + parts + R"(,"ShoesParts":)" + part + R"(,"PrefabName":"p","IsSetType":"true"})"},
        {"a part key missing", "{" + parts + R"(,"PrefabName":"p","IsSetType":true})"},
        {"a present part without its id",
         "{" + parts + R"(,"ShoesParts":{"meshKey":"m","materialKeys":[]},"PrefabName":"p","IsSetType":true})"},
        {"materials not a list",
         "{" + parts + R"(,"ShoesParts":{"avatarID":1,"meshKey":"m","materialKeys":"m"},"PrefabName":"p","IsSetType":true})"},
        {"an id beyond 32 bits",
         "{" + parts + R"(,"ShoesParts":{"avatarID":4294967297,"meshKey":"m","materialKeys":[]},"PrefabName":"p","IsSetType":true})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::SetString("Coordinate_5", c.value);
        auto& outfit = MakeDressup();
        EXPECT_FALSE(PersistUtil::LoadCoordinate(outfit, 5));
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("Coordinate_5"));
    }
    // The same outfit whole reads.
    engine::PlayerPrefs::SetString("Coordinate_5",
                                   "{" + parts + R"(,"ShoesParts":)" + part + R"(,"PrefabName":"p","IsSetType":true})");
    EXPECT_TRUE(PersistUtil::LoadCoordinate(MakeDressup(), 5));
}

TEST_F(DressupTest, TheServersCostumesGoToTheSlotsTheirKindsName) {
    auto& outfit = MakeDressup();
    const auto oldTops = Part(1, "Old/Tops", {});
    const auto oldAccessory = Part(2, "Old/Acc", {});
    const auto reset = [&] {
        outfit.ClearCoordinate();
        outfit.TopsParts = oldTops;
        outfit.AccessoryParts = {oldAccessory};
    };

    reset();
    NetworkUtil::Wear(outfit, Answer(R"({"Shoes/Heel":{"AvatarID":30,"MeshPath":"S/Heel","MaterialPaths":["S/Red"]}})"));
    EXPECT_EQ(outfit.CostumeIDs(), (std::vector<std::int32_t>{0, 0, 0, 1, 0, 30, 2}));
    EXPECT_EQ(outfit.ShoesParts->meshKey, std::optional<std::string>("S/Heel"));
    EXPECT_EQ(outfit.ShoesParts->MaterialKeys(), std::vector<std::string>{std::string(DressupAssets::MaterialDir) + "S/Red"});

    reset();
    NetworkUtil::Wear(outfit, Answer(R"({"Skin/A":{"AvatarID":11,"MeshPath":"K","MaterialPaths":[]},)"
                                     R"("Tops/A":{"AvatarID":12,"MeshPath":"T","MaterialPaths":[]},)"
                                     R"("Bottoms/A":{"AvatarID":13,"MeshPath":"B","MaterialPaths":[]},)"
                                     R"("Accessories/A":{"AvatarID":14,"MeshPath":"X","MaterialPaths":[]}})"));
    EXPECT_EQ(outfit.CostumeIDs(), (std::vector<std::int32_t>{0, 0, 11, 12, 13, 0, 14})) << "one accessory replaces the list";
    EXPECT_FALSE(outfit.HairParts->IsReady());

    for (const char* costumes : {R"({"Tops/A":{"AvatarID":12,"MeshPath":"T","MaterialPaths":[]},"Wings/A":{"AvatarID":9,"MeshPath":"W","MaterialPaths":[]}})",
                                 R"({"Tops/A":{"AvatarID":12,"MeshPath":"T","MaterialPaths":[]},"Tops":{"AvatarID":9,"MeshPath":"W","MaterialPaths":[]}})"}) {
        SCOPED_TRACE(costumes);
        reset();
        EXPECT_THROW(NetworkUtil::Wear(outfit, Answer(costumes)), lang::NotImplementedException);
        EXPECT_EQ(outfit.TopsParts->avatarID, 12) << "what came before stays on";
    }
    reset();
    EXPECT_THROW(NetworkUtil::Wear(outfit, DressIndexResponse(R"({"Result":{"Status":"Success","Message":"","Code":""}})")),
                 lang::NullReferenceException);
}

// The model is built from the repo's catalogue, which holds the sample characters' faces and
// hairs and the default costume's tops and bottoms.
class DressupReloadTest : public DressupTest {
protected:
    void SetUp() override {
        DressupTest::SetUp();
        catalog_.emplace();
        ASSERT_TRUE(catalog_->isIndexLoaded());
    }
    void TearDown() override {
        catalog_.reset();
        DressupTest::TearDown();
    }
    static std::string Outcome(const task::Task<void>& reload) {
        if (!reload.IsCompleted()) return "running";
        if (reload.IsCanceled()) return "canceled";
        return reload.IsFaulted() ? "faulted" : "done";
    }

    std::optional<assets::Catalog> catalog_;
};

TEST_F(DressupReloadTest, TheModelIsBuiltFromItsPartsOnceTheyHaveLoaded) {
    auto& outfit = MakeDressup();
    outfit.ModelName = "Chara_Aoi";
    outfit.TopsParts = Part(384, "Avatar/384/Tops", {});
    engine::GameObject::Create("Old", &outfit.transform());
    auto reload = outfit.Reload();
    reload.Start();
    EXPECT_TRUE(ChildNames(outfit).empty()) << "the previous model goes at once";
    RunFrames(10);
    ASSERT_EQ(Outcome(reload), "done");
    EXPECT_EQ(ChildNames(outfit).size(), 3u) << "hair, face and tops";
    const auto tops = outfit.TopsParts->MeshTemplate();
    ASSERT_NE(tops, nullptr);
    const auto face = outfit.FaceParts;

    auto again = outfit.Reload();
    again.Start();
    RunFrames(10);
    ASSERT_EQ(Outcome(again), "done");
    EXPECT_EQ(ChildNames(outfit).size(), 3u);
    EXPECT_EQ(outfit.TopsParts->MeshTemplate(), tops) << "a part keeps its template";
    EXPECT_NE(outfit.FaceParts, face) << "the face is taken anew";
}

TEST_F(DressupReloadTest, FailuresCancellationAndASecondReload) {
    auto& outfit = MakeDressup();
    EXPECT_EQ(outfit.CostumeIDs(), (std::vector<std::int32_t>(6, 0)));
    std::exception_ptr error;
    outfit.Reload().Forget([&](std::exception_ptr e) { error = e; });
    EXPECT_THROW(std::rethrow_exception(error), lang::InvalidOperationException) << "no model name";

    outfit.ModelName = "Chara_Aoi";
    outfit.BottomsParts = Part(1, "Avatar/1/Missing", {});
    error = nullptr;
    outfit.Reload().Forget([&](std::exception_ptr e) { error = e; });
    RunFrames(10);
    ASSERT_TRUE(error);
    EXPECT_THROW(std::rethrow_exception(error), lang::NullReferenceException);
    EXPECT_EQ(ChildNames(outfit).size(), 2u) << "the parts before the missing one stay";

    outfit.BottomsParts = Part(384, "Avatar/384/Bottoms", {});
    task::CancellationTokenSource source;
    auto canceled = outfit.Reload(source.Token());
    canceled.Start();
    source.Cancel();
    RunFrames(10);
    EXPECT_EQ(Outcome(canceled), "canceled");
    EXPECT_TRUE(ChildNames(outfit).empty());

    auto first = outfit.Reload();
    auto second = outfit.Reload();
    first.Start();
    second.Start();
    RunFrames(10);
    EXPECT_EQ(Outcome(first), "canceled") << "a later reload replaces an earlier one";
    EXPECT_EQ(Outcome(second), "done");
    EXPECT_EQ(ChildNames(outfit).size(), 3u) << "one model";
}

}  // namespace
}  // namespace Selvora::Scripts::Dressup
