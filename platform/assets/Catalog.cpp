#include "platform/assets/Catalog.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/assets/detail/AssetDecoder.h"
#include "platform/assets/detail/ContentPath.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/log/Debug.h"
#include "platform/lang/Exceptions.h"

namespace assets {
namespace {

Catalog* current = nullptr;

const char* TypeName(AssetType type) {
    switch (type) {
        case AssetType::Text:
            return "Text";
        case AssetType::Texture:
            return "Texture";
        case AssetType::AudioClip:
            return "AudioClip";
        case AssetType::Object:
            return "Object";
    }
    return "?";
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string Joined(const std::vector<std::string>& labels) {
    std::string text;
    for (const auto& label : labels) text += (text.empty() ? "" : ", ") + Quoted(label);
    return "[" + text + "]";
}

// Throws lang::IOException when the file cannot be read whole.
std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw lang::IOException("cannot open " + file.string());
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw lang::IOException("cannot read " + file.string());
    return bytes;
}

// Sizes come from the index, so their total is clamped instead of overflowing: a total beyond the
// signed 64-bit range reads as its largest value (each size is 0 or more, as the index checks).
std::int64_t TotalSize(const std::vector<ResourceLocation>& files) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t total = 0;
    for (const auto& file : files) total = file.size() > kMax - total ? kMax : total + file.size();
    return total;
}

std::filesystem::path PartFile(const std::filesystem::path& file) {
    std::filesystem::path part = file;
    part += ".part";
    return part;
}

// One download's files, copied a slice a frame.
struct DownloadJob {
    std::vector<std::string> Labels;
    bool ByAddress = false;  // Labels holds one address
    std::vector<ResourceLocation> Files;
    bool Planned = false;
    std::size_t Index = 0;
    std::int64_t Offset = 0;
    std::int64_t Total = 0;
    std::int64_t Copied = 0;
    std::ifstream In;
    std::ofstream Out;
    std::filesystem::path Part;

    void Abandon() {
        In.close();
        Out.close();
        if (!Part.empty()) {
            std::error_code ignored;
            std::filesystem::remove(Part, ignored);
            Part.clear();
        }
    }
};

}  // namespace

Catalog::Catalog(CatalogSettings settings) : settings_(std::move(settings)) {
    contentRoot_ = settings_.ContentRoot;
    cacheFolder_ = settings_.CacheFolder.empty()
                       ? engine::Application::Current().persistentDataPath() / "AssetCache"
                       : settings_.CacheFolder;
    settings_.BytesPerFrame = std::max<std::int64_t>(settings_.BytesPerFrame, 1);
    try {
        if (!detail::ContentPath::IsSafe(settings_.Index)) {
            throw lang::ArgumentException("the index path " + Quoted(settings_.Index) +
                                          " leaves the content root");
        }
        index_ = detail::CatalogIndex::Parse(ReadWhole(contentRoot_ / settings_.Index));
        indexLoaded_ = true;
    } catch (const lang::Exception& e) {
        engine::Debug::LogError(std::string("assets: the catalogue index could not be read: ") + e.what());
    }
    previous_ = current;
    current = this;
}

Catalog::~Catalog() {
    if (current == this) current = previous_;
}

Catalog& Catalog::Current() {
    if (current == nullptr) throw lang::InvalidOperationException("assets: no catalogue is installed");
    return *current;
}

Catalog* Catalog::TryCurrent() { return current; }

std::optional<ResourceLocation> Catalog::Locate(std::string_view address) const {
    const auto found = index_.Assets.find(address);
    if (found == index_.Assets.end()) {
        engine::Debug::LogError("assets: the catalogue holds no address " + Quoted(address) +
                                "; nothing is loaded.");
        return std::nullopt;
    }
    const auto& entry = found->second;
    const bool safe = detail::ContentPath::IsSafe(entry.Path) &&
                      (!entry.Remote || detail::ContentPath::IsSafe(index_.RemoteFolder));
    if (!safe) {
        engine::Debug::LogError("assets: the file of " + Quoted(address) +
                                " would leave the content root; nothing is loaded.");
        return std::nullopt;
    }
    return ResourceLocation(std::string(address), entry.Type, entry.Path, entry.Remote,
                            entry.Remote ? entry.Size : 0);
}

std::filesystem::path Catalog::RemoteFile(const ResourceLocation& location) const {
    return contentRoot_ / index_.RemoteFolder / location.path();
}

std::filesystem::path Catalog::CachedFile(const ResourceLocation& location) const {
    return cacheFolder_ / location.path();
}

bool Catalog::IsOnDevice(const ResourceLocation& location) const {
    if (!location.remote()) return true;
    std::error_code error;
    const auto file = CachedFile(location);
    if (!std::filesystem::is_regular_file(file, error)) return false;
    const auto size = std::filesystem::file_size(file, error);
    return !error && static_cast<std::int64_t>(size) == location.size();
}

bool Catalog::NetworkReachable() const {
    return engine::Application::Current().internetReachability() !=
           engine::InternetReachability::NotReachable;
}

std::optional<std::vector<ResourceLocation>> Catalog::Pending(const std::vector<std::string>& labels) const {
    std::vector<ResourceLocation> pending;
    std::set<std::string> seen;
    for (const auto& label : labels) {
        const auto found = index_.Labels.find(label);
        if (found == index_.Labels.end()) {
            engine::Debug::LogError("assets: the catalogue holds no label " + Quoted(label) + ".");
            return std::nullopt;
        }
        for (const auto& address : found->second) {
            auto location = Locate(address);
            if (!location) return std::nullopt;
            if (!location->remote() || IsOnDevice(*location)) continue;
            if (seen.insert(location->path()).second) pending.push_back(std::move(*location));
        }
    }
    return pending;
}

AsyncOperation<std::int64_t> Catalog::GetDownloadSize(std::vector<std::string> labels) {
    const lang::LifeToken::Watcher life = life_.Watch();
    return AsyncOperation<std::int64_t>::Start(
        ledger_, [this, life, labels = std::move(labels)](auto& state) {
            const auto pending = life.expired() ? std::nullopt : Pending(labels);
            if (!pending) {
                state.Status = AsyncOperationStatus::Failed;
                return true;
            }
            state.Result = TotalSize(*pending);
            state.Percent = 1;
            return true;
        });
}

std::optional<std::vector<ResourceLocation>> Catalog::PendingAddress(const std::string& address) const {
    auto location = Locate(address);
    if (!location) return std::nullopt;
    std::vector<ResourceLocation> pending;
    if (location->remote() && !IsOnDevice(*location)) pending.push_back(std::move(*location));
    return pending;
}

AsyncOperation<rx::Unit> Catalog::Download(std::vector<std::string> labels) {
    return StartDownload(std::move(labels), false);
}

AsyncOperation<rx::Unit> Catalog::DownloadDependencies(std::string address) {
    return StartDownload({std::move(address)}, true);
}

AsyncOperation<rx::Unit> Catalog::StartDownload(std::vector<std::string> names, bool byAddress) {
    const lang::LifeToken::Watcher life = life_.Watch();
    auto job = std::make_shared<DownloadJob>();
    job->Labels = std::move(names);
    job->ByAddress = byAddress;
    const std::int64_t perFrame = settings_.BytesPerFrame;
    return AsyncOperation<rx::Unit>::Start(ledger_, [this, life, job, perFrame](auto& state) {
        const auto fail = [&](const std::string& why) {
            if (!why.empty())
                engine::Debug::LogError("assets: the download of " + Joined(job->Labels) + " failed: " + why);
            job->Abandon();
            state.Status = AsyncOperationStatus::Failed;
            return true;
        };
        if (life.expired()) return fail("the catalogue has gone.");
        if (!job->Planned) {
            auto pending = job->ByAddress ? PendingAddress(job->Labels.front()) : Pending(job->Labels);
            if (!pending) return fail("");
            job->Files = std::move(*pending);
            job->Total = TotalSize(job->Files);
            job->Planned = true;
        }
        if (job->Index < job->Files.size() && !NetworkReachable()) return fail("no network.");

        std::int64_t budget = perFrame;
        while (job->Index < job->Files.size()) {
            const ResourceLocation& file = job->Files[job->Index];
            if (!job->In.is_open()) {
                const auto remote = RemoteFile(file);
                std::error_code error;
                const auto size = std::filesystem::file_size(remote, error);
                if (error) return fail("the remote file of " + Quoted(file.address()) + " is missing.");
                if (static_cast<std::int64_t>(size) != file.size()) {
                    return fail("the remote file of " + Quoted(file.address()) +
                                " is not of the size the index gives.");
                }
                const auto cached = CachedFile(file);
                std::filesystem::create_directories(cached.parent_path(), error);
                job->In.open(remote, std::ios::binary);
                job->Part = PartFile(cached);
                job->Out.open(job->Part, std::ios::binary | std::ios::trunc);
                if (!job->In || !job->Out) return fail("cannot copy " + Quoted(file.address()) + ".");
                job->Offset = 0;
            }
            if (budget == 0) break;
            // A remote that goes or changes size under the copy ends it, as a broken transfer
            // would: an open file would otherwise still read on after it was removed.
            {
                std::error_code error;
                const auto size = std::filesystem::file_size(RemoteFile(file), error);
                if (error || static_cast<std::int64_t>(size) != file.size())
                    return fail("the remote file of " + Quoted(file.address()) + " changed while it was copied.");
            }
            const std::int64_t slice = std::min(budget, file.size() - job->Offset);
            std::string buffer(static_cast<std::size_t>(slice), '\0');
            if (slice > 0) {
                job->In.read(buffer.data(), static_cast<std::streamsize>(slice));
                job->Out.write(buffer.data(), static_cast<std::streamsize>(slice));
                if (!job->In || !job->Out) return fail("cannot copy " + Quoted(file.address()) + ".");
            }
            job->Offset += slice;
            job->Copied += slice;
            budget -= slice;
            if (job->Offset == file.size()) {
                job->In.close();
                job->Out.close();
                std::error_code error;
                std::filesystem::rename(job->Part, CachedFile(file), error);
                if (error) return fail("cannot keep " + Quoted(file.address()) + ".");
                job->Part.clear();
                ++job->Index;
            }
        }
        state.Percent =
            job->Total > 0 ? static_cast<float>(static_cast<double>(job->Copied) / job->Total) : 1.0f;
        return job->Index == job->Files.size();
    });
}

bool Catalog::ClearCache() {
    std::error_code error;
    std::filesystem::remove_all(cacheFolder_, error);
    return !error;
}

bool Catalog::Fetch(const ResourceLocation& location) {
    if (!NetworkReachable()) {
        engine::Debug::LogError("assets: " + Quoted(location.address()) +
                                " is not on the device and there is no network; nothing is loaded.");
        return false;
    }
    try {
        const std::string bytes = ReadWhole(RemoteFile(location));
        if (static_cast<std::int64_t>(bytes.size()) != location.size()) {
            throw lang::IOException("the remote file is not of the size the index gives");
        }
        const auto cached = CachedFile(location);
        std::filesystem::create_directories(cached.parent_path());
        {
            std::ofstream out(PartFile(cached), std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (!out) throw lang::IOException("cannot write the cache");
        }
        std::filesystem::rename(PartFile(cached), cached);
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError("assets: fetching " + Quoted(location.address()) + " failed: " + e.what());
        return false;
    }
}

std::shared_ptr<const void> Catalog::LoadNow(const std::string& address, AssetType type) {
    const auto location = Locate(address);
    if (!location) return nullptr;
    if (location->type() != type) {
        engine::Debug::LogError("assets: " + Quoted(address) + " is a " + TypeName(location->type()) +
                                ", not a " + TypeName(type) + "; nothing is loaded.");
        return nullptr;
    }
    if (location->remote() && !IsOnDevice(*location) && !Fetch(*location)) return nullptr;
    const auto file = location->remote() ? CachedFile(*location) : contentRoot_ / location->path();
    try {
        std::string bytes = ReadWhole(file);
        std::string name = std::filesystem::path(location->path()).stem().string();
        switch (type) {
            case AssetType::Text:
                return detail::AssetDecoder::Text(std::move(name), std::move(bytes));
            case AssetType::Texture:
                return detail::AssetDecoder::Texture(std::move(name), bytes);
            case AssetType::AudioClip:
                return detail::AssetDecoder::AudioClip(std::move(name), bytes);
            case AssetType::Object:
                return detail::AssetDecoder::Object(address, bytes);
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError("assets: " + Quoted(address) + " could not be loaded: " + e.what());
    }
    return nullptr;
}

}  // namespace assets
