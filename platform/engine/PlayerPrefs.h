#pragma once

#include <string>
#include <string_view>

namespace engine {

// The stored settings of the running engine (a key-value store in its persistent data folder).
// Writes are seen by reads at once and reach the file at Save, or when the engine shuts down.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

}  // namespace engine
