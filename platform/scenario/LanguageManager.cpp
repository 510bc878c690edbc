/*
 * Looks up display texts by key in the current language, from a JSON table that is read on first
 * need. Every public lookup goes through EnsureTable, which finds the table in the content
 * catalogue or the engine's resources and hands it to LoadTable. LoadTable replaces all earlier
 * state, including the chosen language. Lookups fall back step by step, from the current language
 * to the first listed one and then to the key itself, so a missing text still shows something.
 */
#include "platform/scenario/LanguageManager.h"

#include <algorithm>
#include <boost/json.hpp>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/assets/Catalog.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/resources/Resources.h"

namespace scenario {

namespace {

engine::Handle<LanguageManager>& HeldLanguage() {
    static engine::Handle<LanguageManager> held;
    return held;
}

}  // namespace

LanguageManager& LanguageManager::Current() {
    engine::Handle<LanguageManager>& held = HeldLanguage();
    if (LanguageManager* manager = held.Get()) return *manager;
    // Made on the first call, and again if the held one was destroyed. The object persists across
    // scene loads, so the chosen language does too.
    engine::GameObject& object = engine::GameObject::Create("LanguageManager");
    object.DontDestroyOnLoad();
    held = engine::Handle<LanguageManager>(object.AddComponent<LanguageManager>());
    return *held.Get();
}

bool LanguageManager::LoadTable(std::string_view json) {
    // Set even when the parse below fails, so that EnsureTable does not later read over a table
    // given directly.
    tableRead_ = true;
    languages_.clear();
    current_.clear();
    texts_.clear();
    reportedKeys_.clear();

    boost::system::error_code error;
    const boost::json::value root = boost::json::parse(json, error);
    const boost::json::object* table = error ? nullptr : root.if_object();
    // Accepts a null table, so bad JSON, a root that is not an object and a missing member all end
    // in the one check below.
    const auto member = [table](std::string_view key) -> const boost::json::value* {
        return table != nullptr ? table->if_contains(key) : nullptr;
    };
    const boost::json::value* languagesMember = member("Languages");
    const boost::json::value* textsMember = member("Texts");
    const boost::json::array* languages = languagesMember ? languagesMember->if_array() : nullptr;
    const boost::json::object* texts = textsMember ? textsMember->if_object() : nullptr;
    if (languages == nullptr || texts == nullptr || languages->empty()) {
        engine::Debug::LogError("LanguageManager: the language table could not be read");
        return false;
    }
    for (const boost::json::value& language : *languages) {
        if (const boost::json::string* name = language.if_string()) languages_.emplace_back(*name);
    }
    for (const auto& [key, byLanguage] : *texts) {
        const boost::json::object* entries = byLanguage.if_object();
        if (entries == nullptr) continue;
        // The row is made before its texts are checked, so a key without any string text still
        // exists, with an empty row.
        auto& row = texts_[std::string(key)];
        for (const auto& [language, text] : *entries) {
            if (const boost::json::string* value = text.if_string())
                row[std::string(language)] = std::string(*value);
        }
    }
    // Reached when the array has entries but none is a string, such as [1, null]. The texts must
    // go too: LocalizeText takes languages_.front() for any key it finds, which needs at least one
    // language.
    if (languages_.empty()) {
        texts_.clear();
        engine::Debug::LogError("LanguageManager: the language table names no language");
        return false;
    }
    const std::string& system = engine::Application::Current().systemLanguage();
    // The system language is used only if the table lists it by exactly the same name; otherwise
    // the first listed language is the default.
    current_ = std::find(languages_.begin(), languages_.end(), system) != languages_.end()
                   ? system
                   : languages_.front();
    return true;
}

void LanguageManager::EnsureTable() {
    if (tableRead_) return;
    // Marked before the attempt, so a missing or broken table is tried and logged once, not at
    // every lookup.
    tableRead_ = true;
    if (const assets::Catalog* catalog = assets::Catalog::TryCurrent()) {
        // Texts are asked for at once, so the table is read at once: it ships with the content,
        // and the catalogue's index says where.
        const std::optional<assets::ResourceLocation> location = catalog->Locate(TablePath);
        // Content without a table is allowed and stays quiet. The engine's resources are asked
        // only when there is no catalogue at all.
        if (!location) return;
        if (location->remote() || location->type() != assets::AssetType::Text) {
            engine::Debug::LogError("LanguageManager: the language table is not a local text of the content");
            return;
        }
        std::ifstream in(catalog->contentRoot() / location->path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Catches a file that could not be opened. An empty file passes here and is turned down by
        // LoadTable as invalid JSON.
        if (!in) {
            engine::Debug::LogError("LanguageManager: the language table could not be read");
            return;
        }
        LoadTable(text.str());
    } else if (const engine::TextAsset* text = engine::Resources::Current().LoadText(TablePath)) {
        LoadTable(text->text);
    }
}

std::string LanguageManager::LocalizeText(std::string_view key) {
    EnsureTable();
    if (const auto row = texts_.find(key); row != texts_.end()) {
        if (const auto text = row->second.find(current_); text != row->second.end()) return text->second;
        // With English current and a row that has only the first listed language, that language's
        // text is returned without a warning.
        if (const auto text = row->second.find(languages_.front()); text != row->second.end())
            return text->second;
    }
    // The insert succeeds only the first time, so each missing key is warned about once per loaded
    // table.
    if (reportedKeys_.insert(std::string(key)).second) {
        engine::Debug::LogWarning("LanguageManager: no text for the key '" + std::string(key) + "'");
    }
    return std::string(key);
}

std::string LanguageManager::LocalizeSystemText(SystemText text) {
    EnsureTable();
    const std::string_view key = SystemTextKey(text);
    // Checked first so that a table without the system keys gets the built-in texts below, not a
    // warning and the bare key.
    if (texts_.find(key) != texts_.end()) return LocalizeText(key);
    switch (text) {
        case SystemText::Downloading: return "ダウンロード中";
        case SystemText::DownloadCount: return "{0}/{1}";
        case SystemText::DownloadFinished: return "ダウンロード完了";
    }
    return std::string(key);
}

std::string LanguageManager::FormatDownloadCount(std::int64_t done, std::int64_t total) {
    std::string format = LocalizeSystemText(SystemText::DownloadCount);
    // Fills the first occurrence of a hole and skips one the text lacks, so a translation may
    // reorder or drop them. For 3 of 12, "{0}/{1}" becomes "3/{1}" and then "3/12".
    const auto fill = [&format](std::string_view hole, std::int64_t value) {
        const std::size_t at = format.find(hole);
        if (at != std::string::npos) format.replace(at, hole.size(), std::to_string(value));
    };
    fill("{0}", done);
    fill("{1}", total);
    return format;
}

// Empty when no table could be loaded.
const std::string& LanguageManager::CurrentLanguage() {
    EnsureTable();
    return current_;
}

bool LanguageManager::SetCurrentLanguage(std::string_view language) {
    EnsureTable();
    // Refusing unlisted names keeps the current language one of the table's own; without a table
    // every name is refused.
    if (std::find(languages_.begin(), languages_.end(), language) == languages_.end()) return false;
    current_ = std::string(language);
    return true;
}

const std::vector<std::string>& LanguageManager::Languages() {
    EnsureTable();
    return languages_;
}

}  // namespace scenario
