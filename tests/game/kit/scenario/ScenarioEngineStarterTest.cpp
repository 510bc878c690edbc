/*
 * Runs the starter's boot routine against a made-up content catalogue and checks which chapters
 * the engine ends up with, in which frame, and what was logged on the way. A table drives the boot
 * cases: each row sets the catalogue, the root address and the chapter keys, then steps the
 * routine frame by frame while Watch records how it ended. The remaining tests work on single
 * files: the error for a file that is no chapter, a download without a load, and a reload after an
 * unload. Content must be called before a file is requested, since the custom-file hook resolves
 * addresses against it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/kit/scenario/ScenarioEngineStarter.h"
#include "platform/scenario/AssetFileManager.h"
#include "tests/platform/scenario/ScenarioContent.h"
#include "tests/platform/scenario/ScenarioEngineFixture.h"

namespace Selvora::Scripts::Scenario {
namespace {

using scenario::testing::ScenarioContent;

// Builds the smallest chapter that parses: a chapter line, one sheet, the column header, a label
// and one text row. The four tabs after Text leave the three arguments empty and put the name in
// the Text column. For "One" the label is *One, which lets the table look for a chapter by asking
// the engine for a label of the same name.
std::string ChapterText(const std::string& name) {
    return "#Chapter\t" + name + "\n#Sheet\tMain\nCommand\tArg1\tArg2\tArg3\tText\tPageCtrl\tWaitType\n*" +
           name + "\nText\t\t\t\t" + name + "\n";
}

// In the entries of these tests the first flag is true just for the file that starts off the
// device, and the second just for the one that never loads.
ScenarioContent::Entry Chapter(const std::string& address, const std::string& name) {
    return {address, "Text", ChapterText(name), false, false};
}

// While both fields keep their defaults the routine is still running; the polling loop relies on
// that.
struct Outcome {
    bool Ended = false;
    std::string Error;
};

// Both parameters are taken by value so that the coroutine frame owns them: the task is forgotten
// by the caller, and the outcome may be written after the test body has returned. An exception
// becomes text here, because nobody awaits this task to receive it.
task::Task<void> Watch(task::Task<void> routine, std::shared_ptr<Outcome> outcome) {
    try {
        co_await routine;
        outcome->Ended = true;
    } catch (const std::exception& e) {
        outcome->Error = e.what();
    }
}

// The engine's objects as the content places them: the asset-file manager with the custom-file
// hook on one object, the engine on another, the starter on a third.
class StarterTest : public scenario::testing::ScenarioEngineTest {
protected:
    void SetUp() override {
        ScenarioEngineTest::SetUp();
        engine::GameObject& files = engine::GameObject::Create("AssetFileManager");
        files.AddComponent<scenario::AssetFileManager>();
        customFiles = files.AddComponent<ScenarioCustomFileManager>();
        starter = engine::GameObject::Create("ScenarioEngineStarter").AddComponent<ScenarioEngineStarter>();
    }
    void TearDown() override {
        // The catalogue is created after the base set-up, so it is dropped before the base tears
        // down.
        content.reset();
        ScenarioEngineTest::TearDown();
    }
    void Content(const std::vector<ScenarioContent::Entry>& entries) {
        content = std::make_unique<ScenarioContent>(DataPath() / "content", entries);
    }
    // Returns an empty list both when nothing was booted and when the boot had no chapters, so a
    // caller that needs to tell them apart must also test Scenarios for null.
    std::vector<std::string> BootedChapters() const {
        std::vector<std::string> names;
        if (starter->Scenarios) {
            for (const auto& chapter : starter->Scenarios->Chapters()) names.push_back(chapter->Name);
        }
        return names;
    }

    ScenarioCustomFileManager* customFiles = nullptr;
    ScenarioEngineStarter* starter = nullptr;
    std::unique_ptr<ScenarioContent> content;
};

struct StarterCase {
    const char* name;
    std::string rootAddress;
    std::vector<std::string> chapterKeys;
    std::vector<ScenarioContent::Entry> catalogue;
    bool local;
    // What the engine boots with, in order; each chapter's name is also its label.
    std::vector<std::string> booted;
    // The "Load" debug lines, one per chapter requested.
    std::vector<std::string> loadLines;
    // False only in the local case, where no chapter is requested.
    bool loadStart;
    bool errorFlag;
    // The frame the engine boots in, when it is fixed.
    std::optional<int> bootFrame;
    // Part of the routine's failure; empty when it ends normally.
    std::string failure;
};

// googletest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const StarterCase& c, std::ostream* os) { *os << c.name; }

class StarterTableTest : public StarterTest, public ::testing::WithParamInterface<StarterCase> {};

TEST_P(StarterTableTest, BootsFromTheChaptersAtTheirAddresses) {
    const StarterCase& c = GetParam();
    Content(c.catalogue);
    // The address of a file is this root followed directly by its key, so the root has to be set
    // before the first request.
    customFiles->rootAddress = c.rootAddress;
    starter->chapterKeyList = c.chapterKeys;
    starter->rootResourceDir = "Scenario";
    // Local scenarios take the place of the chapter list: the matching row also names A.chapter,
    // yet expects only Local and no request.
    if (c.local) {
        auto local = std::make_shared<scenario::ImportedScenarios>();
        local->AddChapter(std::make_shared<const scenario::ChapterData>(
            scenario::ChapterData::Parse(ChapterText("Local"))));
        starter->localScenarios = local;
    }

    auto outcome = std::make_shared<Outcome>();
    Watch(starter->LoadEngineAsync(), outcome).Forget();
    std::optional<int> bootFrame;
    std::optional<int> endFrame;
    // The limit of 300 frames, 5 s, turns a hanging routine into a failed check instead of an
    // endless test.
    for (int frame = 1; frame <= 300 && !endFrame && outcome->Error.empty(); ++frame) {
        RunFrames(1);
        if (frame == 30 && !c.local) {
            // The 0.5 s wait is over; every chapter is asked for before the first chapter wait.
            for (const std::string& key : c.chapterKeys) {
                EXPECT_TRUE(scenario::AssetFileManager::GetFileCreateIfMissing(key)->IsLoading()) << key;
            }
        }
        // Only the first frame with the boot flag down is kept, as it is the base for the 60-frame
        // check below.
        if (!bootFrame && !play->IsWaitBootLoading()) bootFrame = frame;
        if (outcome->Ended) endFrame = frame;
    }

    EXPECT_EQ(starter->IsLoadStart, c.loadStart);
    EXPECT_EQ(starter->IsLoadErrorOnAwake, c.errorFlag);
    std::vector<std::string> loads;
    // Matching the start of the line keeps out the DownLoad messages. A chapter that fails is
    // requested again, so the row with Gone.chapter expects its line four times, the first request
    // and three more.
    for (const std::string& line : LogTexts(engine::LogType::Info))
        if (line.starts_with("Load")) loads.push_back(line);
    EXPECT_EQ(loads, c.loadLines);
    // A failed routine must leave the engine waiting to boot. The checks after this block assume a
    // boot, hence the early return.
    if (!c.failure.empty()) {
        EXPECT_NE(outcome->Error.find(c.failure), std::string::npos) << outcome->Error;
        EXPECT_FALSE(bootFrame.has_value());
        EXPECT_TRUE(play->IsWaitBootLoading());
        return;
    }
    ASSERT_TRUE(outcome->Error.empty()) << outcome->Error;
    ASSERT_TRUE(bootFrame && endFrame);
    // With no chapters to wait for, the boot comes in frame 30 and the end in frame 90.
    EXPECT_EQ(*endFrame - *bootFrame, 60);  // the routine ends 1 s after the boot
    if (c.bootFrame) {
        EXPECT_EQ(*bootFrame, *c.bootFrame);
    }
    // Frame 30 is the earliest possible boot, because the 0.5 s wait comes first even when
    // chapters are ready.
    EXPECT_GT(*bootFrame, 29);
    EXPECT_EQ(play->GetSettingData().RootResourceDir, "Scenario");
    EXPECT_EQ(BootedChapters(), c.booted);
    for (const std::string& label : c.booted) EXPECT_TRUE(play->HasLabel(label)) << label;
    // An empty list still yields a scenarios object, one without chapters, and not a null pointer.
    if (c.booted.empty()) {
        ASSERT_NE(starter->Scenarios, nullptr);
        EXPECT_FALSE(play->HasLabel("Local"));
    }
}

// The boot frame is fixed at 30 where no chapter is loaded and left open where loading takes extra
// frames. The root "Scenario/Chapters" with the key "Game.chapter" must give
// "Scenario/ChaptersGame.chapter"; the entry named Wrong sits at the address an added slash would
// produce. The case name becomes part of the test name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, StarterTableTest,
    ::testing::Values(
        StarterCase{"LocalScenariosRequestNoChapter",
                    "Scenario/",
                    {"A.chapter"},
                    {Chapter("Scenario/A.chapter", "A")},
                    true,
                    {"Local"},
                    {},
                    false,
                    false,
                    30,
                    ""},
        StarterCase{"AnEmptyChapterListBootsEmpty", "Scenario/", {}, {}, false, {}, {}, true, false, 30, ""},
        StarterCase{"AnEmptyRootAddressIsTheFileName",
                    "",
                    {"Scenario/Game.chapter"},
                    {Chapter("Scenario/Game.chapter", "Game")},
                    false,
                    {"Game"},
                    {"LoadScenario/Game.chapter"},
                    true,
                    false,
                    std::nullopt,
                    ""},
        StarterCase{"TheRootIsJoinedWithNoSlashAdded",
                    "Scenario/Chapters",
                    {"Game.chapter"},
                    {Chapter("Scenario/ChaptersGame.chapter", "Game"),
                     Chapter("Scenario/Chapters/Game.chapter", "Wrong")},
                    false,
                    {"Game"},
                    {"LoadScenario/ChaptersGame.chapter"},
                    true,
                    false,
                    std::nullopt,
                    ""},
        StarterCase{"AFileWithoutChapterDataIsSkippedAndFlagged",
                    "Scenario/",
                    {"One.chapter", "Two.chapter", "Three.chapter"},
                    {Chapter("Scenario/One.chapter", "One"),
                     {"Scenario/Two.chapter", "Text", "no chapter here", false, false},
                     Chapter("Scenario/Three.chapter", "Three")},
                    false,
                    {"One", "Three"},
                    {"LoadScenario/One.chapter", "LoadScenario/Two.chapter", "LoadScenario/Three.chapter"},
                    true,
                    true,
                    std::nullopt,
                    ""},
        StarterCase{"AChapterThatNeverLoadsFailsTheRoutineWithItsAddress",
                    "Scenario/",
                    {"One.chapter", "Gone.chapter"},
                    {Chapter("Scenario/One.chapter", "One"),
                     {"Scenario/Gone.chapter", "Text", std::nullopt, false, true}},
                    false,
                    {},
                    {"LoadScenario/One.chapter", "LoadScenario/Gone.chapter", "LoadScenario/Gone.chapter",
                     "LoadScenario/Gone.chapter", "LoadScenario/Gone.chapter"},
                    true,
                    false,
                    std::nullopt,
                    "Scenario/Gone.chapter"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StarterTest, AFileWithoutChapterDataLogsItsName) {
    Content({{"Scenario/Two.chapter", "Text", "no chapter here", false, false}});
    customFiles->rootAddress = "Scenario/";
    starter->chapterKeyList = {"Two.chapter"};
    starter->LoadEngineAsync().Forget();
    // Two seconds cover the 0.5 s wait, the load and the 1 s after the boot.
    RunFor(2);
    // The text is compared exactly: the key without the root, and two spaces after "is".
    EXPECT_EQ(LogTexts(engine::LogType::Error),
              (std::vector<std::string>{"Two.chapter is  not scenario file"}));
}

TEST_F(StarterTest, ADownloadOnlyFileIsDownloadedAndNeverLoaded) {
    Content({{"Scenario/Voice.wav", "AudioClip", std::nullopt, true, false}});
    customFiles->rootAddress = "Scenario/";
    const auto file = scenario::AssetFileManager::GetFileCreateIfMissing("Voice.wav");
    // The cast shows that the custom-file hook made this file and not the manager's default.
    ASSERT_NE(dynamic_cast<ScenarioCustomFile*>(file.get()), nullptr);
    EXPECT_FALSE(file->CheckCacheOrLocal());
    // The priority has to be set before Load, which then stops once the data is on the device.
    file->SetPriority(scenario::AssetFileLoadPriority::DownloadOnly);

    const auto location = content->Catalog().Locate("Scenario/Voice.wav");
    ASSERT_TRUE(location.has_value());
    EXPECT_FALSE(content->Catalog().IsOnDevice(*location));
    int completed = 0;
    scenario::AssetFileManager::Load(
        file, [&](const scenario::AssetFile* done) { completed += done == file.get(); });
    RunFor(0.5);

    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(content->Catalog().IsOnDevice(*location));
    // Completion was reported, yet the file does not count as loaded: the download alone ends the
    // request.
    EXPECT_FALSE(file->IsLoadEnd());
    EXPECT_EQ(file->Sound(), nullptr);
    EXPECT_EQ(file->Text(), nullptr);
    EXPECT_EQ(file->Texture(), nullptr);
    EXPECT_FALSE(file->LoadedObject().HasValue());
    EXPECT_TRUE(LogContains("DownLoadScenario/Voice.wav"));
    for (const std::string& line : LogTexts(engine::LogType::Info))
        EXPECT_FALSE(line.starts_with("Load")) << line;
}

TEST_F(StarterTest, AnUnloadedFileLoadsAgain) {
    Content({{"Scenario/Still.png", "Texture", std::nullopt, false, false}});
    customFiles->rootAddress = "Scenario/";
    const auto file = scenario::AssetFileManager::GetFileCreateIfMissing("Still.png");
    scenario::AssetFileManager::Load(file, [](const scenario::AssetFile*) {});
    RunFrames(2);
    ASSERT_TRUE(file->IsLoadEnd());
    ASSERT_NE(file->Texture(), nullptr);
    // Unload must clear the loaded state as well as the texture, or the second Load would have
    // nothing to do. The same file object is used throughout.
    file->Unload();
    EXPECT_FALSE(file->IsLoadEnd());
    EXPECT_EQ(file->Texture(), nullptr);
    scenario::AssetFileManager::Load(file, [](const scenario::AssetFile*) {});
    RunFrames(2);
    EXPECT_TRUE(file->IsLoadEnd());
    EXPECT_NE(file->Texture(), nullptr);
}

}  // namespace
}  // namespace Selvora::Scripts::Scenario
