/*
 * Passes each static settings call straight to the key-value store of the current engine. Nothing
 * is kept here, so defaults, change tracking and file writing are all the store's work.
 */
#include "platform/engine/PlayerPrefs.h"

#include "platform/engine/Engine.h"
#include "platform/settings/KeyValueStore.h"

namespace engine {

namespace {
// Looked up on every call rather than cached, so no reference can outlive the engine it came from.
settings::KeyValueStore& Store() { return Engine::Current().Prefs(); }
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Save(); }

}  // namespace engine
