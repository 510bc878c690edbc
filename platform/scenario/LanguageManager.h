#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/objects/Component.h"

namespace scenario {

// The scenario engine's language manager: the text of a key in the current language, from the
// language table of the content.
//
// The table is one JSON object:
//   {"Languages": ["Japanese", "English"],
//    "Texts": {"Ok": {"Japanese": "OK", "English": "OK"}, ...}}
// The first language is the default. The current language is the device's system language when
// the table has it, else the default. A key without a text in the current language answers its
// default-language text; a key without any text answers the key itself (logged once per key).
//
// One manager per running engine, on a persistent object of its own. It reads the table the first
// time a text is asked for, unless one has been loaded before: from the content, at the address
// TablePath of the current asset catalogue, or without a catalogue from the engine's text
// resource of that path.
class LanguageManager : public engine::Component {
public:
    // The engine's own texts. The table may give them under their keys; without one the
    // engine's Japanese text is used.
    enum class SystemText { Downloading, DownloadCount, DownloadFinished };
    static constexpr std::string_view SystemTextKey(SystemText text) {
        switch (text) {
            case SystemText::Downloading: return "SystemText_Downloading";
            case SystemText::DownloadCount: return "SystemText_DownloadCount";
            case SystemText::DownloadFinished: return "SystemText_DownloadFinished";
        }
        return "";
    }

    // Where the content keeps the table.
    static constexpr std::string_view TablePath = "Text/Language";

    // The running engine's manager, made on first use.
    static LanguageManager& Current();

    // Replaces the table; false (logged, the table left empty) when the text is not a table.
    bool LoadTable(std::string_view json);

    std::string LocalizeText(std::string_view key);
    std::string LocalizeSystemText(SystemText text);
    // The download count text with "{0}" and "{1}" filled.
    std::string FormatDownloadCount(std::int64_t done, std::int64_t total);

    const std::string& CurrentLanguage();
    // False, and nothing changes, for a language the table does not have.
    bool SetCurrentLanguage(std::string_view language);
    const std::vector<std::string>& Languages();

private:
    void EnsureTable();

    bool tableRead_ = false;
    std::vector<std::string> languages_;
    std::string current_;
    // key -> language -> text
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> texts_;
    std::set<std::string, std::less<>> reportedKeys_;
};

}  // namespace scenario
