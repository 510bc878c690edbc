#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AsyncOperation.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/resources/TextAsset.h"
#include "platform/lang/Object.h"
#include "platform/ui/rendering/Texture.h"

namespace engine {
class Component;
}

namespace scenario {

class AssetFileManager;

enum class AssetFileType { Text, Texture, Sound, Object };
enum class AssetFileLoadPriority { Default, Preload, BackGround, DownloadOnly };

// What the engine knows of a file before loading it: its name and type.
struct AssetFileInfo {
    std::string FileName;
    AssetFileType FileType = AssetFileType::Object;
};

// The scenario engine's entry of one content path: loaded once, it then holds the text, the
// texture, the sound or the object the path names (the other slots stay empty).
//
// LoadAsync calls exactly one of its two actions when it has finished; the manager retries a
// failed load a bounded number of times. The default loads from the current asset catalogue at
// the file name (the catalogue's index resolves it); a derived file may load otherwise. An object
// loaded from a text that is a chapter file is the chapter's data (scenario::ChapterData).
class AssetFile {
public:
    using Completion = std::function<void(const AssetFile*)>;

    explicit AssetFile(std::string fileName);
    explicit AssetFile(AssetFileInfo info);
    virtual ~AssetFile() = default;
    AssetFile(const AssetFile&) = delete;
    AssetFile& operator=(const AssetFile&) = delete;

    const AssetFileInfo& FileInfo() const { return info_; }
    // The content path, which is the catalogue address unless a derived file says otherwise.
    const std::string& FileName() const { return info_.FileName; }
    // Where the file is loaded from; a derived file may place it elsewhere.
    virtual std::string Address() const { return info_.FileName; }
    AssetFileType FileType() const { return info_.FileType; }
    AssetFileLoadPriority Priority() const { return priority_; }
    void SetPriority(AssetFileLoadPriority priority) { priority_ = priority; }
    bool IsLoadEnd() const { return loaded_; }
    // The last load failed after every retry.
    bool IsLoadError() const { return failed_; }
    bool IsLoading() const { return loading_; }

    const std::shared_ptr<const engine::TextAsset>& Text() const { return text_; }
    const std::shared_ptr<const ui::Texture>& Texture() const { return texture_; }
    const std::shared_ptr<const engine::AudioClip>& Sound() const { return sound_; }
    // The object slot when it holds an object tree.
    const std::shared_ptr<const engine::Template>& Object() const { return template_; }
    // The object slot, whatever it holds (an object tree, a chapter's data, a text).
    const lang::Object& LoadedObject() const { return object_; }

    // Whether the file is on the device already, so that no download is needed.
    virtual bool CheckCacheOrLocal() const;
    virtual void LoadAsync(std::function<void()> onComplete, std::function<void()> onFailed);
    // Hands what the slots hold back and clears the load-ended flag.
    virtual void Unload();

protected:
    void SetLoadEnd(bool loaded) { loaded_ = loaded; }
    void SetText(std::shared_ptr<const engine::TextAsset> text) { text_ = std::move(text); }
    void SetTexture(std::shared_ptr<const ui::Texture> texture) { texture_ = std::move(texture); }
    void SetSound(std::shared_ptr<const engine::AudioClip> sound) { sound_ = std::move(sound); }
    void SetObject(lang::Object object);

    // Catalogue loads a derived file can use; `done` gets null when the load failed.
    static void LoadTextAt(const std::string& address,
                           std::function<void(std::shared_ptr<const engine::TextAsset>)> done);
    static void LoadTextureAt(const std::string& address,
                              std::function<void(std::shared_ptr<const ui::Texture>)> done);
    static void LoadSoundAt(const std::string& address,
                            std::function<void(std::shared_ptr<const engine::AudioClip>)> done);
    // Any object at the address: an object tree, a chapter's data from a chapter file, or else
    // the text or picture or sound itself; empty when the load failed.
    static void LoadObjectAt(const std::string& address, std::function<void(lang::Object)> done);
    // Copies the address's downloaded content to the device; false when that failed.
    static void DownloadAt(const std::string& address, std::function<void(bool)> done);

private:
    friend class AssetFileManager;

    AssetFileInfo info_;
    AssetFileLoadPriority priority_ = AssetFileLoadPriority::Default;
    bool loaded_ = false;
    bool loading_ = false;
    bool failed_ = false;
    int attempts_ = 0;
    std::shared_ptr<const engine::TextAsset> text_;
    std::shared_ptr<const ui::Texture> texture_;
    std::shared_ptr<const engine::AudioClip> sound_;
    std::shared_ptr<const engine::Template> template_;
    lang::Object object_;
    std::vector<Completion> waiting_;
    std::vector<engine::Handle<const engine::Component>> users_;
};

}  // namespace scenario
