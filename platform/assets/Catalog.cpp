/*
 * Resolves addresses and labels through a parsed index to files under a content root, copies
 * remote ones into a cache folder and decodes them into assets. Size queries and downloads run as
 * frame-stepped operations, while LoadNow does its work within the call and fetches a missing
 * remote file itself. Both ways of copying write a ".part" file and rename it, so only a file
 * under its final name and of the indexed size counts as on the device. The operations watch the
 * catalogue's life token, because they may outlive it.
 */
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
#include "platform/avatar/model/ModelTemplate.h"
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
    // Reached only by a value outside the enum, since the switch covers every enumerator.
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
    // Binary mode keeps the byte count exact; text mode translates line ends on some platforms,
    // which would upset the size check in Fetch.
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
    // Comparing with what is left below kMax keeps the test itself from overflowing. At a total of
    // kMax - 5, a file of 10 gives kMax, and the total stays there whatever follows.
    for (const auto& file : files) total = file.size() > kMax - total ? kMax : total + file.size();
    return total;
}

// Appends to the whole name instead of replacing the extension: "a.png" becomes "a.png.part", so
// it cannot collide with the part of "a.wav".
std::filesystem::path PartFile(const std::filesystem::path& file) {
    std::filesystem::path part = file;
    part += ".part";
    return part;
}

}  // namespace

Catalog::Catalog(CatalogSettings settings) : settings_(std::move(settings)) {
    contentRoot_ = settings_.ContentRoot;
    cacheFolder_ = settings_.CacheFolder.empty()
                       ? engine::Application::Current().persistentDataPath() / "AssetCache"
                       : settings_.CacheFolder;
    // A budget of zero would end every download step before its first byte, so the download would
    // never finish.
    settings_.BytesPerFrame = std::max<std::int64_t>(settings_.BytesPerFrame, 1);
    // A lang::Exception here is logged, not passed on: the catalogue is still installed below,
    // with indexLoaded_ not set and index_ as it was default-built.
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
    // Puts back the catalogue that was current at construction, which relies on nested catalogues
    // being destroyed in reverse order.
    if (current == this) current = previous_;
}

Catalog& Catalog::Current() {
    if (current == nullptr) throw lang::InvalidOperationException("assets: no catalogue is installed");
    return *current;
}

// Null when no catalogue is installed, where Current throws.
Catalog* Catalog::TryCurrent() { return current; }

std::optional<ResourceLocation> Catalog::Locate(std::string_view address) const {
    const auto found = index_.Assets.find(address);
    if (found == index_.Assets.end()) {
        engine::Debug::LogError("assets: the catalogue holds no address " + Quoted(address) +
                                "; nothing is loaded.");
        return std::nullopt;
    }
    const auto& entry = found->second;
    // Paths come from the index, so they are checked before being joined to a root. The remote
    // folder is part of the path only for a remote entry.
    const bool safe = detail::ContentPath::IsSafe(entry.Path) &&
                      (!entry.Remote || detail::ContentPath::IsSafe(index_.RemoteFolder));
    if (!safe) {
        engine::Debug::LogError("assets: the file of " + Quoted(address) +
                                " would leave the content root; nothing is loaded.");
        return std::nullopt;
    }
    // A local entry gets size 0 whatever the index says; sizes are compared and summed for remote
    // files only.
    return ResourceLocation(std::string(address), entry.Type, entry.Path, entry.Remote,
                            entry.Remote ? entry.Size : 0);
}

std::filesystem::path Catalog::RemoteFile(const ResourceLocation& location) const {
    return contentRoot_ / index_.RemoteFolder / location.path();
}

// Leaves out the remote folder, so the cache mirrors the index paths and two addresses with one
// path share one cached file.
std::filesystem::path Catalog::CachedFile(const ResourceLocation& location) const {
    return cacheFolder_ / location.path();
}

// A cached copy is recognised by its size: 900 bytes where the index gives 1000 count as absent.
// File system errors also read as absent instead of throwing.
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

// Lists the remote files under the labels that the device still lacks. One label or address that
// does not resolve fails the whole request, so none means failure and an empty list means nothing
// is left to download.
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
            // Keyed on the path, not the address, so a file reached through two labels or
            // addresses is counted and copied once.
            if (seen.insert(location->path()).second) pending.push_back(std::move(*location));
        }
    }
    return pending;
}

AsyncOperation<std::int64_t> Catalog::GetDownloadSize(std::vector<std::string> labels) {
    const lang::LifeToken::Watcher life = life_.Watch();
    return AsyncOperation<std::int64_t>::Start(
        ledger_, [this, life, labels = std::move(labels)](auto& state) {
            // The life token is tested before any member is touched, since the step may run after
            // the catalogue has gone. The lookup happens in the step, so the size reflects the
            // cache at that frame, not at the call.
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

// Single-address counterpart of Pending: a local or cached file gives an empty list, an unresolved
// address gives none.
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

// One download: the first step plans its files, then each step copies up to a budget of bytes,
// one file after the other, each through a ".part" file renamed into place once whole. A failure
// removes the unfinished part and logs once; the files finished before it stay.
class Catalog::DownloadJob {
public:
    DownloadJob(Catalog& catalog, std::vector<std::string> names, bool byAddress, std::int64_t perFrame)
        : catalog_(&catalog), life_(catalog.life_.Watch()), names_(std::move(names)), byAddress_(byAddress),
          perFrame_(perFrame) {}

    // One frame's work; true once the operation has ended (state.Status tells how).
    bool Step(detail::OperationState<rx::Unit>& state) {
        // Must come first: catalog_ may be followed only while the token is alive.
        if (life_.expired()) return Fail(state, "the catalogue has gone.");
        if (!planned_ && !Plan()) return Fail(state, "");
        // Asked on each step while files remain, so losing the network ends a running copy, yet a
        // plan with nothing to copy succeeds offline.
        if (index_ < files_.size() && !catalog_->NetworkReachable()) return Fail(state, "no network.");

        // Shared by the files of one step. With 100 bytes per frame and files of 60 and 70, the
        // first step keeps the first file and copies 40 bytes of the second; the next step copies
        // the last 30 and is done.
        std::int64_t budget = perFrame_;
        while (index_ < files_.size()) {
            const ResourceLocation& file = files_[index_];
            // Keep closes the input, so a closed stream means the current file has not been
            // started.
            if (!in_.is_open()) {
                if (auto why = Open(file)) return Fail(state, *why);
            }
            // Leaves the streams and offset_ as they are, so the next step goes on at the same
            // byte.
            if (budget == 0) break;
            if (auto why = CheckRemoteUnchanged(file)) return Fail(state, *why);
            if (auto why = CopySlice(file, budget)) return Fail(state, *why);
            if (offset_ == file.size()) {
                if (auto why = Keep(file)) return Fail(state, *why);
            }
        }
        // With no bytes to copy the progress is 1 instead of a division by zero. The division is
        // done in double because large byte counts exceed a float's precision.
        state.Percent = total_ > 0 ? static_cast<float>(static_cast<double>(copied_) / total_) : 1.0f;
        return index_ == files_.size();
    }

private:
    // Why a step failed; none when it went well.
    using Failure = std::optional<std::string>;

    // False when the names do not resolve (the lookup has logged why).
    bool Plan() {
        // front() relies on DownloadDependencies passing exactly one name.
        auto pending = byAddress_ ? catalog_->PendingAddress(names_.front()) : catalog_->Pending(names_);
        if (!pending) return false;
        files_ = std::move(*pending);
        total_ = TotalSize(files_);
        planned_ = true;
        return true;
    }

    Failure Open(const ResourceLocation& file) {
        const auto remote = catalog_->RemoteFile(file);
        std::error_code error;
        const auto size = std::filesystem::file_size(remote, error);
        if (error) return "the remote file of " + Quoted(file.address()) + " is missing.";
        if (static_cast<std::int64_t>(size) != file.size())
            return "the remote file of " + Quoted(file.address()) + " is not of the size the index gives.";
        // The size has matched by now, so a wrong remote leaves no part file. Opening with trunc
        // discards an older part: a copy begins at byte 0 and is not resumed.
        const auto cached = catalog_->CachedFile(file);
        // The error is not read here; a folder that could not be made shows up as a part file that
        // does not open.
        std::filesystem::create_directories(cached.parent_path(), error);
        in_.open(remote, std::ios::binary);
        part_ = PartFile(cached);
        out_.open(part_, std::ios::binary | std::ios::trunc);
        if (!in_ || !out_) return "cannot copy " + Quoted(file.address()) + ".";
        offset_ = 0;
        return std::nullopt;
    }

    // A remote that goes or changes size under the copy ends it, as a broken transfer would: an
    // open file would otherwise still read on after it was removed.
    Failure CheckRemoteUnchanged(const ResourceLocation& file) const {
        std::error_code error;
        const auto size = std::filesystem::file_size(catalog_->RemoteFile(file), error);
        if (error || static_cast<std::int64_t>(size) != file.size())
            return "the remote file of " + Quoted(file.address()) + " changed while it was copied.";
        return std::nullopt;
    }

    Failure CopySlice(const ResourceLocation& file, std::int64_t& budget) {
        // An empty file gives a slice of 0, which skips the read and lets Step keep the file at
        // once.
        const std::int64_t slice = std::min(budget, file.size() - offset_);
        if (slice > 0) {
            if (buffer_.size() < static_cast<std::size_t>(slice)) buffer_.resize(static_cast<std::size_t>(slice));
            in_.read(buffer_.data(), static_cast<std::streamsize>(slice));
            out_.write(buffer_.data(), static_cast<std::streamsize>(slice));
            // A read that meets the end of the file before the slice is full sets the fail flag,
            // so a short read is caught here too.
            if (!in_ || !out_) return "cannot copy " + Quoted(file.address()) + ".";
        }
        offset_ += slice;
        copied_ += slice;
        budget -= slice;
        return std::nullopt;
    }

    // Moves the whole part into place and goes on to the next file.
    Failure Keep(const ResourceLocation& file) {
        in_.close();
        // Closing writes out buffered bytes and lets go of the file before the rename, which some
        // systems refuse for an open file.
        out_.close();
        std::error_code error;
        std::filesystem::rename(part_, catalog_->CachedFile(file), error);
        if (error) return "cannot keep " + Quoted(file.address()) + ".";
        // An empty part_ tells Abandon there is nothing to remove. When the rename fails it is
        // still set, so the part is deleted.
        part_.clear();
        ++index_;
        return std::nullopt;
    }

    // An empty reason has been logged already.
    bool Fail(detail::OperationState<rx::Unit>& state, const std::string& why) {
        if (!why.empty())
            engine::Debug::LogError("assets: the download of " + Joined(names_) + " failed: " + why);
        Abandon();
        state.Status = AsyncOperationStatus::Failed;
        // True because a failure also ends the operation; Step hands this on as "done".
        return true;
    }

    // Works before Open has run as well: closing a stream that is not open only sets its fail
    // flag.
    void Abandon() {
        in_.close();
        out_.close();
        if (!part_.empty()) {
            std::error_code ignored;
            // A failed removal can be ignored, since Open truncates a leftover part.
            std::filesystem::remove(part_, ignored);
            part_.clear();
        }
    }

    // Not owned, and usable only while life_ has not expired.
    Catalog* catalog_;
    lang::LifeToken::Watcher life_;
    std::vector<std::string> names_;
    bool byAddress_;  // names_ holds one address
    std::int64_t perFrame_;
    bool planned_ = false;
    std::vector<ResourceLocation> files_;
    std::int64_t total_ = 0;
    // Runs over all files, to be set against total_, while offset_ starts again with each file.
    std::int64_t copied_ = 0;
    std::size_t index_ = 0;     // the file being copied
    std::int64_t offset_ = 0;   // bytes of it copied
    std::ifstream in_;
    std::ofstream out_;
    std::filesystem::path part_;
    // Grows to the largest slice once and is reused for every slice after.
    std::vector<char> buffer_;
};

AsyncOperation<rx::Unit> Catalog::StartDownload(std::vector<std::string> names, bool byAddress) {
    // Held by shared pointer because a step is a std::function, which must be copyable, and the
    // job's file streams are not.
    auto job = std::make_shared<DownloadJob>(*this, std::move(names), byAddress, settings_.BytesPerFrame);
    return AsyncOperation<rx::Unit>::Start(ledger_, [job](auto& state) { return job->Step(state); });
}

// A folder that does not exist is no error, and later copies create it again. Objects held in
// memory are not dropped, so they still load without their files.
bool Catalog::ClearCache() {
    std::error_code error;
    std::filesystem::remove_all(cacheFolder_, error);
    return !error;
}

// Copies one file within the call, reading it whole into memory without regard to BytesPerFrame.
// Failures are logged here, so LoadNow only returns null.
bool Catalog::Fetch(const ResourceLocation& location) {
    if (!NetworkReachable()) {
        engine::Debug::LogError("assets: " + Quoted(location.address()) +
                                " is not on the device and there is no network; nothing is loaded.");
        return false;
    }
    try {
        const std::string bytes = ReadWhole(RemoteFile(location));
        // Checked before writing, since IsOnDevice would reject a file of another size at the next
        // load.
        if (static_cast<std::int64_t>(bytes.size()) != location.size()) {
            throw lang::IOException("the remote file is not of the size the index gives");
        }
        const auto cached = CachedFile(location);
        std::filesystem::create_directories(cached.parent_path());
        {
            // The enclosing block ends the stream's life, and so closes the file, before the
            // rename.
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
    // Compared before decoding because the result is a pointer to void, which no longer tells what
    // it holds.
    if (location->type() != type) {
        engine::Debug::LogError("assets: " + Quoted(address) + " is a " + TypeName(location->type()) +
                                ", not a " + TypeName(type) + "; nothing is loaded.");
        return nullptr;
    }
    // Objects are decoded once per address and shared. Looking here before the fetch means a held
    // one needs neither file nor network; the other types are read and decoded anew on each load.
    if (type == AssetType::Object)
        if (auto held = objects_.find(address); held != objects_.end()) return held->second;
    if (location->remote() && !IsOnDevice(*location) && !Fetch(*location)) return nullptr;
    const auto file = location->remote() ? CachedFile(*location) : contentRoot_ / location->path();
    try {
        std::string bytes = ReadWhole(file);
        // The name drops the folders and the last extension: "icons/star.png" gives "star".
        // Objects are given the address instead.
        std::string name = std::filesystem::path(location->path()).stem().string();
        switch (type) {
            case AssetType::Text:
                return detail::AssetDecoder::Text(std::move(name), std::move(bytes));
            case AssetType::Texture:
                return detail::AssetDecoder::Texture(std::move(name), bytes);
            case AssetType::AudioClip:
                return detail::AssetDecoder::AudioClip(std::move(name), bytes);
            case AssetType::Object: {
                // Counts decodes begun, not loads: a held object has returned before this.
                ++objectReads_;
                // Avatar models carry transforms and components; plain objects only names.
                std::shared_ptr<const void> made =
                    location->path().ends_with(avatar::ModelTemplate::Extension)
                        ? std::shared_ptr<const void>(avatar::ModelTemplate::Parse(address, bytes))
                        : std::shared_ptr<const void>(detail::AssetDecoder::Object(address, bytes));
                // Stored only once parsing has not thrown, so an object that failed is tried again
                // at the next load.
                objects_.emplace(address, made);
                return made;
            }
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError("assets: " + Quoted(address) + " could not be loaded: " + e.what());
    }
    // Reached after a logged exception, or for a type outside the enum.
    return nullptr;
}

}  // namespace assets
