#include "platform/scenario/AssetFileManager.h"

#include <utility>
#include <vector>

#include "platform/assets/Catalog.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"

namespace scenario {

namespace {

engine::Handle<AssetFileManager>& Held() {
    static engine::Handle<AssetFileManager> held;
    return held;
}

void Finish(AssetFile::Completion& callback, const AssetFile* file) {
    try {
        callback(file);
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
}

// Loads one type and hands the outcome to `done` once the catalogue has it.
template <class T>
void LoadAs(assets::Catalog& catalog, const std::string& address,
            std::function<void(std::shared_ptr<const T>)> done) {
    auto operation = catalog.Load<T>(address);
    operation.OnCompleted(
        [done = std::move(done)](const assets::AsyncOperation<std::shared_ptr<const T>>& finished) {
            auto handle = finished;
            std::shared_ptr<const T> result = finished.result();
            handle.Release();
            done(std::move(result));
        });
}

}  // namespace

AssetFileManager& AssetFileManager::Current() {
    engine::Handle<AssetFileManager>& held = Held();
    if (AssetFileManager* manager = held.Get()) return *manager;
    engine::GameObject& object = engine::GameObject::Create("AssetFileManager");
    object.DontDestroyOnLoad();
    held = engine::Handle<AssetFileManager>(object.AddComponent<AssetFileManager>());
    return *held.Get();
}

std::shared_ptr<AssetFile> AssetFileManager::GetFileCreateIfMissing(std::string_view path) {
    auto& files = Current().files_;
    if (const auto found = files.find(path); found != files.end()) return found->second;
    auto file = std::make_shared<AssetFile>(std::string(path));
    files.emplace(std::string(path), file);
    return file;
}

void AssetFileManager::Load(const std::shared_ptr<AssetFile>& file, AssetFile::Completion onComplete) {
    if (!file) {
        Finish(onComplete, nullptr);
        return;
    }
    if (file->loaded_) {
        Finish(onComplete, file.get());
        return;
    }
    file->waiting_.push_back(std::move(onComplete));
    if (!file->loading_) Current().StartLoad(file);
}

void AssetFileManager::StartLoad(const std::shared_ptr<AssetFile>& file) {
    // Everyone waiting hears once, with the file when it holds something.
    const auto complete = [file](bool loaded) {
        file->loading_ = false;
        file->loaded_ = loaded;
        std::vector<AssetFile::Completion> waiting = std::move(file->waiting_);
        file->waiting_.clear();
        for (AssetFile::Completion& callback : waiting) Finish(callback, loaded ? file.get() : nullptr);
    };

    assets::Catalog* catalog = assets::Catalog::TryCurrent();
    if (catalog == nullptr) {
        engine::Debug::LogError("AssetFileManager: no asset catalogue to load '" + file->FileName() +
                                "' from");
        complete(false);
        return;
    }
    const std::optional<assets::ResourceLocation> location = catalog->Locate(file->FileName());
    if (!location) {
        complete(false);
        return;
    }
    file->loading_ = true;
    switch (location->type()) {
        case assets::AssetType::Texture:
            LoadAs<ui::Texture>(*catalog, file->FileName(),
                                [file, complete](std::shared_ptr<const ui::Texture> t) {
                                    file->texture_ = std::move(t);
                                    complete(file->texture_ != nullptr);
                                });
            break;
        case assets::AssetType::AudioClip:
            LoadAs<engine::AudioClip>(*catalog, file->FileName(),
                                      [file, complete](std::shared_ptr<const engine::AudioClip> s) {
                                          file->sound_ = std::move(s);
                                          complete(file->sound_ != nullptr);
                                      });
            break;
        case assets::AssetType::Object:
            LoadAs<engine::Template>(*catalog, file->FileName(),
                                     [file, complete](std::shared_ptr<const engine::Template> o) {
                                         file->object_ = std::move(o);
                                         complete(file->object_ != nullptr);
                                     });
            break;
        case assets::AssetType::Text:
            // Scenario texts are read by the language manager; as a file a text holds nothing.
            LoadAs<engine::TextAsset>(
                *catalog, file->FileName(),
                [complete](std::shared_ptr<const engine::TextAsset> text) { complete(text != nullptr); });
            break;
    }
}

}  // namespace scenario
