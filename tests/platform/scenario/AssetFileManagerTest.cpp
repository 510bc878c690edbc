/*
 * Checks the registry that keeps one shared entry per asset path and loads it through the
 * catalogue on request. A test gets an entry by path, passes it to `Load` with a callback, and
 * runs frames until the callback brings the entry, or null on failure. The fixture owns the
 * content that the catalogue serves, so a test without a `Content` call runs with no catalogue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/scenario/AssetFileManager.h"
#include "tests/platform/scenario/ScenarioContent.h"
#include "tests/support/EngineHarness.h"

namespace scenario {
namespace {

class AssetFileManagerTest : public qx::testing::EngineTest {
protected:
    // The content is released before the base fixture tears down, in the reverse order of their
    // creation.
    void TearDown() override {
        content_.reset();
        EngineTest::TearDown();
    }
    void Content(const std::map<std::string, std::string>& assets) {
        // The old content must be gone before the new one is built, since both use the same
        // directory. Assigning alone would construct the new one while the old one still existed.
        content_.reset();
        content_ = std::make_unique<testing::ScenarioContent>(DataPath() / "content", assets);
    }
    assets::Catalog& Catalog() { return content_->Catalog(); }

    // Loads and runs frames until the callback came; what it was given.
    const AssetFile* LoadNow(const std::shared_ptr<AssetFile>& file) {
        // A null result alone could mean a failed load or a callback that never came, so the flag
        // is checked separately. The loop tests it before each frame, so an answer given inside
        // `Load` costs no frame.
        bool called = false;
        const AssetFile* given = nullptr;
        AssetFileManager::Load(file, [&](const AssetFile* f) {
            called = true;
            given = f;
        });
        for (int i = 0; i < 5 && !called; ++i) RunFrames(1);
        EXPECT_TRUE(called);
        return given;
    }

private:
    std::unique_ptr<testing::ScenarioContent> content_;
};

TEST_F(AssetFileManagerTest, OneEntryPerPath) {
    const auto file = AssetFileManager::GetFileCreateIfMissing("Sound/Voice/a.wav");
    // Comparing the shared pointers compares identity: the same path must give the very same
    // entry, not an equal one.
    EXPECT_EQ(AssetFileManager::GetFileCreateIfMissing("Sound/Voice/a.wav"), file);
    EXPECT_NE(AssetFileManager::GetFileCreateIfMissing("Sound/Voice/b.wav"), file);
    EXPECT_EQ(file->FileName(), "Sound/Voice/a.wav");
    EXPECT_FALSE(file->IsLoadEnd());
}

TEST_F(AssetFileManagerTest, EachKindLandsInItsOwnSlot) {
    // Maps each path to the type of asset it holds. That type, not the folder, is what the three
    // slots are checked against.
    Content({{"Pictures/Emblem.png", "Texture"},
             {"Sound/Hello.wav", "AudioClip"},
             {"Models/Mannequin", "Object"}});

    const AssetFile* picture = LoadNow(AssetFileManager::GetFileCreateIfMissing("Pictures/Emblem.png"));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->IsLoadEnd());
    EXPECT_NE(picture->Texture(), nullptr);
    EXPECT_EQ(picture->Sound(), nullptr);
    EXPECT_EQ(picture->Object(), nullptr);

    const AssetFile* sound = LoadNow(AssetFileManager::GetFileCreateIfMissing("Sound/Hello.wav"));
    ASSERT_NE(sound, nullptr);
    EXPECT_NE(sound->Sound(), nullptr);
    EXPECT_EQ(sound->Texture(), nullptr);

    const AssetFile* model = LoadNow(AssetFileManager::GetFileCreateIfMissing("Models/Mannequin"));
    ASSERT_NE(model, nullptr);
    EXPECT_NE(model->Object(), nullptr);
    EXPECT_EQ(Catalog().liveOperationCount(), 0);  // every load released once done
}

TEST_F(AssetFileManagerTest, WaitersShareOneLoadAndALoadedEntryAnswersAtOnce) {
    Content({{"Pictures/Emblem.png", "Texture"}});
    const auto file = AssetFileManager::GetFileCreateIfMissing("Pictures/Emblem.png");
    std::vector<const AssetFile*> answers;
    AssetFileManager::Load(file, [&](const AssetFile* f) { answers.push_back(f); });
    AssetFileManager::Load(file, [&](const AssetFile* f) { answers.push_back(f); });
    EXPECT_TRUE(answers.empty());  // the catalogue loads from the next frame on
    RunFrames(2);
    // Two equal pointers mean that both callbacks were kept and answered with the shared entry, in
    // the order of the calls or not.
    EXPECT_EQ(answers, (std::vector<const AssetFile*>{file.get(), file.get()}));

    // No frame runs between this call and the check, so the third answer must come from within
    // `Load` itself.
    AssetFileManager::Load(file, [&](const AssetFile* f) { answers.push_back(f); });
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(AssetFileManagerTest, WhatCannotBeLoadedAnswersNull) {
    // Without a catalogue.
    EXPECT_EQ(LoadNow(AssetFileManager::GetFileCreateIfMissing("Pictures/Emblem.png")), nullptr);

    // The first attempt above already failed for this same picture path. The last picture load
    // below therefore goes through an entry that has a failure behind it.
    Content({{"Pictures/Emblem.png", "Texture"}});
    // A path the catalogue does not hold, one that would leave the content root.
    EXPECT_EQ(LoadNow(AssetFileManager::GetFileCreateIfMissing("Pictures/Missing.png")), nullptr);
    EXPECT_EQ(LoadNow(AssetFileManager::GetFileCreateIfMissing("../Pictures/Emblem.png")), nullptr);
    // A failed entry loads anew.
    EXPECT_NE(LoadNow(AssetFileManager::GetFileCreateIfMissing("Pictures/Emblem.png")), nullptr);
    // Even without an entry the callback must come, because `LoadNow` fails the test if it was not
    // called.
    EXPECT_EQ(LoadNow(nullptr), nullptr);
}

TEST_F(AssetFileManagerTest, ANewEngineHasItsOwnEntries) {
    // Holding the pointer across the restart keeps the old entry's address in use, so a new entry
    // cannot match it by chance.
    const auto file = AssetFileManager::GetFileCreateIfMissing("Sound/Voice/a.wav");
    Restart();
    EXPECT_NE(AssetFileManager::GetFileCreateIfMissing("Sound/Voice/a.wav"), file);
}

}  // namespace
}  // namespace scenario
