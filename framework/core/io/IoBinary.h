#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/animation/AnimationCurve.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/lang/BinaryReader.h"
#include "platform/lang/BinaryWriter.h"

namespace engine {
class Transform;
}
namespace ui {
class RectTransform;
}

namespace Dravo::Utilities::Io {

using WriteAction = std::function<void(lang::BinaryWriter&)>;
using ReadAction = std::function<void(lang::BinaryReader&)>;

// Payloads in memory, and the engine's small value types in a fixed layout: floats little-endian
// in field order, no gaps. An action's error reaches the caller; nothing is returned then. The
// reads raise lang::EndOfStreamException past the end of the data (ReadBytes excepted) and
// lang::FormatException for a text length that is no 7-bit integer; texts come back byte for
// byte, and writing one that is not well-formed UTF-8 raises lang::ArgumentException.
struct IoBinary {
    // Exactly the bytes the action wrote.
    static std::vector<std::uint8_t> BinaryWrite(const WriteAction& action);
    static std::string BinaryWriteToBase64String(const WriteAction& action);
    static void BinaryRead(std::span<const std::uint8_t> bytes, const ReadAction& action);
    // Throws lang::FormatException for text that is not Base64.
    static void BinaryReadFromBase64String(std::string_view text, const ReadAction& action);

    // A byte block: its length as a 32-bit integer, then the bytes. Reading returns the shorter
    // block that remains at the end of the data.
    static void WriteBytes(lang::BinaryWriter& writer, std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> ReadBytes(lang::BinaryReader& reader);

    static void WriteVector2(engine::Vector2 value, lang::BinaryWriter& writer);
    static engine::Vector2 ReadVector2(lang::BinaryReader& reader);
    static void WriteVector3(engine::Vector3 value, lang::BinaryWriter& writer);
    static engine::Vector3 ReadVector3(lang::BinaryReader& reader);
    static void WriteVector4(engine::Vector4 value, lang::BinaryWriter& writer);
    static engine::Vector4 ReadVector4(lang::BinaryReader& reader);
    static void WriteQuaternion(engine::Quaternion value, lang::BinaryWriter& writer);
    static engine::Quaternion ReadQuaternion(lang::BinaryReader& reader);
    static void WriteColor(engine::Color value, lang::BinaryWriter& writer);
    static engine::Color ReadColor(lang::BinaryReader& reader);
    // x, y of the minimum corner, then width and height.
    static void WriteRect(engine::Rect value, lang::BinaryWriter& writer);
    static engine::Rect ReadRect(lang::BinaryReader& reader);
    // Centre, then the full size.
    static void WriteBounds(engine::Bounds value, lang::BinaryWriter& writer);
    static engine::Bounds ReadBounds(lang::BinaryReader& reader);

    // Local position, local euler angles (degrees), local scale: 36 bytes. Reading sets them in
    // that order.
    static void WriteLocalTransform(const engine::Transform& transform, lang::BinaryWriter& writer);
    static void ReadLocalTransform(engine::Transform& transform, lang::BinaryReader& reader);

    // The local transform of the rectangle's object, then the anchored position in 3D (the
    // anchored position and the local position's z), the minimum and maximum anchors, the size
    // delta and the pivot: 80 bytes. Reading applies them in that order.
    static void WriteRectTransfom(const ui::RectTransform& rect, lang::BinaryWriter& writer);
    static void ReadRectTransfom(ui::RectTransform& rect, lang::BinaryReader& reader);

    // Curves have no layout: always lang::NotImplementedException, and nothing is written.
    [[noreturn]] static void WriteAnimationCurve(const engine::AnimationCurve& curve, lang::BinaryWriter& writer);
};

}  // namespace Dravo::Utilities::Io
