/*
 * Packs the output of several serializers into keyed byte blocks and hands the blocks back on
 * loading. Saving goes Write, then Export; loading goes Import, then Read. The blocks in between
 * are the only link between the two halves, so Export emits whatever is held, imported blocks
 * included. Since a container is itself a serializer, a nested one runs the same steps inside its
 * parent's block.
 */
#include "framework/core/semantic/Serializer.h"

#include <algorithm>

#include "framework/core/io/IoBinary.h"
#include "platform/engine/log/Debug.h"

namespace Dravo::Semantic {

namespace {

// A linear search over a vector keeps the blocks in the order added, which is the order Export
// writes.
std::vector<Serializer::Block>::iterator Find(std::vector<Serializer::Block>& blocks,
                                              const std::string& key) {
    return std::find_if(blocks.begin(), blocks.end(),
                        [&key](const Serializer::Block& b) { return b.first == key; });
}

}  // namespace

Serializer::Serializer(std::string key) : serializeKey_(std::move(key)) {}

Serializer::Serializer(std::string key, lang::BinaryReader& reader,
                       std::vector<std::shared_ptr<ISerializer>> list)
    : Serializers(std::move(list)), serializeKey_(std::move(key)) {
    // Only fills the blocks; the listed serializers receive nothing until Read is called.
    Import(reader);
}

void Serializer::Write() {
    for (const auto& serializer : Serializers) Write(*serializer);
}

void Serializer::Read() {
    for (const auto& serializer : Serializers) Read(*serializer);
}

void Serializer::Write(ISerializer& serializer) {
    const std::string& key = serializer.SerializeKey();
    // Checked before serialising, so the callback of a serializer with a duplicate key does not
    // run.
    if (Find(_buffers, key) != _buffers.end()) {
        engine::Debug::LogError("書き込みに失敗しました。[" + key + "] キーは既にあります。");
        return;
    }
    std::vector<std::uint8_t> bytes = Utilities::Io::IoBinary::BinaryWrite(
        [&serializer](lang::BinaryWriter& w) { serializer.OnSaveSerialize(w); });
    _buffers.emplace_back(key, std::move(bytes));
}

void Serializer::Read(ISerializer& serializer) {
    const std::string& key = serializer.SerializeKey();
    const auto found = Find(_buffers, key);
    if (found == _buffers.end()) {
        engine::Debug::LogError("読み込みに失敗しました。[" + key + "]キーが存在しません。");
        return;
    }
    const std::vector<std::uint8_t>& block = found->second;
    Utilities::Io::IoBinary::BinaryRead(
        block, [&serializer, &block](lang::BinaryReader& r) { serializer.OnLoadSerialize(r, block); });
}

void Serializer::Import(lang::BinaryReader& reader) {
    const std::int32_t count = reader.ReadInt32();
    // A zero or negative count imports nothing.
    for (std::int32_t i = 0; i < count; ++i) {
        std::string key = reader.ReadString();
        const std::int32_t length = reader.ReadInt32();
        std::vector<std::uint8_t> bytes = reader.ReadBytes(length);
        const auto found = Find(_buffers, key);
        if (found != _buffers.end()) {
            // The replaced block keeps its place: importing A, B, A gives A, B with the later
            // bytes in A.
            found->second = std::move(bytes);
        } else {
            _buffers.emplace_back(std::move(key), std::move(bytes));
        }
    }
}

void Serializer::Export(lang::BinaryWriter& writer) const {
    writer.Write(static_cast<std::int32_t>(_buffers.size()));
    // A single block keyed "Hp" with 4 bytes takes 15 in all: 4 for the count, 3 for the key with
    // its length prefix, 4 for the length and 4 of data.
    for (const auto& [key, bytes] : _buffers) {
        writer.Write(key);
        writer.Write(static_cast<std::int32_t>(bytes.size()));
        writer.Write(bytes);
    }
}

void Serializer::OnSaveSerialize(lang::BinaryWriter& writer) {
    Write();
    Export(writer);
}

void Serializer::OnLoadSerialize(lang::BinaryReader& reader, std::span<const std::uint8_t> byteLength) {
    (void)byteLength;
    // Must precede Read, which looks only at the blocks already held.
    Import(reader);
    Read();
}

Serializer Serializer::Clone() const {
    Serializer clone(serializeKey_);
    clone._buffers = _buffers;
    return clone;
}

}  // namespace Dravo::Semantic
