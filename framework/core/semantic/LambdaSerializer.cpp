/*
 * Passes each save and load straight to the callback stored at construction.
 */
#include "framework/core/semantic/LambdaSerializer.h"

#include <utility>

namespace Dravo::Semantic {

LambdaSerializer::LambdaSerializer(std::string key, Save save, Read read)
    : _save(std::move(save)), _read(std::move(read)), serializeKey_(std::move(key)) {}

// An empty callback is accepted at construction and throws std::bad_function_call when called.
void LambdaSerializer::OnSaveSerialize(lang::BinaryWriter& writer) { _save(writer); }

void LambdaSerializer::OnLoadSerialize(lang::BinaryReader& reader, std::span<const std::uint8_t> byteLength) {
    _read(reader, byteLength);
}

}  // namespace Dravo::Semantic
