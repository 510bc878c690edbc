#pragma once

#include <filesystem>

#include "framework/core/io/IoBinary.h"
#include "platform/engine/resources/TextAsset.h"

namespace Dravo::Utilities::Io {

// Payloads read from a text asset's bytes or from a file.
struct IoAsset {
    // False, without calling the action, when the asset is missing.
    static bool ReadAsset(const engine::TextAsset* asset, const ReadAction& action);
    // False, without calling the action, when no file is at the path; otherwise reads the whole
    // file and runs the action over its bytes. A file that cannot be read throws lang::IOException.
    static bool ReadFile(const std::filesystem::path& path, const ReadAction& action);
    // Whether a regular file is at the path (a folder is not).
    static bool Exists(const std::filesystem::path& path);
    // Assets are not written at run time: does nothing.
    static void WriteAsset(const std::filesystem::path& path, const WriteAction& action,
                           const WriteAction& response = {});
};

}  // namespace Dravo::Utilities::Io
