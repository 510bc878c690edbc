#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/semantic/ISerializer.h"

namespace Dravo::Semantic {

// A keyed container of byte blocks, itself a serializer, so containers nest. Its form:
//   count (int32), then per block in the order added: key (text), length (int32), bytes.
// Integers little-endian, texts 7-bit length-prefixed UTF-8.
//
// Blocks are filled by Write or Import and never cleared: a second Write of the same
// serializers logs the key-exists error for each and keeps the first blocks.
class Serializer : public ISerializer {
public:
    using Block = std::pair<std::string, std::vector<std::uint8_t>>;

    explicit Serializer(std::string key);
    // Takes the list, then imports the blocks from the reader.
    Serializer(std::string key, lang::BinaryReader& reader, std::vector<std::shared_ptr<ISerializer>> list);

    // Written into and read from this container, in list order.
    std::vector<std::shared_ptr<ISerializer>> Serializers;

    const std::vector<Block>& Buffers() const { return _buffers; }
    const std::string& SerializeKey() const override { return serializeKey_; }
    void SetSerializeKey(std::string key) { serializeKey_ = std::move(key); }

    void Write();
    void Read();
    // A key already held is logged and skipped.
    void Write(ISerializer& serializer);
    // A key not held is logged and skipped.
    void Read(ISerializer& serializer);
    // A key met twice keeps the later block. Short input raises the reader's end-of-data error.
    void Import(lang::BinaryReader& reader);
    void Export(lang::BinaryWriter& writer) const;

    void OnSaveSerialize(lang::BinaryWriter& writer) override;
    void OnLoadSerialize(lang::BinaryReader& reader, std::span<const std::uint8_t> byteLength) override;

    // The same key and blocks (blocks are never changed in place, so copies are as good as
    // shared ones), no serializers.
    Serializer Clone() const;

private:
    std::vector<Block> _buffers;
    std::string serializeKey_;
};

}  // namespace Dravo::Semantic
