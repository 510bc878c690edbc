#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/lang/BinaryReader.h"
#include "platform/lang/BinaryWriter.h"

namespace Dravo::Semantic {

// One keyed block of a record's serialised form.
class ISerializer {
public:
    virtual ~ISerializer() = default;
    virtual const std::string& SerializeKey() const = 0;
    virtual void OnSaveSerialize(lang::BinaryWriter& writer) = 0;
    // `byteLength` is the whole block the reader reads.
    virtual void OnLoadSerialize(lang::BinaryReader& reader, std::span<const std::uint8_t> byteLength) = 0;
};

}  // namespace Dravo::Semantic
