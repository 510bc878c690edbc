/*
 * Keeps registered resources by path, in a separate table for each kind: templates, texts, sprite
 * atlases and data. Registration refuses a path already used within the same kind by throwing,
 * before anything is stored. Single lookups return a pointer into the tables, or log a warning and
 * return null, so callers must check the result.
 */
#include "platform/engine/resources/Resources.h"

#include "platform/engine/Engine.h"
#include "platform/engine/log/Debug.h"
#include "platform/lang/Exceptions.h"

namespace engine {

namespace {
// "ui/icons/gold" gives "gold"; a path without a slash is returned whole.
std::string LastComponent(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

template <typename Map>
void RefuseDuplicate(const Map& map, const std::string& path) {
    if (map.contains(path)) throw lang::ArgumentException("Resource registered twice: " + path);
}

void ReportMissing(const char* kind, std::string_view path) {
    Debug::LogWarning(std::string("Resources: no ") + kind + " at '" + std::string(path) + "'");
}
}  // namespace

Resources& Resources::Current() { return Engine::Current().Resources(); }

void Resources::RegisterTemplate(std::string path, Template::Factory factory) {
    RefuseDuplicate(templatesByPath_, path);
    // The path is copied here because the map key below still needs it. Each Template has its own
    // allocation, so the raw pointer kept in the map stays good while templates_ grows.
    templates_.push_back(std::make_unique<Template>(path, std::move(factory)));
    templatesByPath_.emplace(std::move(path), templates_.back().get());
}

void Resources::RegisterText(std::string path, std::string text) {
    RefuseDuplicate(texts_, path);
    // Must be taken before the path is moved into the key.
    std::string name = LastComponent(path);
    texts_.emplace(std::move(path), TextAsset{std::move(name), std::move(text)});
}

void Resources::RegisterSpriteAtlas(std::string path, std::vector<std::string> spriteNames) {
    RefuseDuplicate(atlases_, path);
    std::string name = LastComponent(path);
    atlases_.emplace(std::move(path), SpriteAtlas(std::move(name), std::move(spriteNames)));
}

void Resources::RegisterData(std::string path, lang::Object data) {
    RefuseDuplicate(data_, path);
    data_.emplace(std::move(path), std::move(data));
}

const Template* Resources::Load(std::string_view path) const {
    const auto it = templatesByPath_.find(path);
    if (it != templatesByPath_.end()) return it->second;
    ReportMissing("template", path);
    return nullptr;
}

// Walks templates_ rather than the map, so results come in registration order. No match gives an
// empty list without a warning.
std::vector<const Template*> Resources::LoadAll(std::string_view folder) const {
    std::vector<const Template*> found;
    for (const auto& t : templates_) {
        const std::string_view p = t->path();
        // The slash check keeps to whole path parts: "ui" matches "ui" and "ui/menu" but not
        // "uikit/menu". The size test comes first so that p[folder.size()] stays within the path.
        if (p == folder || (p.size() > folder.size() && p.starts_with(folder) && p[folder.size()] == '/'))
            found.push_back(t.get());
    }
    return found;
}

const TextAsset* Resources::LoadText(std::string_view path) const {
    const auto it = texts_.find(path);
    if (it != texts_.end()) return &it->second;
    ReportMissing("text", path);
    return nullptr;
}

const SpriteAtlas* Resources::LoadSpriteAtlas(std::string_view path) const {
    const auto it = atlases_.find(path);
    if (it != atlases_.end()) return &it->second;
    ReportMissing("sprite atlas", path);
    return nullptr;
}

// The result points at the stored object itself, not a copy, and is read-only.
const lang::Object* Resources::FindData(std::string_view path) const {
    const auto it = data_.find(path);
    if (it != data_.end()) return &it->second;
    ReportMissing("data", path);
    return nullptr;
}

}  // namespace engine
