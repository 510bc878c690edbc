/*
 * Checks how the costume index is read, where "Costumes" is a JSON object whose keys become the
 * categories and whose entries become a list. The table tests run a fragment through one of three
 * readers, for the number of costumes, the first id or the number of materials, and expect a
 * number or, with std::nullopt, a failure. The fixture test then follows two full entries through
 * to their paths and order.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/server/apis/dresses/IndexRequest.h"
#include "game/server/response/DressIndexResponse.h"
#include "tests/game/server/apis/AnswerTable.h"

namespace Selvora::Testing {
namespace {

using VxModule::Network::Response::DressIndexResponse;

class DressValueTest : public AnswerTableTest {};

TEST_P(DressValueTest, ReadsTheCostumesByTheirRules) { Check(); }

// -1 for no list.
std::int64_t Count(const std::string& members) {
    const DressIndexResponse answer(Bare(members));
    // An object without entries gives 0 and so stays distinct from -1, which stands for a list
    // that is not there at all.
    return answer.Costumes() ? static_cast<std::int64_t>(answer.Costumes()->size()) : -1;
}
// Goes to the first costume without testing for the list, so a row that uses it has to supply an
// object with at least one entry. A -1 from here is a real id, as in the AvatarIdNegative row, and
// not the sign for a missing list that the other two readers use.
std::int64_t FirstId(const std::string& members) {
    return DressIndexResponse(Bare(members)).Costumes()->at(0).avatarID();
}
// -1 for no list of materials.
std::int64_t Materials(const std::string& members) {
    // The answer is kept in a local so that it outlives the reference taken from it on the next
    // line.
    const DressIndexResponse answer(Bare(members));
    const auto& paths = answer.Costumes()->at(0).materialPaths();
    return paths ? static_cast<std::int64_t>(paths->size()) : -1;
}

// Null is treated differently by place, which is easy to break: for "Costumes" it means no list,
// for MeshPath it is accepted, and for an entry, AvatarID or MaterialPaths it fails. Inside the
// material list a null still counts, so [null,"a"] has size 2. Ids must be written as whole
// numbers, so 384.0 fails although its value is whole. 2147483648 is one more than the largest
// signed 32-bit number and marks the upper edge.
INSTANTIATE_TEST_SUITE_P(
    Dress, DressValueTest,
    ::testing::Values(
        ValueCase{"Absent", Count, "", -1}, ValueCase{"Null", Count, R"("Costumes":null)", -1},
        ValueCase{"EmptyObject", Count, R"("Costumes":{})", 0},
        ValueCase{"Array", Count, R"("Costumes":[])", std::nullopt},
        ValueCase{"Text", Count, R"("Costumes":"Tops")", std::nullopt},
        ValueCase{"EntryNotAnObject", Count, R"("Costumes":{"Tops/Mesh":5})", std::nullopt},
        ValueCase{"EntryNull", Count, R"("Costumes":{"Tops/Mesh":null})", std::nullopt},
        ValueCase{"AvatarId", FirstId, R"("Costumes":{"Tops/Mesh":{"AvatarID":384}})", 384},
        ValueCase{"AvatarIdNegative", FirstId, R"("Costumes":{"Tops/Mesh":{"AvatarID":-1}})", -1},
        ValueCase{"AvatarIdAbsent", FirstId, R"("Costumes":{"Tops/Mesh":{"MeshPath":"m"}})", 0},
        ValueCase{"AvatarIdText", FirstId, R"("Costumes":{"Tops/Mesh":{"AvatarID":"384"}})", std::nullopt},
        ValueCase{"AvatarIdNull", FirstId, R"("Costumes":{"Tops/Mesh":{"AvatarID":null}})", std::nullopt},
        ValueCase{"AvatarIdFraction", FirstId, R"("Costumes":{"Tops/Mesh":{"AvatarID":384.0}})",
                  std::nullopt},
        // 2^32 + 384: its low 32 bits would name costume 384.
        ValueCase{"AvatarIdOutOf32Bits", FirstId, R"("Costumes":{"Tops/Mesh":{"AvatarID":4294967680}})",
                  std::nullopt},
        ValueCase{"AvatarIdJustOutOf32Bits", FirstId, R"("Costumes":{"Tops/Mesh":{"AvatarID":2147483648}})",
                  std::nullopt},
        ValueCase{"ExtraKeySkipped", FirstId, R"("Costumes":{"Tops/Mesh":{"Name":5,"AvatarID":9}})", 9},
        ValueCase{"MeshPathNumber", FirstId, R"("Costumes":{"Tops/Mesh":{"AvatarID":9,"MeshPath":5}})",
                  std::nullopt},
        ValueCase{"MeshPathNull", FirstId, R"("Costumes":{"Tops/Mesh":{"AvatarID":9,"MeshPath":null}})", 9},
        ValueCase{"MaterialsAbsent", Materials, R"("Costumes":{"Tops/Mesh":{"AvatarID":9}})", -1},
        ValueCase{"MaterialsEmpty", Materials, R"("Costumes":{"Tops/Mesh":{"MaterialPaths":[]}})", 0},
        ValueCase{"MaterialsWithANull", Materials, R"("Costumes":{"Tops/Mesh":{"MaterialPaths":[null,"a"]}})",
                  2},
        ValueCase{"MaterialsNull", Materials, R"("Costumes":{"Tops/Mesh":{"MaterialPaths":null}})",
                  std::nullopt},
        ValueCase{"MaterialsOfNumbers", Materials, R"("Costumes":{"Tops/Mesh":{"MaterialPaths":[1]}})",
                  std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class DressAnswersTest : public RecordTest {};

// Tops comes before Bottoms in the object and must do so in the list. Sorted by key the two would
// swap, so a reader that goes through a sorted map fails here.
TEST_F(DressAnswersTest, TwoEntriesGiveTwoCostumesInTheObjectsOrder) {
    // The second entry has its members in another order than the first, so they have to be found
    // by name and not by position.
    const DressIndexResponse answer(Bare(R"("Costumes":{
        "Tops/Mesh":{"AvatarID":384,"MeshPath":"Avatar/384/Tops","MaterialPaths":["Avatar/384/Tops_Base","Avatar/384/Tops_Shade"]},
        "Bottoms/Mesh":{"MaterialPaths":[],"MeshPath":"Avatar/384/Bottoms","AvatarID":384}})"));
    ASSERT_TRUE(answer.Costumes().has_value());
    const auto& costumes = *answer.Costumes();
    ASSERT_EQ(costumes.size(), 2u);
    EXPECT_EQ(costumes[0].Category(), "Tops/Mesh");
    EXPECT_EQ(costumes[0].avatarID(), 384);
    EXPECT_EQ(costumes[0].meshPath(), "Avatar/384/Tops");
    // The pair must agree with the single accessors: the mesh path first, then the optional list
    // of materials.
    const auto [mesh, materials] = costumes[0].MeshMaterials();
    EXPECT_EQ(mesh, "Avatar/384/Tops");
    // Guards the dereference in the comparison below.
    ASSERT_TRUE(materials.has_value());
    EXPECT_EQ(*materials, (VxModule::Network::Response::Costume::MaterialPathList{"Avatar/384/Tops_Base",
                                                                                  "Avatar/384/Tops_Shade"}));
    EXPECT_EQ(costumes[1].Category(), "Bottoms/Mesh");
    // The empty array is kept as a list with nothing in it, not turned into a missing one.
    EXPECT_TRUE(costumes[1].materialPaths()->empty());
    // Ties the request's default costume to the id used in the sample entries above.
    EXPECT_EQ(VxModule::Network::Apis::Dresses::IndexRequest::DefaultCostumeId, 384);
}

}  // namespace
}  // namespace Selvora::Testing
