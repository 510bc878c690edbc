// IoBinary's readers over any bytes: a read either gives a value or raises the reader's
// end-of-data or format error, and every value read writes back into bytes that read as the same
// value. The first byte of an input picks the reads; the rest is the payload.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <span>
#include <string>
#include <vector>

#include "framework/core/io/IoBinary.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lang/BinaryReader.h"
#include "platform/lang/BinaryWriter.h"
#include "platform/lang/Exceptions.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using Dravo::Utilities::Io::IoBinary;
constexpr const char* kReader = "IoBinary";
constexpr int kReads = 12;

template <class T>
void Print(std::string& print, const T& value) {
    print.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Reads one value of kind `kind`, adds its bytes to `print` and writes it to `writer`.
void ReadOne(int kind, lang::BinaryReader& reader, lang::BinaryWriter& writer, std::string& print) {
    switch (kind) {
        case 0: {
            const std::int32_t v = reader.ReadInt32();
            Print(print, v);
            writer.Write(v);
            break;
        }
        case 1: {
            const float v = reader.ReadSingle();
            Print(print, v);
            writer.Write(v);
            break;
        }
        case 2: {
            // Texts come back byte for byte, well-formed or not; the writer refuses ill-formed
            // UTF-8 (lang::ArgumentException), which ends the run there.
            const std::string v = reader.ReadString();
            writer.Write(v);
            print += v;
            break;
        }
        case 3: {
            const std::vector<std::uint8_t> v = IoBinary::ReadBytes(reader);
            print.append(v.begin(), v.end());
            IoBinary::WriteBytes(writer, v);
            break;
        }
        case 4: {
            const auto v = IoBinary::ReadVector2(reader);
            Print(print, v);
            IoBinary::WriteVector2(v, writer);
            break;
        }
        case 5: {
            const auto v = IoBinary::ReadVector3(reader);
            Print(print, v);
            IoBinary::WriteVector3(v, writer);
            break;
        }
        case 6: {
            const auto v = IoBinary::ReadVector4(reader);
            Print(print, v);
            IoBinary::WriteVector4(v, writer);
            break;
        }
        case 7: {
            const auto v = IoBinary::ReadQuaternion(reader);
            Print(print, v);
            IoBinary::WriteQuaternion(v, writer);
            break;
        }
        case 8: {
            const auto v = IoBinary::ReadColor(reader);
            Print(print, v);
            IoBinary::WriteColor(v, writer);
            break;
        }
        case 9: {
            const auto v = IoBinary::ReadRect(reader);
            Print(print, v);
            IoBinary::WriteRect(v, writer);
            break;
        }
        case 10: {
            const auto v = IoBinary::ReadBounds(reader);
            Print(print, v);
            IoBinary::WriteBounds(v, writer);
            break;
        }
        default: {
            // Into an object's transform and out again: any angles, NaN and infinity included, are
            // taken (they pass through a rotation, so only the length of what is written is kept).
            static engine::GameObject& object = engine::GameObject::Create("fuzzed transform");
            IoBinary::ReadLocalTransform(object.transform(), reader);
            IoBinary::WriteLocalTransform(object.transform(), writer);
            break;
        }
    }
}

// Runs the reads until the data ends; returns the print of what was read and the bytes written.
std::string Run(const std::vector<int>& kinds, std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& out) {
    std::string print;
    out = IoBinary::BinaryWrite([&](lang::BinaryWriter& writer) {
        IoBinary::BinaryRead(bytes, [&](lang::BinaryReader& reader) {
            for (const int kind : kinds) {
                try {
                    ReadOne(kind, reader, writer, print);
                } catch (const lang::EndOfStreamException&) {
                    return;
                } catch (const lang::FormatException&) {
                    return;  // a text length that is no 7-bit integer
                } catch (const lang::ArgumentException&) {
                    return;  // a text the writer cannot encode
                }
            }
        });
    });
    return print;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)qx::fuzz::QuietEngine();
    if (size == 0) return 0;
    std::vector<int> kinds;
    for (std::size_t i = 1; i < size && i <= 8; ++i) kinds.push_back(data[i] % kReads);
    const std::size_t skip = 1 + kinds.size();
    kinds.resize(static_cast<std::size_t>(data[0] % 9));  // how many of them run
    try {
        std::vector<std::uint8_t> written;
        const std::string first = Run(kinds, std::span(data + skip, size - skip), written);
        std::vector<std::uint8_t> rewritten;
        const std::string again = Run(kinds, written, rewritten);
        QX_FUZZ_EXPECT(kReader, again == first);
        QX_FUZZ_EXPECT(kReader, rewritten.size() == written.size());
    } catch (...) {
        qx::fuzz::Escaped(kReader, std::current_exception());
    }
    return 0;
}
