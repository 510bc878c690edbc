#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/assets/AssetType.h"
#include "platform/assets/AsyncOperation.h"
#include "platform/assets/CatalogSettings.h"
#include "platform/assets/ResourceLocation.h"
#include "platform/assets/detail/CatalogIndex.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/resources/TextAsset.h"
#include "platform/lang/LifeToken.h"
#include "platform/rx/Unit.h"
#include "platform/ui/rendering/Texture.h"

namespace assets {

// The asset catalogue: content named by address, some of it downloaded by label.
//
// The index file (see detail/CatalogIndex.h) maps each address to a file and a type, and each
// label to addresses. Local content is read from the content root; remote content is copied by
// a download from the remote folder into the cache folder, and is "on the device" once its file
// there has the size the index gives. Addresses resolve only through the index: an address it
// does not hold, or one whose path would leave its folder ("..", an absolute path, a backslash),
// yields nothing and is logged.
//
// One catalogue is current at a time (Current()): constructing one installs it, destroying it
// restores the one before. It needs the running engine (its frame loop, its reachability and its
// persistent data folder). Operations still running when it goes fail at their next step.
class Catalog {
public:
    // Never throws: an index that cannot be read or parsed is logged (see isIndexLoaded).
    explicit Catalog(CatalogSettings settings = {});
    ~Catalog();
    Catalog(const Catalog&) = delete;
    Catalog& operator=(const Catalog&) = delete;

    // Throws lang::InvalidOperationException when no catalogue is installed.
    static Catalog& Current();
    static Catalog* TryCurrent();

    const std::filesystem::path& contentRoot() const { return contentRoot_; }
    const std::filesystem::path& cacheFolder() const { return cacheFolder_; }
    // False when the index could not be read (then every address is unknown).
    bool isIndexLoaded() const { return indexLoaded_; }

    // The checked location of an address; none, logged, for an unknown or unsafe one.
    std::optional<ResourceLocation> Locate(std::string_view address) const;
    // Whether the index names the address, without a log line: for callers whose addresses come
    // from server data, which may name content this build does not ship.
    bool Holds(std::string_view address) const { return index_.Assets.find(address) != index_.Assets.end(); }

    // Bytes of the labels' remote content that is not on the device yet, each file once; a total
    // beyond the signed 64-bit range reads as its largest value.
    // Fails, logged, for an unknown label or one that lists an unknown or unsafe address.
    AsyncOperation<std::int64_t> GetDownloadSize(std::vector<std::string> labels);
    // Copies the labels' remote content that is not on the device yet into the cache, at most
    // BytesPerFrame a frame; percent complete is the share of those bytes copied. Fails, logged,
    // for what fails the size query, without a network (also when it goes mid-way), and for a
    // remote file that is missing or not of the size the index gives. Files finished before a
    // failure stay on the device.
    AsyncOperation<rx::Unit> Download(std::vector<std::string> labels);
    // The same for the content of one address (nothing to copy for local content or content on
    // the device already). Fails, logged, for an unknown or unsafe address and as Download does.
    AsyncOperation<rx::Unit> DownloadDependencies(std::string address);
    // Deletes every downloaded file. False when the folder could not be removed.
    bool ClearCache();
    // Whether a remote location's content is on the device (local content always is).
    bool IsOnDevice(const ResourceLocation& location) const;

    // The asset at an address, of type engine::TextAsset, ui::Texture, engine::AudioClip or
    // engine::Template (an object); null, logged, when the address is unknown or unsafe, holds
    // another type, cannot be read or decoded, or is remote, not on the device and there is no
    // network to fetch it.
    template <class T>
    AsyncOperation<std::shared_ptr<const T>> Load(std::string_view address) {
        return StartLoad<T>(std::string(address));
    }
    template <class T>
    AsyncOperation<std::shared_ptr<const T>> Load(const ResourceLocation& location) {
        return StartLoad<T>(location.address());
    }

    // Operations started and not released yet.
    std::int64_t liveOperationCount() const { return ledger_->Live; }
    // Object templates read from their files so far: each address is read once, its template
    // handed out shared by every later load and kept for the catalogue's life.
    std::int64_t objectReadCount() const { return objectReads_; }

private:
    template <class T>
    static constexpr AssetType TypeOf() {
        if constexpr (std::is_same_v<T, engine::TextAsset>)
            return AssetType::Text;
        else if constexpr (std::is_same_v<T, ui::Texture>)
            return AssetType::Texture;
        else if constexpr (std::is_same_v<T, engine::AudioClip>)
            return AssetType::AudioClip;
        else if constexpr (std::is_same_v<T, engine::Template>)
            return AssetType::Object;
        else
            static_assert(!sizeof(T*), "the catalogue holds texts, textures, audio clips and objects");
    }

    template <class T>
    AsyncOperation<std::shared_ptr<const T>> StartLoad(std::string address) {
        const lang::LifeToken::Watcher life = life_.Watch();
        return AsyncOperation<std::shared_ptr<const T>>::Start(
            ledger_, [this, life, address = std::move(address)](auto& state) {
                if (life.expired()) {
                    state.Status = AsyncOperationStatus::Failed;
                    return true;
                }
                state.Result = std::static_pointer_cast<const T>(LoadNow(address, TypeOf<T>()));
                state.Percent = 1;
                state.Status = state.Result ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
                return true;
            });
    }

    // Null, logged, on failure.
    std::shared_ptr<const void> LoadNow(const std::string& address, AssetType type);
    // The labels' remote locations not on the device, each file once; none, logged, on failure.
    std::optional<std::vector<ResourceLocation>> Pending(const std::vector<std::string>& labels) const;
    std::optional<std::vector<ResourceLocation>> PendingAddress(const std::string& address) const;
    class DownloadJob;
    AsyncOperation<rx::Unit> StartDownload(std::vector<std::string> names, bool byAddress);
    std::filesystem::path RemoteFile(const ResourceLocation& location) const;
    std::filesystem::path CachedFile(const ResourceLocation& location) const;
    // Copies one remote file into the cache at once; false, logged, on failure.
    bool Fetch(const ResourceLocation& location);
    bool NetworkReachable() const;

    CatalogSettings settings_;
    std::filesystem::path contentRoot_;
    std::filesystem::path cacheFolder_;
    detail::CatalogIndex index_;
    bool indexLoaded_ = false;
    std::shared_ptr<detail::OperationLedger> ledger_ = std::make_shared<detail::OperationLedger>();
    // Expires with the catalogue; running operations check it at each step.
    lang::LifeToken life_;
    Catalog* previous_ = nullptr;
    std::map<std::string, std::shared_ptr<const void>, std::less<>> objects_;
    std::int64_t objectReads_ = 0;
};

}  // namespace assets
