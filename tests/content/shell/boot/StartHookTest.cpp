/*
 * Boots the engine with the real start-up hook and dialogs over a small catalogue written to disk,
 * and follows the start-up to its end. An Offer says what the content lacks or still has to
 * download; Start() turns it into files, a catalogue and a boot. Then either the start-up
 * completes and the boot scene hears one navigation event, or a message is shown and the game
 * quits once it is closed. A static counter in the boot scene tells the two apart. Reachability
 * and content have to be set before Start(), because the hook runs as part of the boot.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "content/dialog/Dialog.h"
#include "content/story/Scenario.h"
#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "framework/presentation/dialog/screens/IProgress.h"
#include "framework/presentation/dialog/screens/IYesNo.h"
#include "framework/presentation/scene/ScenePresenter.h"
#include "framework/presentation/screen/ScreenPresenterBase.h"
#include "framework/presentation/ui/Ui.h"
#include "framework/presentation/window/WindowPresenterBase.h"
#include "game/shell/start/ScenarioResourceStartHook.h"
#include "platform/assets/Catalog.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/ui/events/EventSystem.h"
#include "tests/support/EngineHarness.h"

namespace Content::Shell::Boot {
namespace {

using Dravo::Di::DiExtends;
using Dravo::Procedure::Scene::INavigationService;
using Dravo::Procedure::Scene::NavigateOption;
using Dravo::Procedure::Scene::SceneFlow;
namespace Screens = Dravo::URP::DIalog;

constexpr const char* BootPath = "Scenes/StartBoot.scene";
constexpr const char* NextPath = "Scenes/StartNext.scene";
// The opening common to all failure messages; the cause follows directly after the '#'. The tests
// use it to tell a failure from the player's refusal and to cut out the cause.
constexpr const char* Failure = "更新中にエラーが発生しました。ゲームを終了します #";

// Counts the navigation events that reach the boot scene's controller.
class ArrivalCounter : public engine::Component {
public:
    // Static, so that tests can read it without finding the component. For the same reason it
    // outlives a test and is set back to 0 in SetUp.
    static inline int Arrivals = 0;

protected:
    // AddTo ties the subscription to this component, so events are counted only as long as the
    // boot scene's object exists.
    void Start() override {
        DiExtends::GetManager<SceneFlow>(*this)
            .NavigationService()
            .Navigated()
            .AsObservable()
            .Subscribe([](const INavigationService::Argument&) { ++Arrivals; })
            .AddTo(*this);
    }
};

// What the content offers: the chapter the engine boots from, and the label's remote files.
struct Offer {
    // The defaults describe complete content with nothing to download. Without `chapter` the
    // catalogue has no scenario chapters, and without `label` the group that the download size is
    // asked for is missing. Each entry of remoteSizes is one remote file's size in bytes, and
    // remoteFilesPresent false lists those files without writing them.
    bool chapter = true;
    bool label = true;
    std::vector<std::int64_t> remoteSizes;
    bool remoteFilesPresent = true;
};

// The start-up of the real scenario manager's template (its start hook included) with the real
// dialogs, over a catalogue of the test's own, booting into an empty scene.
class StartHookTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ArrivalCounter::Arrivals = 0;
        engine::Screen::Current().SetSize(1080, 1920);
        auto& engine = GetEngine();
        // Runs before the first scene loads, so the scene flow is already there when
        // ArrivalCounter asks for it in Start().
        engine.AddInitializer(engine::InitializerPhase::BeforeSceneLoad, &SceneFlow::Initialize);
        Content::Dialog::Register(engine);
        Content::Scenario::Register(engine);
        // The event system is part of the boot scene because Tap() looks it up by name; without it
        // no dialog could be answered.
        engine.Scenes().Register(BootPath, [](engine::Scene) {
            engine::GameObject::Create("Boot").AddComponent<ArrivalCounter>();
            engine::GameObject::Create("EventSystem").AddComponent<ui::EventSystem>();
        });
        engine.Scenes().Register(NextPath, [](engine::Scene) {});
    }
    void TearDown() override {
        // The catalogue goes before the engine it was set up for is torn down.
        catalog_.reset();
        EngineTest::TearDown();
    }

    // Writes the content folder, opens the catalogue over it and boots. Call it once per test,
    // after any change to reachability, since the start-up begins inside Boot().
    void Start(const Offer& offer) {
        const auto root = DataPath() / "content";
        std::filesystem::create_directories(root / "remote");
        std::string assets, labels;
        if (offer.chapter) {
            // Every chapter the template's starter asks for.
            const auto chapters = std::filesystem::path(QX_REPO_CONTENT) / "catalog/local/scenario";
            for (const auto& file : std::filesystem::directory_iterator(chapters)) {
                const std::string name = file.path().filename().string();
                // For Game.chapter this gives the address "Scenario/Chapters/Game.chapter" with
                // the path "Game.chapter", and the same address goes into the label's list.
                std::filesystem::copy_file(file.path(), root / name);
                const std::string address = "Scenario/Chapters/" + name;
                assets += std::string(assets.empty() ? "" : ",") + "\"" + address + "\": {\"Type\": \"Text\", \"Path\": \"" +
                          name + "\"}";
                labels += std::string(labels.empty() ? "" : ",") + "\"" + address + "\"";
            }
        } else {
            // An unrelated entry takes the chapters' place. It also keeps both lists from being
            // empty, as the remote entries below begin with a comma and would otherwise break the
            // JSON.
            assets += R"("Elsewhere": {"Type": "Text", "Path": "Elsewhere.txt"})";
            labels = "\"Elsewhere\"";
        }
        for (std::size_t i = 0; i < offer.remoteSizes.size(); ++i) {
            const std::string name = "part" + std::to_string(i) + ".txt";
            if (offer.remoteFilesPresent)
                std::ofstream(root / "remote" / name, std::ios::binary) << std::string(offer.remoteSizes[i], 'x');
            // The size in the catalogue comes from the offer and not from the file. A missing file
            // is therefore still announced with its size, and the loss shows only during the
            // download.
            assets += ",\"Scenario/Parts/" + name + "\": {\"Type\": \"Text\", \"Path\": \"" + name +
                      "\", \"Remote\": true, \"Size\": " + std::to_string(offer.remoteSizes[i]) + "}";
            labels += ",\"Scenario/Parts/" + name + "\"";
        }
        // Without the label the "Labels" object stays empty, while the assets themselves remain in
        // the catalogue.
        std::ofstream(root / "catalog.json") << "{\"RemoteFolder\": \"remote\", \"Assets\": {" << assets
                                             << "}, \"Labels\": {"
                                             << (offer.label ? "\"ScenarioContents\": [" + labels + "]" : "") << "}}";
        assets::CatalogSettings settings;
        settings.ContentRoot = root;
        settings.Index = "catalog.json";
        // Slow on purpose: 2048 bytes take 32 frames at this rate, which leaves time to find the
        // progress dialog and collect its reports.
        settings.BytesPerFrame = 64;
        catalog_.emplace(settings);
        ASSERT_TRUE(GetEngine().Boot(BootPath));
    }

    // Goes through the open modal windows and skips those already gone and screens on their way
    // out. The method shares its name with the namespace alias, but before "::" the language looks
    // only for namespaces and types, so Screens::IYesNo still means the alias.
    std::vector<Dravo::URP::Screen::ScreenPresenterBase*> Screens() {
        std::vector<Dravo::URP::Screen::ScreenPresenterBase*> found;
        for (const auto& window : DiExtends::GetManager<Dravo::URP::Ui::Ui>(*this).ScenePresenter().ModalStack())
            if (auto* open = window.Get())
                for (auto* screen : open->GetComponentsInChildren<Dravo::URP::Screen::ScreenPresenterBase>(true))
                    if (!screen->gameObject().isDestroyPending()) found.push_back(screen);
        return found;
    }
    // Picks by interface, whatever the screen's own class is. Null means that no such screen is up
    // at this moment.
    template <class T>
    T* Find() {
        for (auto* screen : Screens())
            if (auto* typed = dynamic_cast<T*>(screen)) return typed;
        return nullptr;
    }
    // Runs frames until a screen of type T is up (at most `frames`).
    template <class T>
    T* Await(int frames = 240) {
        // Looks before each frame and once more after the last, so a screen that is already up
        // costs no frame and one that appears in the final frame is not missed.
        for (int i = 0; i < frames; ++i) {
            if (auto* found = Find<T>()) return found;
            RunFrames(1);
        }
        return Find<T>();
    }
    // Sends a real tap through the event system, so a button covered by something else fails here.
    // The ASSERTs leave only this function; the test that called it goes on.
    void Tap(ui::Button* button) {
        ASSERT_NE(button, nullptr);
        auto* events = engine::GameObject::Find("EventSystem");
        ASSERT_NE(events, nullptr);
        const ui::TapResult result = events->GetComponent<ui::EventSystem>()->Tap(button->gameObject());
        EXPECT_TRUE(result.reached()) << result.Describe();
    }
    static std::string Body(const Screens::IDialogFrame& frame) { return frame.Body() ? frame.Body()->text() : "(none)"; }

    // Optional because the catalogue's settings are known only once Start() has written the
    // folder.
    std::optional<assets::Catalog> catalog_;
};

// `answer` without a value means that no question is expected, and the test then goes straight to
// waiting for the last dialog. `engineBootTried` tells whether the start-up got as far as loading
// the scenario engine's chapter.
struct EndingCase {
    const char* name;
    Offer offer;
    bool offline;
    std::optional<Screens::YesNoEnum> answer;  // the yes/no question and how it is answered
    std::string message;                        // of the last dialog
    bool engineBootTried;
};

class EndingTest : public StartHookTest, public ::testing::WithParamInterface<EndingCase> {};

// Refusal and every failure end the game after the message: exit code 1, and the start-up move
// stands, so the boot scene never hears of it.
TEST_P(EndingTest, TheMessageThenTheEndWithNoNavigation) {
    const EndingCase& c = GetParam();
    // Set before Start(), as the hook checks the connection early in the start-up.
    if (c.offline) engine::Application::Current().SetInternetReachability(engine::InternetReachability::NotReachable);
    Start(c.offer);
    if (c.answer) {
        auto* question = Await<Screens::IYesNo>();
        ASSERT_NE(question, nullptr);
        RunFrames(2);
        Tap(*c.answer == Screens::YesNoEnum::Yes ? question->OkButton() : question->NoButton());
    }
    RunFrames(2);
    Screens::IConfirm* last = nullptr;
    for (int i = 0; i < 600 && last == nullptr; ++i) {
        // A question may also satisfy IConfirm, so it is ruled out first; otherwise one still on
        // screen could pass for the closing message.
        for (auto* screen : Screens())
            if (dynamic_cast<Screens::IYesNo*>(screen) == nullptr && dynamic_cast<Screens::IConfirm*>(screen) != nullptr)
                last = dynamic_cast<Screens::IConfirm*>(screen);
        if (last == nullptr) RunFrames(1);
    }
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(Body(*last), c.message);
    EXPECT_EQ(Find<Screens::IProgress>(), nullptr);
    // Holds in both directions: a failure must be logged as an error, and the player's refusal
    // must not be.
    EXPECT_EQ(LogContains("エラー:"), c.message.starts_with(Failure));
    if (c.message.starts_with(Failure)) {
        EXPECT_TRUE(LogContains("エラー:" + c.message.substr(std::string(Failure).size())));
    }
    // Shows how far the start-up came. Offline it ends before the chapter is requested; in the
    // other cases the request is in the log, even where it then fails.
    EXPECT_EQ(LogContains("LoadScenario/Chapters/Game.chapter"), c.engineBootTried);
    EXPECT_FALSE(GetEngine().quitRequested());  // not before the dialog closes
    RunFrames(2);
    Tap(last->OkButton());
    RunFrames(10);
    EXPECT_TRUE(GetEngine().quitRequested());
    // The exit code is checked after the tap and some frames, because quitting follows from
    // closing the dialog.
    EXPECT_EQ(engine::Application::Current().exitCode(), Selvora::Scripts::ResourceLoad::ScenarioResourceStartHook::FailureExitCode);
    RunFrames(300);  // even a loop that ran on would never reach the boot scene
    EXPECT_EQ(ArrivalCounter::Arrivals, 0);
}

// The cases fail at successive stages: connection, engine boot, size query, download, and the
// player's answer. DownloadFails lists a 2048-byte file that is not on disk, so the question still
// appears and the failure comes only after "Yes". With "No" the files are there, and the message
// has no failure prefix.
INSTANTIATE_TEST_SUITE_P(
    Endings, EndingTest,
    ::testing::Values(
        EndingCase{"Offline", {true, true, {1024}}, true, std::nullopt, std::string(Failure) + "Not connected to network.", false},
        EndingCase{"EngineBootFails", {false, true, {}}, false, std::nullopt,
                   std::string(Failure) + "the scenario chapter Scenario/Chapters/Game.chapter could not be loaded", true},
        EndingCase{"SizeQueryFails", {true, false, {}}, false, std::nullopt, std::string(Failure) + "resource download error.",
                   true},
        EndingCase{"DownloadFails", {true, true, {2048}, false}, false, Screens::YesNoEnum::Yes,
                   std::string(Failure) + "resource download error.", true},
        EndingCase{"No", {true, true, {2048}}, false, Screens::YesNoEnum::No, "更新をせずにゲームを終了します。", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A client stopped while the start-up runs (a frame limit: the engine's boot is cancelled) ends
// it by a cancellation: that is no error, and no end dialog is tried with the screens gone.
TEST_F(StartHookTest, AStopDuringTheStartUpIsACancellationNotAnError) {
    // At 64 bytes a frame 4096 bytes would need 64 frames, and the single frame below leaves the
    // start-up far from done when the client stops.
    Start({true, true, {4096}});
    RunFrames(1);
    // Drops what the boot has logged, so the checks below see only the lines written by the
    // shutdown.
    ClearLog();
    ShutDown();
    // Collects the lines so that a failure names what was logged and not just that something was.
    std::string errors;
    for (const std::string& line : LogTexts(engine::LogType::Error)) errors += "\n  " + line;
    EXPECT_TRUE(errors.empty()) << "logged as errors:" << errors;
    EXPECT_TRUE(LogContains("the start-up was cancelled"));
}

// Sizes of the files still to be fetched. An empty list means up to date, and then `question` has
// to be empty as well.
struct GoOnCase {
    const char* name;
    std::vector<std::int64_t> sizes;
    std::optional<std::string> question;  // none: no dialog at all
};

class GoOnTest : public StartHookTest, public ::testing::WithParamInterface<GoOnCase> {};

// Content up to date, or downloaded after a yes: the boot scene hears of the start-up move, and
// the process does not run again for the next move.
TEST_P(GoOnTest, TheBootSceneFollowsAndTheNextMoveIsLeftAlone) {
    const GoOnCase& c = GetParam();
    Start({true, true, c.sizes});
    // Declared before the subscription, so it is destroyed after it: the callback holds a
    // reference to this vector.
    std::vector<float> amounts;
    rx::Disposable watching;
    if (c.question) {
        auto* question = Await<Screens::IYesNo>();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(Body(*question), *c.question);
        EXPECT_EQ(question->OkButton()->GetComponentInChildren<ui::RichText>()->text(), "OK");
        EXPECT_EQ(question->NoButton()->GetComponentInChildren<ui::RichText>()->text(), "NO");
        // Gives the dialog two frames before it is tapped.
        RunFrames(2);
        Tap(question->OkButton());
        auto* progress = Await<Screens::IProgress>();
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(progress->Title()->text(), "Update");
        EXPECT_EQ(Body(*progress), "now downloading...");
        // Subscribes as soon as the progress dialog is found, to catch the reports while the bytes
        // are still coming in.
        watching = progress->Amount().Subscribe([&amounts](float amount) { amounts.push_back(amount); });
    }
    // Stops at the first arrival or after 600 frames. With nothing to download, each of these
    // frames must be free of dialogs, so one that flashes up briefly is caught too.
    for (int i = 0; i < 600 && ArrivalCounter::Arrivals == 0; ++i) {
        if (!c.question) {
            EXPECT_TRUE(Screens().empty()) << "frame " << i;
        }
        RunFrames(1);
    }
    // Exactly one: the start-up move is passed on and not repeated.
    EXPECT_EQ(ArrivalCounter::Arrivals, 1);
    EXPECT_FALSE(GetEngine().quitRequested());
    if (c.question) {
        // Several reports while the bytes come in, rising to 1.
        ASSERT_GE(amounts.size(), 4u);
        // Equal neighbours are allowed, falling ones are not. Even the smaller download of 1024
        // bytes spreads over 16 frames, well above the four reports required.
        for (std::size_t i = 1; i < amounts.size(); ++i) EXPECT_GE(amounts[i], amounts[i - 1]);
        EXPECT_EQ(amounts.back(), 1);
        EXPECT_EQ(Find<Screens::IProgress>(), nullptr);
        for (const auto size : c.sizes)
            EXPECT_TRUE(catalog_->IsOnDevice(*catalog_->Locate("Scenario/Parts/part0.txt"))) << size;
    }

    // The next move: the device is offline now, and still nothing is asked or shown.
    engine::Application::Current().SetInternetReachability(engine::InternetReachability::NotReachable);
    // Being offline makes this a real test: if the start-up process ran again it would show the
    // network message and lead to quitting, as in the Offline ending.
    DiExtends::GetManager<SceneFlow>(*this).NavigationService().Navigator().MoveNavigate.Execute(
        NextPath, lang::Object(), NavigateOption::UnloadThis);
    RunFrames(10);
    EXPECT_EQ(GetEngine().Scenes().GetActiveScene().path(), NextPath);
    EXPECT_TRUE(Screens().empty());
    EXPECT_FALSE(GetEngine().quitRequested());
}

// The size text changes its unit above 1024 and not at it: 2048 bytes read "2 KB", while exactly
// 1024 still read "1024 B". With no sizes the label covers local chapters only, so there is
// nothing to ask.
INSTANTIATE_TEST_SUITE_P(Sizes, GoOnTest,
                         ::testing::Values(GoOnCase{"UpToDate", {}, std::nullopt},
                                           GoOnCase{"TwoKilobytes", {2048},
                                                    "更新のため2 KBのダウンロードが必要です。開始してよろしいですか？"},
                                           GoOnCase{"ExactlyOneKilobyte", {1024},
                                                    "更新のため1024 Bのダウンロードが必要です。開始してよろしいですか？"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Content::Shell::Boot
