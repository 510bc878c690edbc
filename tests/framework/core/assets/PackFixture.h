/*
 * Gives asset tests a small catalogue on disk and the means to steer it: network state, content
 * already on the device and frame-by-frame progress. SetUp writes the asset files and index, then
 * builds the catalogue over them, and TearDown drops it before the engine fixture ends. Into
 * connects tasks to plain test code by storing an awaited result in an optional.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/assets/Catalog.h"
#include "platform/engine/device/Application.h"
#include "platform/task/Task.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::AssetCatalogSystem::testing {

// A catalogue of its own: label "Pack" with two remote texts of 40 and 60 bytes, label "Other"
// with one of 7, and the local text "Local/Note". Downloads copy 10 bytes a frame.
class PackTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The lengths written here match the Size entries in the index below; keep them equal,
        // since tests derive byte counts and frame numbers from them.
        Write("remote/a.txt", std::string(40, 'a'));
        Write("remote/b.txt", std::string(60, 'b'));
        Write("remote/c.txt", "ccccccc");
        Write("local/note.txt", "a note");
        Write("catalog.json", R"({
            "RemoteFolder": "remote",
            "Assets": {
                "Pack/A": {"Type": "Text", "Path": "a.txt", "Remote": true, "Size": 40},
                "Pack/B": {"Type": "Text", "Path": "b.txt", "Remote": true, "Size": 60},
                "Other/C": {"Type": "Text", "Path": "c.txt", "Remote": true, "Size": 7},
                "Local/Note": {"Type": "Text", "Path": "local/note.txt"}
            },
            "Labels": {"Pack": ["Pack/A", "Pack/B"], "Other": ["Other/C"]}
        })");
        assets::CatalogSettings settings;
        settings.ContentRoot = DataPath() / "content";
        settings.Index = "catalog.json";
        settings.BytesPerFrame = 10;
        // Built after the files are written, so the index and the content exist whenever the
        // catalogue reads them.
        catalog_ = std::make_unique<assets::Catalog>(settings);
    }
    void TearDown() override {
        catalog_.reset();
        EngineTest::TearDown();
    }

    assets::Catalog& GetCatalog() { return *catalog_; }
    void Write(const std::filesystem::path& relative, std::string_view bytes) const {
        const auto file = DataPath() / "content" / relative;
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps the byte count exact on platforms that translate line ends. The
        // temporary stream closes, and so flushes, at the end of the statement.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static void SetNetwork(bool reachable) {
        engine::Application::Current().SetInternetReachability(
            reachable ? engine::InternetReachability::ViaLocalArea
                      : engine::InternetReachability::NotReachable);
    }
    // Downloads labels through the catalogue itself, to put content on the device.
    void PutOnDevice(std::vector<std::string> labels) {
        auto download = GetCatalog().Download(std::move(labels));
        // The limit of 50 frames, 500 bytes at this rate, keeps a stalled download from hanging
        // the test. The frames run here move the frame count that later event stamps show.
        for (int i = 0; i < 50 && !download.isDone(); ++i) RunFrames(1);
        download.Release();
    }
    // The located entry is dereferenced unchecked, so the address must be in the index.
    bool OnDevice(std::string_view address) { return GetCatalog().IsOnDevice(*GetCatalog().Locate(address)); }

private:
    std::unique_ptr<assets::Catalog> catalog_;
};

// Awaits a task into `out`.
template <class T>
task::Task<void> Into(task::Task<T> work, std::optional<T>& out) {
    // The task is owned by the coroutine, but out is a reference and must outlive it. If the
    // awaited task throws, out keeps its old value and the exception goes to whoever runs this
    // task.
    out = co_await work;
}

}  // namespace Dravo::AssetCatalogSystem::testing
