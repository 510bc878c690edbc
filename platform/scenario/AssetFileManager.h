#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/events/Connection.h"
#include "platform/engine/objects/Component.h"
#include "platform/scenario/AssetFile.h"

namespace scenario {

class AssetFileManager;
class SettingData;

enum class AssetFileLoadType { Local, Server };

// Lets content make the engine's files: each find-asset callback, in the order added, may set
// the out file; a file nobody made is the manager's own.
class CustomLoadManager {
public:
    using FindAsset = std::function<void(AssetFileManager& manager, const AssetFileInfo& info,
                                         const SettingData* setting, std::shared_ptr<AssetFile>& file)>;

    // The callback stays while the connection lives.
    [[nodiscard]] engine::Connection AddFindAssetCallback(FindAsset callback);
    std::shared_ptr<AssetFile> Find(AssetFileManager& manager, const AssetFileInfo& info, const SettingData* setting) const;

private:
    struct Slot {
        std::uint64_t Id;
        std::shared_ptr<FindAsset> Call;
    };
    std::shared_ptr<std::vector<Slot>> slots_ = std::make_shared<std::vector<Slot>>();
    std::uint64_t nextId_ = 1;
};

// The scenario engine's asset-file manager: one entry per content path. The file's type comes
// from its name (".chapter" an object, ".png" a texture, ".wav" a sound, ".txt", ".tsv" and
// ".json" a text), else from the current catalogue's index, else an object.
//
// A load that fails is started again at once, up to MaxRetryCount times; then the file
// reports the failure (IsLoadError) and its waiters get null. A file that failed loads anew when
// asked again.
//
// One manager per running engine: the one the content places with the engine's objects, else
// one made on a persistent object of its own. Entries live with it.
class AssetFileManager : public engine::Component {
public:
    static constexpr int MaxRetryCount = 3;

    // The running engine's manager, made on first use.
    static AssetFileManager& Current();

    // The path's entry, made (not loaded) when it has none.
    static std::shared_ptr<AssetFile> GetFileCreateIfMissing(std::string_view path);

    // Loads the entry and calls back on the main thread with it, or with null when it could not be
    // loaded (no catalogue, an unknown path, a failed read). A loaded entry calls back at once;
    // callers of an entry still loading wait for the same load. A failed entry loads anew next time.
    static void Load(const std::shared_ptr<AssetFile>& file, AssetFile::Completion onComplete);
    // The path's entry, its load started for `user`; poll IsLoadEnd / IsLoadError each frame.
    static std::shared_ptr<AssetFile> Load(std::string_view path, const engine::Component* user);

    CustomLoadManager& GetCustomLoadManager() { return customLoad_; }
    AssetFileLoadType LoadType() const { return loadType_; }
    void SetLoadType(AssetFileLoadType type) { loadType_ = type; }
    // Files whose load is running now.
    int LoadingCount() const;

private:
    void StartLoad(const std::shared_ptr<AssetFile>& file);
    void Finish(const std::shared_ptr<AssetFile>& file, bool loaded);

    std::map<std::string, std::shared_ptr<AssetFile>, std::less<>> files_;
    CustomLoadManager customLoad_;
    AssetFileLoadType loadType_ = AssetFileLoadType::Local;
};

}  // namespace scenario
