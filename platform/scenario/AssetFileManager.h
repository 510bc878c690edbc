#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/objects/Component.h"
#include "platform/scenario/AssetFile.h"

namespace scenario {

// The scenario engine's asset-file manager: one entry per content path, loaded through the
// current asset catalogue. The catalogue resolves the path: one it does not hold, or one that
// would leave the content root, loads nothing.
//
// One manager per running engine, on a persistent object of its own; entries live with it.
class AssetFileManager : public engine::Component {
public:
    // The running engine's manager, made on first use.
    static AssetFileManager& Current();

    // The path's entry, made (not loaded) when it has none.
    static std::shared_ptr<AssetFile> GetFileCreateIfMissing(std::string_view path);

    // Loads the entry and calls back on the main thread with it, or with null when it could not be
    // loaded (no catalogue, an unknown path, a failed read). A loaded entry calls back at once;
    // callers of an entry still loading wait for the same load. A failed entry loads anew next time.
    static void Load(const std::shared_ptr<AssetFile>& file, AssetFile::Completion onComplete);

private:
    // Not named Start: that is the component's lifecycle call.
    void StartLoad(const std::shared_ptr<AssetFile>& file);

    std::map<std::string, std::shared_ptr<AssetFile>, std::less<>> files_;
};

}  // namespace scenario
