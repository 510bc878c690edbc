#include <gtest/gtest.h>

#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>
#include <fstream>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/assets/Catalog.h"
#include "tests/support/EngineHarness.h"

namespace assets {
namespace {

using SampleCatalogTest = qx::testing::EngineTest;

boost::json::object ReadIndex(const CatalogSettings& settings) {
    std::ifstream in(settings.ContentRoot / settings.Index, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return boost::json::parse(text).as_object();
}

// The repo's own catalogue: every address loads as its type, and every label downloads whole,
// so the sizes the index gives are those of the files.
TEST_F(SampleCatalogTest, EveryAddressLoadsAndEveryLabelDownloads) {
    Catalog catalog;
    ASSERT_TRUE(catalog.isIndexLoaded());
    const auto index = ReadIndex(CatalogSettings{});

    std::vector<std::string> labels;
    for (const auto& [label, addresses] : index.at("Labels").as_object()) labels.emplace_back(label);
    auto download = catalog.Download(labels);
    for (int i = 0; i < 10 && !download.isDone(); ++i) RunFrames(1);
    ASSERT_TRUE(download.isDone());
    EXPECT_EQ(download.status(), AsyncOperationStatus::Succeeded);
    auto rest = catalog.GetDownloadSize(labels);
    RunFrames(1);
    EXPECT_EQ(rest.result(), 0);

    for (const auto& [key, entry] : index.at("Assets").as_object()) {
        const std::string address(key);
        const std::string type(entry.at("Type").as_string());
        auto run = [&](auto tag) {
            using T = typename decltype(tag)::type;
            auto load = catalog.Load<T>(address);
            RunFrames(1);
            return load.isDone() && load.result() != nullptr;
        };
        bool loaded = false;
        if (type == "Text") loaded = run(std::type_identity<engine::TextAsset>{});
        if (type == "Texture") loaded = run(std::type_identity<ui::Texture>{});
        if (type == "AudioClip") loaded = run(std::type_identity<engine::AudioClip>{});
        if (type == "Object") loaded = run(std::type_identity<engine::Template>{});
        EXPECT_TRUE(loaded) << address;
    }
    EXPECT_TRUE(LogTexts(engine::LogType::Error).empty());
}

}  // namespace
}  // namespace assets
