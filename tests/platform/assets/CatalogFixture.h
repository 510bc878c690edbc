#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/Catalog.h"
#include "tests/support/EngineHarness.h"

namespace assets::testing {

// A catalogue over a content root of the test's own, in the engine's temporary data folder:
//   local  "Local/Greeting" (Text), "Local/Emblem" (Texture 2 x 3), "Local/Clip" (AudioClip),
//          "Local/Mannequin" (Object)
//   remote "Story/One" (Text, 20 bytes), "Story/Two" (Text, 25 bytes), "Voice/Hello" (AudioClip)
//   labels "Story": One, Two; "Voice": Hello; "Both": Two, Hello; "Local": Greeting
class CatalogTest : public qx::testing::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path Root() const { return DataPath() / "content"; }
    void WriteFile(const std::filesystem::path& relative, std::string_view bytes) const;
    // Replaces the index (and makes a new catalogue over it).
    void WriteIndex(std::string_view json);
    CatalogSettings Settings() const;
    Catalog& GetCatalog() { return *catalog_; }
    void MakeCatalog(CatalogSettings settings);

    // Runs frames until the operation is done (fails the test after `limit`); returns the count.
    template <class T>
    int RunUntilDone(const AsyncOperation<T>& operation, int limit = 100) {
        int frames = 0;
        while (!operation.isDone() && frames < limit) {
            RunFrames(1);
            ++frames;
        }
        EXPECT_TRUE(operation.isDone()) << "not done after " << limit << " frames";
        return frames;
    }

    static std::string Png(std::uint32_t width, std::uint32_t height);
    // Mono 8-bit samples at `frequency`, `samples` of them.
    static std::string Wav(std::uint32_t frequency, std::uint32_t samples);

    static constexpr std::int64_t kStoryOne = 20;
    static constexpr std::int64_t kStoryTwo = 25;
    std::int64_t voiceSize_ = 0;

private:
    std::unique_ptr<Catalog> catalog_;
};

}  // namespace assets::testing
