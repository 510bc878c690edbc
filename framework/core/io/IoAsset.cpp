/*
 * Brings an asset's or a file's bytes into memory and hands them to IoBinary, which runs the
 * caller's action on a reader over them. A missing source is reported by false, a failed read by
 * an exception.
 */
#include "framework/core/io/IoAsset.h"

#include <fstream>
#include <system_error>
#include <vector>

#include "platform/lang/Exceptions.h"

namespace Dravo::Utilities::Io {

bool IoAsset::ReadAsset(const engine::TextAsset* asset, const ReadAction& action) {
    if (asset == nullptr) return false;
    const auto* data = reinterpret_cast<const std::uint8_t*>(asset->text.data());
    IoBinary::BinaryRead(std::span<const std::uint8_t>(data, asset->text.size()), action);
    return true;
}

bool IoAsset::ReadFile(const std::filesystem::path& path, const ReadAction& action) {
    if (!Exists(path)) return false;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw lang::IOException("Could not open the file " + path.string() + ".");
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) throw lang::IOException("Could not read the file " + path.string() + ": " + error.message());
    std::vector<std::uint8_t> bytes(size);
    // An empty file skips the read and still reaches the action, with no bytes.
    if (size > 0 && !file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        throw lang::IOException("Could not read the file " + path.string() + ".");
    }
    // Closed before the action runs, so the action may itself replace or delete the file.
    file.close();
    IoBinary::BinaryRead(bytes, action);
    return true;
}

bool IoAsset::Exists(const std::filesystem::path& path) {
    std::error_code error;
    // With the error_code overload, a path that cannot be examined gives false instead of
    // throwing.
    return std::filesystem::is_regular_file(path, error);
}

void IoAsset::WriteAsset(const std::filesystem::path&, const WriteAction&, const WriteAction&) {}

}  // namespace Dravo::Utilities::Io
