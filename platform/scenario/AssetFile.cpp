/*
 * Turns a content path into loaded data through the current asset catalogue. The constructor
 * settles the type from the name unless it is given one; LoadAsync then picks the loader for that
 * type, fills the matching slot and calls one of its two callbacks. The loaders start a catalogue
 * operation, take its outcome when it completes, release it and only then pass the outcome on.
 * With no current catalogue they report failure before returning, so a caller must be ready for an
 * answer inside its own call.
 */
#include "platform/scenario/AssetFile.h"

#include "platform/assets/Catalog.h"
#include "platform/engine/log/Debug.h"
#include "platform/scenario/data/ChapterData.h"

namespace scenario {

namespace {

// The suffix decides first, so "hero.png" is a Texture with or without a catalogue. Any other name
// takes the type its catalogue entry has. A name without an entry falls back to Object, whose
// loader looks the address up again at load time.
AssetFileType TypeOfName(const std::string& name) {
    const auto ends = [&name](std::string_view suffix) { return name.ends_with(suffix); };
    if (ends(".chapter")) return AssetFileType::Object;
    if (ends(".png")) return AssetFileType::Texture;
    if (ends(".wav")) return AssetFileType::Sound;
    if (ends(".txt") || ends(".tsv") || ends(".json")) return AssetFileType::Text;
    if (const assets::Catalog* catalog = assets::Catalog::TryCurrent()) {
        // Quietly: a name the index lacks is reported when it is loaded.
        switch (catalog->Locate(name) ? catalog->Locate(name)->type() : assets::AssetType::Object) {
            case assets::AssetType::Text: return AssetFileType::Text;
            case assets::AssetType::Texture: return AssetFileType::Texture;
            case assets::AssetType::AudioClip: return AssetFileType::Sound;
            case assets::AssetType::Object: return AssetFileType::Object;
        }
    }
    return AssetFileType::Object;
}

// Loads one type from the current catalogue and releases the operation once done.
template <class T>
void LoadAs(const std::string& address, std::function<void(std::shared_ptr<const T>)> done) {
    assets::Catalog* catalog = assets::Catalog::TryCurrent();
    if (catalog == nullptr) {
        done(nullptr);
        return;
    }
    auto operation = catalog->Load<T>(address);
    operation.OnCompleted([done = std::move(done)](const assets::AsyncOperation<std::shared_ptr<const T>>& finished) {
        // The callback gets a const reference, so the release goes through a copy of the handle.
        auto handle = finished;
        // Held in a local before the release, so that the data no longer depends on the operation
        // when `done` runs. A failed operation gives null.
        std::shared_ptr<const T> result =
            finished.status() == assets::AsyncOperationStatus::Failed ? nullptr : finished.result();
        handle.Release();
        done(std::move(result));
    });
}

}  // namespace

AssetFile::AssetFile(std::string fileName) : info_{fileName, TypeOfName(fileName)} {}

AssetFile::AssetFile(AssetFileInfo info) : info_(std::move(info)) {}

// Keeps the two object members in step: template_ is set only when the object holds an object tree
// and is null for a chapter's data, a text or an empty object.
void AssetFile::SetObject(lang::Object object) {
    object_ = std::move(object);
    const auto* tree = object_.As<std::shared_ptr<const engine::Template>>();
    template_ = tree != nullptr ? *tree : nullptr;
}

// False also covers a missing catalogue and a name the index cannot locate, so it does not prove
// that a download would help.
bool AssetFile::CheckCacheOrLocal() const {
    const assets::Catalog* catalog = assets::Catalog::TryCurrent();
    if (catalog == nullptr) return false;
    const auto location = catalog->Locate(FileName());
    return location && catalog->IsOnDevice(*location);
}

void AssetFile::LoadTextAt(const std::string& address, std::function<void(std::shared_ptr<const engine::TextAsset>)> done) {
    LoadAs<engine::TextAsset>(address, std::move(done));
}
void AssetFile::LoadTextureAt(const std::string& address, std::function<void(std::shared_ptr<const ui::Texture>)> done) {
    LoadAs<ui::Texture>(address, std::move(done));
}
void AssetFile::LoadSoundAt(const std::string& address, std::function<void(std::shared_ptr<const engine::AudioClip>)> done) {
    LoadAs<engine::AudioClip>(address, std::move(done));
}

// The located type, not the file's own FileType, chooses what is loaded, so an Object file can end
// up holding a picture or a sound.
void AssetFile::LoadObjectAt(const std::string& address, std::function<void(lang::Object)> done) {
    assets::Catalog* catalog = assets::Catalog::TryCurrent();
    const auto location = catalog != nullptr ? catalog->Locate(address) : std::nullopt;
    if (!location) {
        done({});
        return;
    }
    // Generic, so one lambda serves several result types. A null result becomes an empty Object,
    // which LoadAsync recognises as a failure through HasValue.
    const auto wrap = [done](auto result) { done(result ? lang::Object::Make(std::move(result)) : lang::Object()); };
    switch (location->type()) {
        case assets::AssetType::Object: LoadAs<engine::Template>(address, wrap); break;
        case assets::AssetType::Texture: LoadAs<ui::Texture>(address, wrap); break;
        case assets::AssetType::AudioClip: LoadAs<engine::AudioClip>(address, wrap); break;
        case assets::AssetType::Text:
            LoadAs<engine::TextAsset>(address, [done, address](std::shared_ptr<const engine::TextAsset> text) {
                if (!text) {
                    done({});
                } else if (!ChapterData::IsChapterText(text->text)) {
                    done(lang::Object::Make(std::move(text)));
                } else {
                    try {
                        done(lang::Object::Make(std::make_shared<const ChapterData>(ChapterData::Parse(text->text))));
                    } catch (const std::exception& e) {
                        // A chapter text that does not parse is logged and handed on as plain
                        // text. The load therefore counts as successful and the manager does not
                        // retry it.
                        engine::Debug::LogError("scenario: " + address + ": " + e.what());
                        done(lang::Object::Make(std::move(text)));
                    }
                }
            });
            break;
    }
}

void AssetFile::DownloadAt(const std::string& address, std::function<void(bool)> done) {
    assets::Catalog* catalog = assets::Catalog::TryCurrent();
    if (catalog == nullptr) {
        done(false);
        return;
    }
    auto operation = catalog->DownloadDependencies(address);
    operation.OnCompleted([done = std::move(done)](const assets::AsyncOperation<rx::Unit>& finished) {
        auto handle = finished;
        const bool ok = finished.status() != assets::AsyncOperationStatus::Failed;
        handle.Release();
        done(ok);
    });
}

void AssetFile::LoadAsync(std::function<void()> onComplete, std::function<void()> onFailed) {
    const std::string& address = FileName();
    // A download fills no slot and leaves loaded_ false, so a later Load of the same file through
    // the manager starts another load.
    if (priority_ == AssetFileLoadPriority::DownloadOnly) {
        DownloadAt(address, [onComplete, onFailed](bool ok) { ok ? onComplete() : onFailed(); });
        return;
    }
    // The lambdas hold a raw `this`, so the file must outlive the load; the callbacks from
    // AssetFileManager::StartLoad ensure that by holding a shared pointer to it. loaded_ is set
    // before onComplete so that code run from there already sees the file as loaded.
    const auto finish = [this, onComplete, onFailed](bool ok) {
        if (!ok) return onFailed();
        loaded_ = true;
        onComplete();
    };
    // Each case writes its slot before calling finish, so the data is readable inside onComplete;
    // a failed load leaves the slot null.
    switch (FileType()) {
        case AssetFileType::Text:
            LoadTextAt(address, [this, finish](auto text) { text_ = text; finish(text != nullptr); });
            break;
        case AssetFileType::Texture:
            LoadTextureAt(address, [this, finish](auto texture) { texture_ = texture; finish(texture != nullptr); });
            break;
        case AssetFileType::Sound:
            LoadSoundAt(address, [this, finish](auto sound) { sound_ = sound; finish(sound != nullptr); });
            break;
        case AssetFileType::Object:
            LoadObjectAt(address, [this, finish](lang::Object object) {
                // Read before the object is moved away on the next line.
                const bool ok = object.HasValue();
                SetObject(std::move(object));
                finish(ok);
            });
            break;
    }
}

void AssetFile::Unload() {
    text_.reset();
    texture_.reset();
    sound_.reset();
    // Clears template_ as well as object_. With loaded_ false, the manager's next Load fetches the
    // file again.
    SetObject({});
    loaded_ = false;
}

}  // namespace scenario
