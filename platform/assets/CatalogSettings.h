#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace assets {

struct CatalogSettings {
    // The folder every index path is relative to; by default the repo's content folder.
    std::filesystem::path ContentRoot = DefaultContentRoot();
    // The index file, relative to the content root.
    std::string Index = "catalog/catalog.json";
    // Where downloaded content is kept; empty: "AssetCache" in the persistent data folder.
    std::filesystem::path CacheFolder;
    // How much a download copies each frame (at least 1).
    std::int64_t BytesPerFrame = 64 * 1024;

    static std::filesystem::path DefaultContentRoot();
};

}  // namespace assets
