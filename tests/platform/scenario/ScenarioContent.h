#pragma once

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "platform/assets/Catalog.h"

namespace scenario::testing {

// An asset catalogue over content of a test's own below `root`: each address is a copy of one of
// the repo's sample files of its type (a PNG, a WAV, an object tree, a text). It needs the running
// engine and goes before it.
class ScenarioContent {
public:
    // address -> type ("Texture", "AudioClip", "Object", "Text")
    ScenarioContent(const std::filesystem::path& root, const std::map<std::string, std::string>& assets) {
        const std::filesystem::path samples = assets::CatalogSettings::DefaultContentRoot() / "catalog";
        const std::map<std::string, std::filesystem::path> sampleOf = {
            {"Texture", samples / "local/Emblem.png"},
            {"AudioClip", samples / "remote/voices/Hello.wav"},
            {"Object", samples / "local/Mannequin.json"},
            {"Text", samples / "local/Greeting.txt"},
        };
        boost::json::object entries;
        int n = 0;
        std::filesystem::create_directories(root / "files");
        for (const auto& [address, type] : assets) {
            const std::string file = "files/" + std::to_string(n++);
            std::filesystem::copy_file(sampleOf.at(type), root / file,
                                       std::filesystem::copy_options::overwrite_existing);
            entries[address] = {{"Type", type}, {"Path", file}};
        }
        boost::json::object index;
        index["RemoteFolder"] = "remote";
        index["Assets"] = std::move(entries);
        index["Labels"] = boost::json::object();
        std::filesystem::create_directories(root / "catalog");
        std::ofstream(root / "catalog/catalog.json") << boost::json::serialize(index);

        assets::CatalogSettings settings;
        settings.ContentRoot = root;
        catalog_ = std::make_unique<assets::Catalog>(settings);
        EXPECT_TRUE(catalog_->isIndexLoaded());
    }

    assets::Catalog& Catalog() { return *catalog_; }

private:
    std::unique_ptr<assets::Catalog> catalog_;
};

}  // namespace scenario::testing
