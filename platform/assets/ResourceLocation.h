#pragma once

#include <cstdint>
#include <string>

#include "platform/assets/AssetType.h"

namespace assets {

class Catalog;

// Where the catalogue keeps one address, as its index gives it. Only the catalogue makes these
// (Catalog::Locate), so a location always names a checked entry of the index.
class ResourceLocation {
public:
    const std::string& address() const { return address_; }
    AssetType type() const { return type_; }
    // Relative to the content root (local) or to the remote folder (remote).
    const std::string& path() const { return path_; }
    bool remote() const { return remote_; }
    // Bytes to download; 0 for local content.
    std::int64_t size() const { return size_; }

private:
    friend class Catalog;
    ResourceLocation(std::string address, AssetType type, std::string path, bool remote, std::int64_t size)
        : address_(std::move(address)), type_(type), path_(std::move(path)), remote_(remote), size_(size) {}

    std::string address_;
    AssetType type_;
    std::string path_;
    bool remote_;
    std::int64_t size_;
};

}  // namespace assets
