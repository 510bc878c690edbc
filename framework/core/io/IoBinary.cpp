/*
 * Wraps caller actions in a binary writer or reader, and gives fixed layouts for blocks and engine
 * values. The layouts carry no tags or field names, so a reader must ask for the same values in
 * the same order as they were written. Larger values are built from the smaller ones: bounds and
 * local transforms from vectors, and a rect transform from a local transform plus more vectors.
 * Changing the order or number of fields in a writer means changing its reader, and makes data
 * already stored unreadable.
 */
#include "framework/core/io/IoBinary.h"

#include <utility>

#include "platform/engine/objects/Transform.h"
#include "platform/lang/Base64.h"
#include "platform/lang/Exceptions.h"
#include "platform/ui/core/RectTransform.h"

namespace Dravo::Utilities::Io {

std::vector<std::uint8_t> IoBinary::BinaryWrite(const WriteAction& action) {
    lang::BinaryWriter writer;
    action(writer);
    // Closed before the bytes are taken, so the array is the finished output.
    writer.Close();
    // TakeArray is called on an rvalue: the writer gives up its contents and is not used again.
    return std::move(writer).TakeArray();
}

std::string IoBinary::BinaryWriteToBase64String(const WriteAction& action) {
    return lang::Base64::Encode(BinaryWrite(action));
}

void IoBinary::BinaryRead(std::span<const std::uint8_t> bytes, const ReadAction& action) {
    // The reader works over the caller's bytes, which must stay in place until the action is done.
    lang::BinaryReader reader(bytes);
    action(reader);
    reader.Close();
}

void IoBinary::BinaryReadFromBase64String(std::string_view text, const ReadAction& action) {
    // Decoding comes first, so text that fails to decode never reaches the action.
    lang::BinaryReader reader(lang::Base64::Decode(text));
    action(reader);
    reader.Close();
}

void IoBinary::WriteBytes(lang::BinaryWriter& writer, std::span<const std::uint8_t> bytes) {
    // The length is stored as a signed 32-bit number, whose largest value is 0x7FFFFFFF; a longer
    // block is refused before anything is written.
    if (bytes.size() > 0x7FFFFFFFu)
        throw lang::ArgumentOutOfRangeException("The block is too long to write.");
    // The length goes first so ReadBytes knows where the block ends: three bytes are stored as the
    // number 3, then the bytes. An empty block is just the number 0.
    writer.Write(static_cast<std::int32_t>(bytes.size()));
    writer.Write(bytes);
}

std::vector<std::uint8_t> IoBinary::ReadBytes(lang::BinaryReader& reader) {
    // The reader must stand exactly where WriteBytes began, or other data would be taken for the
    // length.
    const std::int32_t length = reader.ReadInt32();
    return reader.ReadBytes(length);
}

void IoBinary::WriteVector2(engine::Vector2 value, lang::BinaryWriter& writer) {
    writer.Write(value.x);
    writer.Write(value.y);
}

engine::Vector2 IoBinary::ReadVector2(lang::BinaryReader& reader) {
    engine::Vector2 v;
    // One statement per field fixes the reading order; as arguments of a single call, the reads
    // could be evaluated in any order and swap x and y. The other readers here follow the same
    // pattern.
    v.x = reader.ReadSingle();
    v.y = reader.ReadSingle();
    return v;
}

void IoBinary::WriteVector3(engine::Vector3 value, lang::BinaryWriter& writer) {
    writer.Write(value.x);
    writer.Write(value.y);
    writer.Write(value.z);
}

engine::Vector3 IoBinary::ReadVector3(lang::BinaryReader& reader) {
    engine::Vector3 v;
    v.x = reader.ReadSingle();
    v.y = reader.ReadSingle();
    v.z = reader.ReadSingle();
    return v;
}

void IoBinary::WriteVector4(engine::Vector4 value, lang::BinaryWriter& writer) {
    writer.Write(value.x);
    writer.Write(value.y);
    writer.Write(value.z);
    writer.Write(value.w);
}

engine::Vector4 IoBinary::ReadVector4(lang::BinaryReader& reader) {
    engine::Vector4 v;
    v.x = reader.ReadSingle();
    v.y = reader.ReadSingle();
    v.z = reader.ReadSingle();
    v.w = reader.ReadSingle();
    return v;
}

void IoBinary::WriteQuaternion(engine::Quaternion value, lang::BinaryWriter& writer) {
    writer.Write(value.x);
    writer.Write(value.y);
    writer.Write(value.z);
    // The scalar part w comes last, after x, y and z; ReadQuaternion relies on this.
    writer.Write(value.w);
}

engine::Quaternion IoBinary::ReadQuaternion(lang::BinaryReader& reader) {
    engine::Quaternion q;
    q.x = reader.ReadSingle();
    q.y = reader.ReadSingle();
    q.z = reader.ReadSingle();
    q.w = reader.ReadSingle();
    return q;
}

void IoBinary::WriteColor(engine::Color value, lang::BinaryWriter& writer) {
    writer.Write(value.r);
    writer.Write(value.g);
    writer.Write(value.b);
    // Alpha is stored as well, so a colour takes four numbers, not three.
    writer.Write(value.a);
}

engine::Color IoBinary::ReadColor(lang::BinaryReader& reader) {
    engine::Color c;
    c.r = reader.ReadSingle();
    c.g = reader.ReadSingle();
    c.b = reader.ReadSingle();
    c.a = reader.ReadSingle();
    return c;
}

void IoBinary::WriteRect(engine::Rect value, lang::BinaryWriter& writer) {
    writer.Write(value.x);
    writer.Write(value.y);
    writer.Write(value.width);
    writer.Write(value.height);
}

engine::Rect IoBinary::ReadRect(lang::BinaryReader& reader) {
    engine::Rect r;
    r.x = reader.ReadSingle();
    r.y = reader.ReadSingle();
    r.width = reader.ReadSingle();
    r.height = reader.ReadSingle();
    return r;
}

void IoBinary::WriteBounds(engine::Bounds value, lang::BinaryWriter& writer) {
    WriteVector3(value.center, writer);
    // The full size is stored, not half of it, and ReadBounds assigns it back to the same field.
    WriteVector3(value.size, writer);
}

engine::Bounds IoBinary::ReadBounds(lang::BinaryReader& reader) {
    engine::Bounds b;
    b.center = ReadVector3(reader);
    b.size = ReadVector3(reader);
    return b;
}

void IoBinary::WriteLocalTransform(const engine::Transform& transform, lang::BinaryWriter& writer) {
    WriteVector3(transform.localPosition(), writer);
    // The rotation is stored as three Euler angles, not as the four numbers WriteQuaternion would
    // give, so WriteQuaternion and this layout are not interchangeable.
    WriteVector3(transform.localEulerAngles(), writer);
    WriteVector3(transform.localScale(), writer);
}

void IoBinary::ReadLocalTransform(engine::Transform& transform, lang::BinaryReader& reader) {
    // Each value is read and applied before the next is read, so if a read throws, the transform
    // keeps the parts already set.
    transform.SetLocalPosition(ReadVector3(reader));
    transform.SetLocalEulerAngles(ReadVector3(reader));
    transform.SetLocalScale(ReadVector3(reader));
}

void IoBinary::WriteRectTransfom(const ui::RectTransform& rect, lang::BinaryWriter& writer) {
    const engine::Transform& transform = rect.transform();
    WriteLocalTransform(transform, writer);
    const engine::Vector2 anchored = rect.anchoredPosition();
    // Local z is stored a second time here, next to the anchored x and y. With the nine numbers of
    // the local transform and the four vectors below, the whole record is 9 + 3 + 8 = 20 numbers.
    WriteVector3({anchored.x, anchored.y, transform.localPosition().z}, writer);
    WriteVector2(rect.anchorMin(), writer);
    WriteVector2(rect.anchorMax(), writer);
    WriteVector2(rect.sizeDelta(), writer);
    WriteVector2(rect.pivot(), writer);
}

void IoBinary::ReadRectTransfom(ui::RectTransform& rect, lang::BinaryReader& reader) {
    engine::Transform& transform = rect.transform();
    ReadLocalTransform(transform, reader);
    const engine::Vector3 anchored = ReadVector3(reader);
    rect.SetAnchoredPosition({anchored.x, anchored.y});
    // The position is fetched again after the anchored position is set, so x and y are those now
    // in force and only z is replaced. Reusing the local position read earlier could undo the
    // anchored placement.
    engine::Vector3 position = transform.localPosition();
    position.z = anchored.z;
    transform.SetLocalPosition(position);
    // These four reads follow the writer's order; as all are two-number vectors, a swap would
    // raise no error and only misplace the rectangle.
    rect.SetAnchorMin(ReadVector2(reader));
    rect.SetAnchorMax(ReadVector2(reader));
    rect.SetSizeDelta(ReadVector2(reader));
    rect.SetPivot(ReadVector2(reader));
}

void IoBinary::WriteAnimationCurve(const engine::AnimationCurve&, lang::BinaryWriter&) {
    throw lang::NotImplementedException();
}

}  // namespace Dravo::Utilities::Io
