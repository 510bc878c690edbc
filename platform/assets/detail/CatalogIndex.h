#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetType.h"

namespace assets::detail {

// The catalogue's index file, as written:
//   { "RemoteFolder": "catalog/remote",
//     "Assets": { "<address>": { "Type": "Text" | "Texture" | "AudioClip" | "Object",
//                                "Path": "<file>", "Remote": true, "Size": <bytes> }, ... },
//     "Labels": { "<label>": ["<address>", ...], ... } }
// "Remote" and "Size" only for downloaded content; a remote path is relative to the remote
// folder, any other to the content root. Paths are checked where they are used, not here.
struct CatalogIndex {
    struct Entry {
        AssetType Type = AssetType::Text;
        std::string Path;
        bool Remote = false;
        std::int64_t Size = 0;
    };

    std::string RemoteFolder;
    std::map<std::string, Entry, std::less<>> Assets;
    std::map<std::string, std::vector<std::string>, std::less<>> Labels;

    // Throws lang::FormatException, naming what is wrong, for text that is not such an index.
    static CatalogIndex Parse(std::string_view json);
};

}  // namespace assets::detail
