#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AsyncOperation.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/resources/Template.h"
#include "platform/ui/rendering/Texture.h"

namespace scenario {

class AssetFileManager;

// The scenario engine's entry of one content path: loaded once from the asset catalogue, it then
// holds the texture, the sound or the object the path names (the other two stay null).
class AssetFile {
public:
    using Completion = std::function<void(const AssetFile*)>;

    explicit AssetFile(std::string fileName) : fileName_(std::move(fileName)) {}
    AssetFile(const AssetFile&) = delete;
    AssetFile& operator=(const AssetFile&) = delete;

    // The content path, which is the catalogue address.
    const std::string& FileName() const { return fileName_; }
    bool IsLoadEnd() const { return loaded_; }

    const std::shared_ptr<const ui::Texture>& Texture() const { return texture_; }
    const std::shared_ptr<const engine::AudioClip>& Sound() const { return sound_; }
    const std::shared_ptr<const engine::Template>& Object() const { return object_; }

private:
    friend class AssetFileManager;

    std::string fileName_;
    bool loaded_ = false;
    bool loading_ = false;
    std::shared_ptr<const ui::Texture> texture_;
    std::shared_ptr<const engine::AudioClip> sound_;
    std::shared_ptr<const engine::Template> object_;
    std::vector<Completion> waiting_;
};

}  // namespace scenario
