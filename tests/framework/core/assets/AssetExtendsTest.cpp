/*
 * Exercises the awaitable loading helpers for catalogue assets, engine resources and factory-made
 * values. The tests hand a task to Into, which stores the result in an optional, and Forget sets
 * it running; frames are then advanced until the answer is due. An empty optional means no answer
 * yet, while an optional holding a null pointer means the load ended without an asset. The
 * catalogue and its files come from PackTest.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "framework/core/assets/AssetExtends.h"
#include "platform/engine/resources/Resources.h"
#include "tests/framework/core/assets/PackFixture.h"

namespace Dravo::AssetCatalogSystem::testing {
namespace {

using Common::AssetCatalogSystem::AssetExtends;
using Text = std::shared_ptr<const engine::TextAsset>;

using AssetExtendsTest = PackTest;

TEST_F(AssetExtendsTest, ACatalogueLoadStartsWhenAwaitedAndGivesTheAsset) {
    auto load = AssetExtends::LoadCatalogAsset<engine::TextAsset>("Local/Note");
    // Frames pass without the task being awaited, which shows that making it does not start the
    // load.
    RunFrames(2);
    EXPECT_EQ(GetCatalog().liveOperationCount(), 0);  // nothing asked of the catalogue yet

    std::optional<Text> note;
    Into(std::move(load), note).Forget();
    RunFrames(1);
    ASSERT_TRUE(note.has_value());
    ASSERT_NE(*note, nullptr);
    EXPECT_EQ((*note)->text, "a note");

    std::optional<Text> byLocation;
    Into(AssetExtends::LoadCatalogAsset<engine::TextAsset>(*GetCatalog().Locate("Local/Note")), byLocation)
        .Forget();
    RunFrames(1);
    ASSERT_TRUE(byLocation.has_value());
    // The expected name follows the file note.txt, not the address Local/Note.
    EXPECT_EQ((*byLocation)->name, "note");
}

TEST_F(AssetExtendsTest, WhatTheCatalogueCannotSupplyGivesNothingAndNoError) {
    SetNetwork(false);
    struct Case {
        const char* what;
        task::Task<Text> load;
    };
    Case cases[] = {
        {"unknown address", AssetExtends::LoadCatalogAsset<engine::TextAsset>("Nowhere")},
        {"remote and offline", AssetExtends::LoadCatalogAsset<engine::TextAsset>("Pack/A")},
        {"key of another type", AssetExtends::LoadCatalogAsset<engine::TextAsset>(lang::Object::Make(42))},
        {"empty key", AssetExtends::LoadCatalogAsset<engine::TextAsset>(lang::Object())},
    };
    // Taken by reference because the task is moved out of the case when it is awaited.
    for (auto& c : cases) {
        std::optional<Text> result;
        bool failed = false;
        // The handler separates the two outcomes: an exception would set failed and leave result
        // empty, whereas an asset that cannot be supplied must give a null pointer.
        Into(std::move(c.load), result).Forget([&](std::exception_ptr) { failed = true; });
        RunFrames(1);
        EXPECT_FALSE(failed) << c.what;
        ASSERT_TRUE(result.has_value()) << c.what;
        EXPECT_EQ(*result, nullptr) << c.what;
    }
    std::optional<Text> byText;
    // A boxed string works as a key, and the asset is local, so it loads although the network is
    // still off.
    Into(AssetExtends::LoadCatalogAsset<engine::TextAsset>(lang::Object::Make(std::string("Local/Note"))),
         byText)
        .Forget();
    RunFrames(1);
    EXPECT_NE(byText.value(), nullptr);
}

TEST_F(AssetExtendsTest, AResourceLoadGivesTheAssetOnlyWhenThePathHoldsThatType) {
    engine::Resources::Current().RegisterText("Texts/Terms/Privacy", "terms");
    RegisterTemplate("UI/Panel", {});
    std::optional<const engine::TextAsset*> text, notText, missing;
    std::optional<const engine::Template*> panel;
    Into(AssetExtends::LoadResources<engine::TextAsset>("Texts/Terms/Privacy"), text).Forget();
    Into(AssetExtends::LoadResources<engine::TextAsset>("UI/Panel"), notText).Forget();
    Into(AssetExtends::LoadResources<engine::TextAsset>("Texts/None"), missing).Forget();
    Into(AssetExtends::LoadResources<engine::Template>("UI/Panel"), panel).Forget();
    EXPECT_FALSE(text.has_value());  // the engine's load answers a frame later
    RunFrames(1);
    ASSERT_TRUE(text.has_value() && *text != nullptr);
    EXPECT_EQ((*text)->text, "terms");
    // The path exists but holds a template, so asking for text gives null just as an unregistered
    // path does.
    EXPECT_EQ(notText.value(), nullptr);
    EXPECT_EQ(missing.value(), nullptr);
    ASSERT_TRUE(panel.has_value() && *panel != nullptr);
    EXPECT_EQ((*panel)->name(), "Panel");
}

TEST_F(AssetExtendsTest, CreateRunsTheFactoryWhenFirstAwaited) {
    int made = 0;
    auto created = AssetExtends::Create<int>([&]() -> task::Task<int> {
        ++made;
        co_return 7;
    });
    EXPECT_EQ(made, 0);
    std::optional<int> value;
    Into(std::move(created), value).Forget();
    // No frame has run since Forget: the factory is called, and its value stored, within the first
    // await, because it never suspends.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(value, 7);
}

}  // namespace
}  // namespace Dravo::AssetCatalogSystem::testing
