/*
 * Keeps a table of files by path, so that callers asking for the same path share one AssetFile and
 * one load. Load queues the caller's callback on the file and starts an attempt if none is
 * running. StartLoad retries failures, and Finish answers the whole queue with the file, or with
 * null after the last failure.
 */
#include "platform/scenario/AssetFileManager.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Objects.h"

namespace scenario {

namespace {

engine::Handle<AssetFileManager>& Held() {
    static engine::Handle<AssetFileManager> held;
    return held;
}

// An exception is logged here, so one failing callback cannot keep the others in Finish's loop
// from being answered. An empty callback also ends here, as calling it throws
// std::bad_function_call.
void Answer(AssetFile::Completion& callback, const AssetFile* file) {
    try {
        callback(file);
    } catch (...) {
        engine::Debug::LogException(std::current_exception(), "a completion callback of an asset file");
    }
}

}  // namespace

engine::Connection CustomLoadManager::AddFindAssetCallback(FindAsset callback) {
    const std::uint64_t id = nextId_++;
    slots_->push_back({id, std::make_shared<FindAsset>(std::move(callback))});
    // The connection finds its slot by id and holds the list weakly, so it can outlive the manager
    // and then does nothing.
    return engine::Connection([weak = std::weak_ptr<std::vector<Slot>>(slots_), id] {
        if (auto slots = weak.lock()) std::erase_if(*slots, [id](const Slot& s) { return s.Id == id; });
    });
}

std::shared_ptr<AssetFile> CustomLoadManager::Find(AssetFileManager& manager, const AssetFileInfo& info,
                                                   const SettingData* setting) const {
    std::shared_ptr<AssetFile> file;
    // Callbacks may add or remove slots while they run, so the loop walks a copy. Each receives
    // the file left by those before it.
    const std::vector<Slot> snapshot = *slots_;
    for (const Slot& slot : snapshot) (*slot.Call)(manager, info, setting, file);
    return file;
}

AssetFileManager& AssetFileManager::Current() {
    engine::Handle<AssetFileManager>& held = Held();
    if (AssetFileManager* manager = held.Get()) return *manager;
    // The content places one with the engine's objects.
    if (AssetFileManager* placed = engine::FindObjectOfType<AssetFileManager>(true)) {
        held = engine::Handle<AssetFileManager>(placed);
        return *placed;
    }
    engine::GameObject& object = engine::GameObject::Create("AssetFileManager");
    object.DontDestroyOnLoad();
    held = engine::Handle<AssetFileManager>(object.AddComponent<AssetFileManager>());
    return *held.Get();
}

std::shared_ptr<AssetFile> AssetFileManager::GetFileCreateIfMissing(std::string_view path) {
    AssetFileManager& manager = Current();
    auto& files = manager.files_;
    if (const auto found = files.find(path); found != files.end()) return found->second;
    auto file = std::make_shared<AssetFile>(std::string(path));
    // The default file supplies the info for the custom callbacks and is dropped when one of them
    // provides a file.
    if (auto custom = manager.customLoad_.Find(manager, file->FileInfo(), nullptr)) file = std::move(custom);
    files.emplace(std::string(path), file);
    return file;
}

void AssetFileManager::Load(const std::shared_ptr<AssetFile>& file, AssetFile::Completion onComplete) {
    if (!file) {
        Answer(onComplete, nullptr);
        return;
    }
    if (file->loaded_) {
        Answer(onComplete, file.get());
        return;
    }
    // Queued before the load starts, because LoadAsync may answer before it returns and Finish
    // would then miss this callback. While a load is running, a further caller only joins the
    // queue.
    file->waiting_.push_back(std::move(onComplete));
    if (!file->loading_) {
        // A new request after a failure gets the full number of attempts again.
        file->attempts_ = 0;
        file->failed_ = false;
        Current().StartLoad(file);
    }
}

std::shared_ptr<AssetFile> AssetFileManager::Load(std::string_view path, const engine::Component* user) {
    auto file = GetFileCreateIfMissing(path);
    if (user != nullptr) file->users_.emplace_back(user);
    Load(file, [](const AssetFile*) {});
    return file;
}

// A file waiting on a retry still counts, as loading_ stays true until Finish.
int AssetFileManager::LoadingCount() const {
    return static_cast<int>(std::count_if(files_.begin(), files_.end(), [](const auto& f) { return f.second->loading_; }));
}

void AssetFileManager::StartLoad(const std::shared_ptr<AssetFile>& file) {
    file->loading_ = true;
    ++file->attempts_;
    // Each attempt answers once; a late answer of an abandoned attempt is ignored.
    auto answered = std::make_shared<bool>(false);
    const int attempt = file->attempts_;
    const auto once = [file, answered, attempt](bool ok) {
        if (*answered || file->attempts_ != attempt) return;
        *answered = true;
        AssetFileManager& manager = Current();
        if (ok) {
            // Finish and retries go through the manager current at the time of the answer, not the
            // one that began the load.
            manager.Finish(file, true);
        } else if (file->attempts_ <= MaxRetryCount) {
            // The first attempt is not a retry: with a MaxRetryCount of 2, failures of attempts 1
            // and 2 start again and a failure of attempt 3 ends the load.
            manager.StartLoad(file);
        } else {
            engine::Debug::LogError("AssetFileManager: " + file->Address() + " could not be loaded after " +
                                    std::to_string(file->attempts_) + " attempts");
            manager.Finish(file, false);
        }
    };
    try {
        file->LoadAsync([once] { once(true); }, [once] { once(false); });
    } catch (...) {
        engine::Debug::LogException(std::current_exception(), "the load of " + file->Address());
        // A throw counts as a failed attempt, unless that attempt had already answered.
        once(false);
    }
}

void AssetFileManager::Finish(const std::shared_ptr<AssetFile>& file, bool loaded) {
    file->loading_ = false;
    file->failed_ = !loaded;
    // The queue is moved out and the flags are settled first, so a callback may call Load on this
    // file again without disturbing the loop.
    std::vector<AssetFile::Completion> waiting = std::move(file->waiting_);
    file->waiting_.clear();
    for (AssetFile::Completion& callback : waiting) Answer(callback, loaded ? file.get() : nullptr);
}

}  // namespace scenario
