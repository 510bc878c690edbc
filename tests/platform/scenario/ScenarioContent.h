#pragma once

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Catalog.h"

namespace scenario::testing {

// An asset catalogue over content of a test's own below `root`. It needs the running engine and
// goes before it.
class ScenarioContent {
public:
    struct Entry {
        std::string Address;
        // "Texture", "AudioClip", "Object" or "Text".
        std::string Type;
        // The file's text; without one, a copy of the repo's sample file of the type.
        std::optional<std::string> Text;
        // Downloaded content: the file sits in the remote folder and is copied to the cache.
        bool Remote = false;
        // Indexed, but its file is not there: every load of it fails.
        bool Missing = false;
    };

    // address -> type: each a copy of the repo's sample file of its type.
    ScenarioContent(const std::filesystem::path& root, const std::map<std::string, std::string>& assets)
        : ScenarioContent(root, Entries(assets)) {}

    ScenarioContent(const std::filesystem::path& root, const std::vector<Entry>& entries) {
        const std::filesystem::path samples = assets::CatalogSettings::DefaultContentRoot() / "catalog";
        const std::map<std::string, std::filesystem::path> sampleOf = {
            {"Texture", samples / "local/Emblem.png"},
            {"AudioClip", samples / "remote/voices/Hello.wav"},
            {"Object", samples / "local/Mannequin.json"},
            {"Text", samples / "local/Greeting.txt"},
        };
        boost::json::object assets;
        int n = 0;
        std::filesystem::create_directories(root / "files");
        std::filesystem::create_directories(root / "remote/files");
        for (const Entry& entry : entries) {
            const std::string file = "files/" + std::to_string(n++);
            const std::filesystem::path path = (entry.Remote ? root / "remote" : root) / file;
            if (entry.Text) {
                std::ofstream(path, std::ios::binary) << *entry.Text;
            } else if (!entry.Missing) {
                std::filesystem::copy_file(sampleOf.at(entry.Type), path,
                                           std::filesystem::copy_options::overwrite_existing);
            }
            boost::json::object indexed{{"Type", entry.Type}, {"Path", file}};
            if (entry.Remote) {
                indexed["Remote"] = true;
                indexed["Size"] =
                    entry.Missing ? 1 : static_cast<std::int64_t>(std::filesystem::file_size(path));
            }
            assets[entry.Address] = std::move(indexed);
        }
        boost::json::object index;
        index["RemoteFolder"] = "remote";
        index["Assets"] = std::move(assets);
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
    static std::vector<Entry> Entries(const std::map<std::string, std::string>& assets) {
        std::vector<Entry> entries;
        for (const auto& [address, type] : assets)
            entries.push_back({address, type, std::nullopt, false, false});
        return entries;
    }

    std::unique_ptr<assets::Catalog> catalog_;
};

}  // namespace scenario::testing
