/*
 * Lets one keyed block be defined by two functions instead of a new subclass. A container asks for
 * the key, then calls the matching callback.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "framework/core/semantic/ISerializer.h"

namespace Dravo::Semantic {

// A serializer made of two callbacks.
class LambdaSerializer : public ISerializer {
public:
    using Save = std::function<void(lang::BinaryWriter&)>;
    using Read = std::function<void(lang::BinaryReader&, std::span<const std::uint8_t>)>;

    LambdaSerializer(std::string key, Save save, Read read);

    const std::string& SerializeKey() const override { return serializeKey_; }
    // Serializer looks the key up at each write and read, so a block saved under the old key is
    // not found under the new one.
    void SetSerializeKey(std::string key) { serializeKey_ = std::move(key); }

    void OnSaveSerialize(lang::BinaryWriter& writer) override;
    void OnLoadSerialize(lang::BinaryReader& reader, std::span<const std::uint8_t> byteLength) override;

private:
    Save _save;
    Read _read;
    std::string serializeKey_;
};

}  // namespace Dravo::Semantic
