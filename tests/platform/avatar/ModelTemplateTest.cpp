#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/avatar/model/Material.h"
#include "platform/avatar/model/ModelSearch.h"
#include "platform/avatar/model/ModelTemplate.h"
#include "platform/avatar/model/ShoeDressupParams.h"
#include "platform/avatar/model/SkinnedMesh.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lang/Exceptions.h"
#include "tests/support/EngineHarness.h"

namespace avatar {
namespace {

class ModelTemplateTest : public qx::testing::EngineTest {};

constexpr const char* kShoe = R"({
  "Name": "Heel", "ShoeDressupParams": {"BodyOffset": [0, 0.05, 0], "IsAngled": true},
  "Children": [
    {"Name": "Heel_Mesh", "SkinnedMesh": {"Materials": ["Red", "Sole"]}},
    {"Name": "skelton", "Children": [
      {"Name": "Hips", "Position": [0, 0.9, 0], "Children": [
        {"Name": "Foot_L", "Position": [-0.1, -0.8, 0], "Rotation": [30, 0, 0], "Scale": [2, 2, 2]},
        {"Name": "Strap", "Active": false}]}]}]})";

TEST_F(ModelTemplateTest, AnInstanceIsTheDescribedTreeWithItsComponents) {
    const auto model = ModelTemplate::Parse("Costumes/Shoes/Heel.model", kShoe);
    auto& root = engine::Instantiate(*model);
    EXPECT_EQ(root.name(), "Heel.model(Clone)");
    auto* params = root.GetComponent<ShoeDressupParams>();
    ASSERT_NE(params, nullptr);
    EXPECT_TRUE(params->IsAngled);
    EXPECT_EQ(params->BodyOffset, (engine::Vector3{0, 0.05f, 0}));

    auto* foot = ModelSearch::FindDeep(root, "Foot_L");
    ASSERT_NE(foot, nullptr);
    EXPECT_EQ(foot->transform().localPosition(), (engine::Vector3{-0.1f, -0.8f, 0}));
    EXPECT_NEAR(foot->transform().localEulerAngles().x, 30, 1e-3);
    EXPECT_EQ(foot->transform().localScale(), (engine::Vector3{2, 2, 2}));
    EXPECT_NEAR(foot->transform().position().y, 0.1f, 1e-5);
    EXPECT_FALSE(ModelSearch::FindDeep(root, "Strap")->activeSelf());

    auto* mesh = ModelSearch::FirstSkinnedMesh(root);
    ASSERT_NE(mesh, nullptr);
    std::vector<std::string> materials, bones;
    for (const auto& m : mesh->sharedMaterials) materials.push_back(m->Name);
    for (const auto& b : mesh->bones) bones.push_back(b->name());
    EXPECT_EQ(materials, (std::vector<std::string>{"Red", "Sole"}));
    EXPECT_EQ(bones, (std::vector<std::string>{"Hips", "Foot_L", "Strap"})) << "the skeleton's objects, depth first";

    // Two instances share the template's materials and have bones of their own.
    auto& second = engine::Instantiate(*model);
    auto* other = ModelSearch::FirstSkinnedMesh(second);
    EXPECT_EQ(other->sharedMaterials[0], mesh->sharedMaterials[0]);
    EXPECT_NE(other->bones[0].Get(), mesh->bones[0].Get());
    // A bone moved elsewhere stays the mesh's bone.
    mesh->bones[1]->transform().SetParent(&root.transform(), true);
    EXPECT_EQ(mesh->bones[1]->transform().parent(), &root.transform());
    EXPECT_NEAR(mesh->bones[1]->transform().position().y, 0.1f, 1e-5) << "keeping its world pose";
}

TEST_F(ModelTemplateTest, SearchesGoDepthFirstAndSkipInactiveWhereSaid) {
    const auto model = ModelTemplate::Parse("m", R"({"Children":[
        {"Name": "A", "Children": [{"Name": "X", "Position": [1, 0, 0]}, {"Name": "X", "Active": false}]},
        {"Name": "X", "Position": [2, 0, 0]},
        {"Name": "B", "Children": [{"Name": "Mesh", "SkinnedMesh": {}}]},
        {"Name": "Mesh2", "SkinnedMesh": {"Materials": ["Late"]}}]})");
    auto& root = engine::Instantiate(*model);
    EXPECT_EQ(ModelSearch::FindDeep(root, "X")->transform().localPosition().x, 1) << "the first in depth-first order";
    EXPECT_EQ(ModelSearch::FindAllActive(root, "X").size(), 2u) << "the inactive one left out";
    EXPECT_EQ(ModelSearch::FirstSkinnedMesh(root)->gameObject().name(), "Mesh");
    EXPECT_TRUE(ModelSearch::FirstSkinnedMesh(root)->bones.empty()) << "no skeleton, no bones";
    EXPECT_EQ(ModelSearch::FindDeep(root, "Nothing"), nullptr);
}

TEST_F(ModelTemplateTest, MalformedDescriptionsAreRefused) {
    for (const char* bytes : {"not json", "[1]", R"({"Name": 3})", R"({"Children": {}})", R"({"Position": [1, 2]})",
                              R"({"Rotation": [1, "a", 3]})", R"({"Active": "no"})", R"({"SkinnedMesh": []})",
                              R"({"SkinnedMesh": {"Materials": [1]}})", R"({"ShoeDressupParams": {"IsAngled": 1}})"}) {
        SCOPED_TRACE(bytes);
        EXPECT_THROW(ModelTemplate::Parse("m", bytes), lang::FormatException);
    }
    // A bone chain as deep as a skeleton's reads; one past the limit is refused.
    const auto chain = [](int depth) {
        std::string node = R"({"Name":"b"})";
        for (int i = 0; i < depth; ++i) node = R"({"Name":"b","Children":[)" + node + "]}";
        return node;
    };
    EXPECT_NO_THROW(ModelTemplate::Parse("m", chain(100)));
    EXPECT_THROW(ModelTemplate::Parse("m", chain(200)), lang::FormatException);
    EXPECT_THROW(Material::Parse("m", R"({"Name": 1})"), lang::FormatException);
    EXPECT_EQ(Material::Parse("Fallback", R"({"Color": "red"})")->Name, "Fallback");
}

}  // namespace
}  // namespace avatar
