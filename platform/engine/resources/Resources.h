#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/resources/SpriteAtlas.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/resources/TextAsset.h"
#include "platform/lang/Object.h"

namespace engine {

// The engine's resources by path ("UI/Window/DialogWindow"): object templates, text assets,
// sprite atlases and data assets, each kind registered by content code before use. A path that
// holds nothing of the asked kind gives null and logs a warning naming the path, so a missing
// template is seen by the caller (who decides whether it is an error) and in the log.
class Resources {
public:
    static Resources& Current();

    // Each kind throws lang::ArgumentException for a path registered twice.
    void RegisterTemplate(std::string path, Template::Factory factory);
    void RegisterText(std::string path, std::string text);
    void RegisterSpriteAtlas(std::string path, std::vector<std::string> spriteNames);
    void RegisterData(std::string path, lang::Object data);

    const Template* Load(std::string_view path) const;
    // The templates at `folder` and below it, in registration order; empty when there are none.
    std::vector<const Template*> LoadAll(std::string_view folder) const;
    const TextAsset* LoadText(std::string_view path) const;
    const SpriteAtlas* LoadSpriteAtlas(std::string_view path) const;
    // Null also when the data held there is not a T.
    template <typename T>
    const T* LoadData(std::string_view path) const {
        const lang::Object* data = FindData(path);
        return data != nullptr ? data->As<T>() : nullptr;
    }

private:
    const lang::Object* FindData(std::string_view path) const;

    std::vector<std::unique_ptr<Template>> templates_;  // registration order
    std::map<std::string, const Template*, std::less<>> templatesByPath_;
    std::map<std::string, TextAsset, std::less<>> texts_;
    std::map<std::string, SpriteAtlas, std::less<>> atlases_;
    std::map<std::string, lang::Object, std::less<>> data_;
};

}  // namespace engine
