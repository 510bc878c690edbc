#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/rx/disposables/Disposable.h"
#include "tests/support/EngineHarness.h"

namespace qx::testing {
namespace {

// Components of several sizes, each holding heap state that must survive its block's reuse.
struct Small : engine::Component {
    std::string text = std::string(40, 's');
};
struct Large : engine::Component {
    std::vector<int> values = std::vector<int>(64, 7);
    char padding[600] = {};
};
struct Huge : engine::Component {
    char padding[4096] = {};
};

class BlockPoolTest : public EngineTest {};

TEST_F(BlockPoolTest, ObjectsRebuiltOverAndOverKeepTheirState) {
    auto& list = engine::GameObject::Create("List");
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 50; ++i) {
            auto& row = engine::GameObject::Create("Row" + std::to_string(i), &list.transform());
            row.AddComponent<Small>();
            row.AddComponent<Large>();
            row.AddComponent<Huge>();
        }
        ASSERT_EQ(list.transform().childCount(), 50);
        for (int i = 0; i < 50; ++i) {
            const auto& row = list.transform().GetChild(i).gameObject();
            EXPECT_EQ(row.name(), "Row" + std::to_string(i));
            EXPECT_EQ(row.GetComponent<Small>()->text, std::string(40, 's'));
            EXPECT_EQ(row.GetComponent<Large>()->values, std::vector<int>(64, 7));
        }
        for (int i = 0; i < 50; ++i) engine::Destroy(&list.transform().GetChild(i).gameObject());
        RunFrames(1);
        EXPECT_EQ(list.transform().childCount(), 0);
    }
}

TEST_F(BlockPoolTest, AComponentMadeUnderAnEngineMayOutliveIt) {
    // Made from this engine's pool but never attached, so the engine does not free it.
    auto loose = std::make_unique<Small>();
    auto& object = engine::GameObject::Create("Kept");
    object.AddComponent<Large>();
    ShutDown();
    EXPECT_EQ(loose->text, std::string(40, 's'));
    loose.reset();  // the pool goes with its last block: the sanitizers see no leak and no reuse
}

// The life blocks behind handles and the lists of bound disposals come from the pool too: a
// handle reads null once its target is gone, also after the engine, and lets go of its block
// cleanly then; every disposal bound, however many, runs once in the order bound.
TEST_F(BlockPoolTest, HandlesAndBoundDisposalsOutliveTheirBlocksCorrectly) {
    for (const int bound : {0, 1, 4, 5, 9}) {
        std::vector<int> disposed;
        auto& object = engine::GameObject::Create("Bound");
        auto* small = object.AddComponent<Small>();
        for (int i = 0; i < bound; ++i) rx::Disposable::Create([&disposed, i] { disposed.push_back(i); }).AddTo(*small);
        const engine::Handle<Small> handle(small);
        const engine::Handle<engine::GameObject> objectHandle(object);
        engine::DestroyImmediate(&object);
        EXPECT_EQ(handle.Get(), nullptr);
        EXPECT_EQ(objectHandle.Get(), nullptr);
        std::vector<int> expected(static_cast<std::size_t>(bound));
        for (int i = 0; i < bound; ++i) expected[static_cast<std::size_t>(i)] = i;
        EXPECT_EQ(disposed, expected) << bound << " bound";
    }
    auto& kept = engine::GameObject::Create("Kept");
    auto handle = std::make_unique<engine::Handle<Large>>(kept.AddComponent<Large>());
    ASSERT_NE(handle->Get(), nullptr);
    ShutDown();
    EXPECT_EQ(handle->Get(), nullptr);
    handle.reset();  // the last block of the pool: the sanitizers see no leak and no reuse
}

TEST(BlockPoolNoEngineTest, AComponentMadeWithNoEngineRunningComesFromTheHeap) {
    auto loose = std::make_unique<Large>();
    EXPECT_EQ(loose->values.size(), 64u);
}

}  // namespace
}  // namespace qx::testing
