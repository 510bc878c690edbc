/*
 * Exercises the asset catalogue from outside: download sizes, downloads into the cache, typed
 * loads, and what happens with bad input or a lost network. Requests return an operation that
 * advances in the frame loop, so tests start one, run frames until it is done, then look at its
 * status, result and the log. The fixture gives each test a fresh catalogue and content. Small
 * byte budgets per frame stop a copy at a known point, where a test can cut the network, change
 * the source or release the operation.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets/Catalog.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lang/Exceptions.h"
#include "tests/platform/assets/CatalogFixture.h"

namespace assets::testing {
namespace {

using Labels = std::vector<std::string>;

// Stays in force until a test sets another reachability.
void TakeNetworkAway() {
    engine::Application::Current().SetInternetReachability(engine::InternetReachability::NotReachable);
}

TEST_F(CatalogTest, TheSizeQueryCountsRemoteContentNotOnTheDeviceEachFileOnce) {
    struct Case {
        Labels labels;
        std::int64_t size;
    };
    const std::int64_t voice = voiceSize_;
    // "Story" and "Both" share Story/Two, which counts once: 20 + 25 + 544 = 589 bytes. Naming
    // "Both" twice adds nothing either. Local content is already on the device, so it counts as 0,
    // like an empty list of labels.
    const std::vector<Case> cases = {
        {{"Story"}, kStoryOne + kStoryTwo},
        {{"Voice"}, voice},
        {{"Story", "Both"}, kStoryOne + kStoryTwo + voice},
        {{"Both", "Both"}, kStoryTwo + voice},
        {{"Local"}, 0},
        {{}, 0},
    };
    for (const auto& c : cases) {
        auto query = GetCatalog().GetDownloadSize(c.labels);
        EXPECT_FALSE(query.isDone());  // answered in the frame loop
        RunUntilDone(query);
        EXPECT_EQ(query.status(), AsyncOperationStatus::Succeeded);
        EXPECT_EQ(query.result(), c.size) << c.labels.size();
    }

    // With both stories in the cache, only the voice is left to fetch, although two labels name
    // Story/Two.
    auto download = GetCatalog().Download({"Story"});
    RunUntilDone(download);
    auto after = GetCatalog().GetDownloadSize({"Story", "Both"});
    RunUntilDone(after);
    EXPECT_EQ(after.result(), voice);
}

TEST_F(CatalogTest, SizesNearTheLimitTotalTheLargestSizeInsteadOfOverflowing) {
    // "Huge" adds the largest 64-bit value to one just below it. "Mixed" starts small, and 20 more
    // than the largest value less one is still past the limit, so the order of the addends does
    // not matter.
    WriteIndex(R"({
        "RemoteFolder": "remote",
        "Assets": {
            "Huge/One": {"Type": "Text", "Path": "story/One.txt", "Remote": true, "Size": 9223372036854775807},
            "Huge/Two": {"Type": "Text", "Path": "story/Two.txt", "Remote": true, "Size": 9223372036854775806},
            "Story/One": {"Type": "Text", "Path": "story/One.txt", "Remote": true, "Size": 20}
        },
        "Labels": {"Huge": ["Huge/One", "Huge/Two"], "Mixed": ["Story/One", "Huge/Two"]}
    })");
    for (const char* label : {"Huge", "Mixed"}) {
        auto query = GetCatalog().GetDownloadSize({label});
        RunUntilDone(query);
        EXPECT_EQ(query.status(), AsyncOperationStatus::Succeeded) << label;
        EXPECT_EQ(query.result(), INT64_MAX) << label;
    }
    // The files are not of those sizes: the download fails on the first, having summed them all.
    auto download = GetCatalog().Download({"Huge"});
    // The index gives a huge size for a 20-byte file, so the check against the real file ends the
    // download.
    RunUntilDone(download);
    EXPECT_EQ(download.status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(LogContains("is not of the size the index gives"));
}

TEST_F(CatalogTest, ADownloadCopiesAFewBytesAFrameAndEndsAtOne) {
    auto settings = Settings();
    settings.BytesPerFrame = 10;
    // Settings are handed over when a catalogue is made, so a new budget needs a new catalogue.
    MakeCatalog(settings);

    auto download = GetCatalog().Download({"Story"});
    int completions = 0;
    download.OnCompleted([&](const AsyncOperation<rx::Unit>& done) {
        ++completions;
        EXPECT_TRUE(done.isDone());
    });
    std::vector<float> progress;
    // The cap of 20 turns a download that hangs into a failed test instead of an endless loop.
    while (!download.isDone() && progress.size() < 20) {
        RunFrames(1);
        progress.push_back(download.percentComplete());
    }
    // 45 bytes at 10 a frame: five frames.
    ASSERT_EQ(progress.size(), 5u);
    // The share counts bytes over the whole download, not per file: 10, 20, 30, 40, then 45 of 45.
    EXPECT_FLOAT_EQ(progress[0], 10.0f / 45);
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
    // Compared exactly, since a finished download must report 1 and not a rounded sum.
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(download.status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(std::filesystem::file_size(GetCatalog().cacheFolder() / "story/One.txt"), 20u);
    EXPECT_EQ(std::filesystem::file_size(GetCatalog().cacheFolder() / "story/Two.txt"), 25u);

    // A callback added once it is done runs at once.
    download.OnCompleted([&](const AsyncOperation<rx::Unit>&) { ++completions; });
    EXPECT_EQ(completions, 2);

    auto again = GetCatalog().Download({"Story"});
    // With nothing left to copy it still takes one frame, so callers see the same course of events
    // as with a real download.
    EXPECT_EQ(RunUntilDone(again), 1);
    EXPECT_EQ(again.percentComplete(), 1.0f);
}

TEST_F(CatalogTest, ClearingTheCacheForgetsEveryDownload) {
    auto download = GetCatalog().Download({"Story", "Voice"});
    RunUntilDone(download);
    EXPECT_TRUE(GetCatalog().ClearCache());
    // The folder itself goes, not just the files in it, and the size query then counts the stories
    // in full again.
    EXPECT_FALSE(std::filesystem::exists(GetCatalog().cacheFolder()));
    auto query = GetCatalog().GetDownloadSize({"Story"});
    RunUntilDone(query);
    EXPECT_EQ(query.result(), kStoryOne + kStoryTwo);
}

TEST_F(CatalogTest, UnknownLabelsFailTheQueryAndTheDownload) {
    auto query = GetCatalog().GetDownloadSize({"Story", "Nope"});
    RunUntilDone(query);
    EXPECT_EQ(query.status(), AsyncOperationStatus::Failed);
    // One unknown label fails the whole query. The 45 bytes of the known "Story" are not given as
    // a partial answer.
    EXPECT_EQ(query.result(), 0);
    auto download = GetCatalog().Download({"Nope"});
    RunUntilDone(download);
    EXPECT_EQ(download.status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(LogContains("no label \"Nope\""));
}

TEST_F(CatalogTest, AddressesOutsideTheIndexOrItsFoldersLoadNothingAndAreLogged) {
    // This text is 21 bytes long, the size "RemoteUp" states, and lies where that entry's path
    // leads from the remote folder. File and size would both fit, so the path alone must be the
    // reason for the refusal.
    WriteFile("secret.txt", "not for the catalogue");
    // Paths that climb out, start at a root or drive, hold a backslash or an empty part, or are
    // empty are refused. "Backslash" and "DoubleSlash" spell a file that exists, yet are refused
    // for their form.
    WriteIndex(R"({
        "RemoteFolder": "remote",
        "Assets": {
            "Up": {"Type": "Text", "Path": "../secret.txt"},
            "UpInside": {"Type": "Text", "Path": "local/../../secret.txt"},
            "Absolute": {"Type": "Text", "Path": "/etc/hostname"},
            "Backslash": {"Type": "Text", "Path": "local\\Greeting.txt"},
            "Drive": {"Type": "Text", "Path": "C:/Windows/win.ini"},
            "Empty": {"Type": "Text", "Path": ""},
            "DoubleSlash": {"Type": "Text", "Path": "local//Greeting.txt"},
            "RemoteUp": {"Type": "Text", "Path": "../secret.txt", "Remote": true, "Size": 21}
        },
        "Labels": {"Bad": ["RemoteUp"], "Missing": ["Nowhere"]}
    })");
    // The last three are not in the index at all: a file's path is no address, even if the file
    // exists.
    for (const char* address : {"Up", "UpInside", "Absolute", "Backslash", "Drive", "Empty", "DoubleSlash",
                                "RemoteUp", "Nowhere", "secret.txt", "../secret.txt"}) {
        // Cleared for each address, so the message checked below comes from this load and not from
        // an earlier one.
        ClearLog();
        auto load = GetCatalog().Load<engine::TextAsset>(address);
        RunUntilDone(load);
        EXPECT_EQ(load.status(), AsyncOperationStatus::Failed) << address;
        EXPECT_EQ(load.result(), nullptr) << address;
        EXPECT_FALSE(GetCatalog().Locate(address).has_value()) << address;
        EXPECT_TRUE(LogContains("nothing is loaded")) << address;
    }
    // The labels exist here, but one leads to a refused path and the other to an address the index
    // lacks. Either fails the query instead of counting as 0.
    for (const char* label : {"Bad", "Missing"}) {
        auto query = GetCatalog().GetDownloadSize({label});
        RunUntilDone(query);
        EXPECT_EQ(query.status(), AsyncOperationStatus::Failed) << label;
    }
    // The same path taken from the cache folder would land beside it; nothing may have been
    // written there.
    EXPECT_FALSE(std::filesystem::exists(GetCatalog().cacheFolder() / ".." / "secret.txt"));
}

TEST_F(CatalogTest, ADownloadNeedsTheNetworkFromStartToEnd) {
    TakeNetworkAway();
    auto refused = GetCatalog().Download({"Story"});
    RunUntilDone(refused);
    EXPECT_EQ(refused.status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(LogContains("no network"));

    // A mobile connection is enough for a download.
    engine::Application::Current().SetInternetReachability(engine::InternetReachability::ViaCarrier);
    auto settings = Settings();
    // What is left of a frame's budget goes to the next file: frame 1 copies 15 bytes of One.txt,
    // frame 2 its last 5 and 10 of Two.txt. The network then goes with 15 bytes still to copy.
    settings.BytesPerFrame = 15;
    MakeCatalog(settings);
    auto cut = GetCatalog().Download({"Story"});
    RunFrames(2);  // One.txt whole, Two.txt begun
    TakeNetworkAway();
    RunUntilDone(cut);
    EXPECT_EQ(cut.status(), AsyncOperationStatus::Failed);
    // The finished file stays; the one cut short leaves nothing behind.
    EXPECT_TRUE(std::filesystem::exists(GetCatalog().cacheFolder() / "story/One.txt"));
    EXPECT_FALSE(std::filesystem::exists(GetCatalog().cacheFolder() / "story/Two.txt"));
    // A file is copied under a ".part" name, so a broken copy cannot be taken for a finished one.
    EXPECT_FALSE(std::filesystem::exists(GetCatalog().cacheFolder() / "story/Two.txt.part"));

    // The size query needs no network.
    auto query = GetCatalog().GetDownloadSize({"Story"});
    RunUntilDone(query);
    // One.txt survived the failed download, so a retry needs only the 25 bytes of Two.txt.
    EXPECT_EQ(query.result(), kStoryTwo);
}

TEST_F(CatalogTest, ARemoteFileOfTheWrongSizeOrMissingFailsTheDownload) {
    // 5 bytes, where the index says 25.
    WriteFile("remote/story/Two.txt", "short");
    auto download = GetCatalog().Download({"Story"});
    RunUntilDone(download);
    EXPECT_EQ(download.status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(LogContains("not of the size the index gives"));

    // A source that is gone gets a message of its own, apart from a wrong size.
    std::filesystem::remove(Root() / "remote/voice/Hello.wav");
    auto missing = GetCatalog().Download({"Voice"});
    RunUntilDone(missing);
    EXPECT_EQ(missing.status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(LogContains("is missing"));
}

TEST_F(CatalogTest, ARemoteFileThatShrinksOrGoesDuringItsCopyFailsAndLeavesNothing) {
    for (const bool removed : {false, true}) {
        auto settings = Settings();
        settings.BytesPerFrame = 15;
        MakeCatalog(settings);
        // One.txt stays cached after the first round. Without clearing, two frames of 15 bytes
        // would copy all 25 of Two.txt, and the download would be over before the file is touched.
        GetCatalog().ClearCache();
        // The first round left this file short, so it is written whole again.
        WriteFile("remote/story/Two.txt", std::string(kStoryTwo, '2'));
        auto download = GetCatalog().Download({"Story"});
        RunFrames(2);  // One.txt whole, Two.txt begun
        // The change below tests something only while the copy is under way, so a finished
        // download ends the test here.
        ASSERT_FALSE(download.isDone()) << removed;
        if (removed) {
            std::filesystem::remove(Root() / "remote/story/Two.txt");
        } else {
            // 10 bytes are copied by now, already more than the 5 the file has left.
            WriteFile("remote/story/Two.txt", "short");
        }
        RunUntilDone(download);
        EXPECT_EQ(download.status(), AsyncOperationStatus::Failed) << removed;
        EXPECT_TRUE(LogContains("changed while it was copied")) << removed;
        EXPECT_TRUE(std::filesystem::exists(GetCatalog().cacheFolder() / "story/One.txt")) << removed;
        EXPECT_FALSE(std::filesystem::exists(GetCatalog().cacheFolder() / "story/Two.txt")) << removed;
        EXPECT_FALSE(std::filesystem::exists(GetCatalog().cacheFolder() / "story/Two.txt.part")) << removed;
    }
}

TEST_F(CatalogTest, TypedLoadsByAddress) {
    auto text = GetCatalog().Load<engine::TextAsset>("Local/Greeting");
    auto texture = GetCatalog().Load<ui::Texture>("Local/Emblem");
    auto clip = GetCatalog().Load<engine::AudioClip>("Local/Clip");
    auto object = GetCatalog().Load<engine::Template>("Local/Mannequin");
    // A local load also finishes in the frame loop, after one frame, and not inside the call.
    EXPECT_EQ(RunUntilDone(text), 1);
    // The texture and clip are read below without a wait of their own; they were asked for before
    // the object and must be done by now.
    RunUntilDone(object);

    ASSERT_TRUE(text.result());
    EXPECT_EQ(text.result()->name, "Greeting");
    EXPECT_EQ(text.result()->text, "Welcome to the club.");
    ASSERT_TRUE(texture.result());
    EXPECT_EQ(texture.result()->name(), "Emblem");
    EXPECT_EQ(texture.result()->width(), 2);
    EXPECT_EQ(texture.result()->height(), 3);
    ASSERT_TRUE(clip.result());
    // 4000 samples at 8000 a second.
    EXPECT_FLOAT_EQ(clip.result()->length(), 0.5f);
    EXPECT_EQ(clip.result()->channels(), 1);
    EXPECT_EQ(clip.result()->frequency(), 8000);
    ASSERT_TRUE(object.result());
    // The load yields a template, not a live object; instantiating it builds the whole tree of
    // children, found here by path.
    engine::GameObject& made = engine::Instantiate(*object.result());
    EXPECT_EQ(made.name(), "Mannequin(Clone)");
    ASSERT_NE(made.transform().Find("Body/Head"), nullptr);
    EXPECT_NE(made.transform().Find("Stand"), nullptr);

    const auto location = GetCatalog().Locate("Local/Emblem");
    ASSERT_TRUE(location);
    // A location found earlier can stand in for the address.
    auto byLocation = GetCatalog().Load<ui::Texture>(*location);
    RunUntilDone(byLocation);
    EXPECT_EQ(byLocation.result()->width(), 2);
}

TEST_F(CatalogTest, ALoadOfTheWrongTypeOrOfBadBytesYieldsNothing) {
    // The file changes after the catalogue was made, and the load still sees the new bytes, as
    // they are read only when asked for.
    WriteFile("local/Emblem.png", "not an image");
    auto wrongType = GetCatalog().Load<ui::Texture>("Local/Greeting");
    auto badBytes = GetCatalog().Load<ui::Texture>("Local/Emblem");
    RunUntilDone(badBytes);
    EXPECT_EQ(wrongType.result(), nullptr);
    EXPECT_EQ(badBytes.result(), nullptr);
    EXPECT_EQ(badBytes.status(), AsyncOperationStatus::Failed);
    // The type in the index is compared with the requested one, so the message names both.
    EXPECT_TRUE(LogContains("is a Text, not a Texture"));
    EXPECT_TRUE(LogContains("not a PNG image"));
}

TEST_F(CatalogTest, ARemoteAssetIsFetchedOnItsFirstLoadWhenTheNetworkAllows) {
    TakeNetworkAway();
    // Loading fetches a missing remote file by itself, but without a network there is nothing to
    // fetch it with.
    auto offline = GetCatalog().Load<engine::AudioClip>("Voice/Hello");
    RunUntilDone(offline);
    EXPECT_EQ(offline.result(), nullptr);
    EXPECT_TRUE(LogContains("not on the device and there is no network"));

    engine::Application::Current().SetInternetReachability(engine::InternetReachability::ViaLocalArea);
    // The failed load does not pick itself up again when the network returns; a new one is needed.
    auto online = GetCatalog().Load<engine::AudioClip>("Voice/Hello");
    RunUntilDone(online);
    ASSERT_TRUE(online.result());
    EXPECT_FLOAT_EQ(online.result()->length(), 0.5f);
    // The load has left the file in the cache, as a download would.
    EXPECT_TRUE(GetCatalog().IsOnDevice(*GetCatalog().Locate("Voice/Hello")));
}

TEST_F(CatalogTest, ReleasingStopsARunningOperationAndEndsTheCataloguesHold) {
    auto settings = Settings();
    // 45 bytes at 5 a frame need nine frames, so the download is still running after the one
    // below.
    settings.BytesPerFrame = 5;
    MakeCatalog(settings);
    auto download = GetCatalog().Download({"Story"});
    // A copied handle refers to the same operation, so releasing through one makes the other
    // invalid.
    auto copy = download;
    bool completed = false;
    download.OnCompleted([&](const AsyncOperation<rx::Unit>&) { completed = true; });
    EXPECT_EQ(GetCatalog().liveOperationCount(), 1);
    RunFrames(1);
    download.Release();
    // A second release is harmless and does not count down twice.
    download.Release();
    EXPECT_EQ(GetCatalog().liveOperationCount(), 0);
    EXPECT_FALSE(copy.IsValid());
    // Using a handle after its operation was released throws instead of returning an old value.
    EXPECT_THROW(copy.percentComplete(), lang::InvalidOperationException);
    // More than the download would have needed: a released operation does not go on, and its
    // callback is not called.
    RunFrames(20);
    EXPECT_FALSE(completed);
}

TEST_F(CatalogTest, AnIndexThatCannotBeReadIsLoggedAndHoldsNothing) {
    // Text that is no JSON, a type the catalogue does not know, and a remote entry without a size.
    // One bad entry rejects the whole index.
    for (const char* index : {"not json", R"({"Assets": {"A": {"Type": "Sound", "Path": "a"}}})",
                              R"({"Assets": {"A": {"Type": "Text", "Path": "a", "Remote": true}}})"}) {
        ClearLog();
        WriteIndex(index);
        EXPECT_FALSE(GetCatalog().isIndexLoaded()) << index;
        EXPECT_TRUE(LogContains("the catalogue index could not be read")) << index;
    }
    auto settings = Settings();
    // The index file must lie within the content root, like the assets it lists.
    settings.Index = "../catalog.json";
    MakeCatalog(settings);
    EXPECT_FALSE(GetCatalog().isIndexLoaded());
}

TEST_F(CatalogTest, TheLatestCatalogueIsCurrentUntilItGoes) {
    Catalog* first = &GetCatalog();
    EXPECT_EQ(&Catalog::Current(), first);
    {
        // Built directly, because MakeCatalog would destroy the first one. When this one ends, the
        // current catalogue falls back to the first, which is still alive.
        Catalog second(Settings());
        EXPECT_EQ(&Catalog::Current(), &second);
    }
    EXPECT_EQ(&Catalog::Current(), first);
}

}  // namespace
}  // namespace assets::testing
