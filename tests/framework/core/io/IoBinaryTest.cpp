/*
 * Pins down the byte format of IoBinary by comparing written bytes with literal ones and reading
 * them back. Data passes through actions that receive a writer or a reader, either on raw bytes or
 * on Base64 text. The later tests need the engine harness because they copy the state of live
 * transforms. A change in field order or size shows up here as a byte mismatch, and would also
 * make data that was already written unreadable.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "framework/core/io/IoBinary.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lang/Exceptions.h"
#include "platform/ui/core/RectTransform.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Utilities::Io {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(IoBinary, WritesExactlyTheBytesOfTheAction) {
    // The integer takes four bytes, lowest first, and the string puts its length, 2, before the
    // bytes of "ab".
    EXPECT_EQ(IoBinary::BinaryWrite([](lang::BinaryWriter& w) {
                  w.Write(std::int32_t{1});
                  w.Write("ab");
              }),
              (Bytes{0x01, 0x00, 0x00, 0x00, 0x02, 0x61, 0x62}));
    EXPECT_EQ(IoBinary::BinaryWrite([](lang::BinaryWriter&) {}), Bytes{});
    EXPECT_EQ(IoBinary::BinaryWriteToBase64String([](lang::BinaryWriter&) {}), "");
    // The four bytes 07 00 00 00 become eight Base64 characters, the last two being padding.
    EXPECT_EQ(IoBinary::BinaryWriteToBase64String([](lang::BinaryWriter& w) { w.Write(std::int32_t{7}); }),
              "BwAAAA==");
}

TEST(IoBinary, ReadsBytesAndBase64Text) {
    std::int32_t seen = 0;
    IoBinary::BinaryRead(Bytes{0x2A, 0, 0, 0}, [&](lang::BinaryReader& r) { seen = r.ReadInt32(); });
    EXPECT_EQ(seen, 42);
    IoBinary::BinaryReadFromBase64String("BwAAAA==", [&](lang::BinaryReader& r) { seen = r.ReadInt32(); });
    EXPECT_EQ(seen, 7);
    // ReadInt32 needs four bytes and finds one; the reader's exception passes through BinaryRead.
    EXPECT_THROW(IoBinary::BinaryRead(Bytes{1}, [](lang::BinaryReader& r) { r.ReadInt32(); }),
                 lang::EndOfStreamException);
    bool called = false;
    // The text is decoded before the action is called, so bad text never reaches the action.
    EXPECT_THROW(
        IoBinary::BinaryReadFromBase64String("not base64!", [&](lang::BinaryReader&) { called = true; }),
        lang::FormatException);
    EXPECT_FALSE(called);
}

TEST(IoBinary, AnActionsErrorReachesTheCaller) {
    // The integer written before the throw is lost to the caller, since BinaryWrite returns no
    // bytes when its action fails.
    EXPECT_THROW(IoBinary::BinaryWrite([](lang::BinaryWriter& w) {
                     w.Write(std::int32_t{1});
                     throw std::runtime_error("stop");
                 }),
                 std::runtime_error);
    // These bytes are not valid UTF-8, and the writer refuses them instead of storing them.
    EXPECT_THROW(IoBinary::BinaryWrite([](lang::BinaryWriter& w) { w.Write("\xED\xA0\x80"); }),
                 lang::ArgumentException);
}

TEST(IoBinary, ByteBlocksCarryTheirLength) {
    const Bytes written = IoBinary::BinaryWrite([](lang::BinaryWriter& w) {
        IoBinary::WriteBytes(w, Bytes{9, 8, 7});
    });
    // The length is a four-byte integer, so three bytes of content take seven in all.
    EXPECT_EQ(written, (Bytes{3, 0, 0, 0, 9, 8, 7}));

    IoBinary::BinaryRead(written, [](lang::BinaryReader& r) {
        EXPECT_EQ(IoBinary::ReadBytes(r), (Bytes{9, 8, 7}));
    });
    // A block cut short gives what remains.
    IoBinary::BinaryRead(Bytes{5, 0, 0, 0, 1, 2}, [](lang::BinaryReader& r) {
        // The prefix promises 5 bytes but 2 are left. ReadBytes returns those 2 without throwing,
        // unlike ReadInt32 above, so a caller that needs the full block must check the size
        // itself.
        EXPECT_EQ(IoBinary::ReadBytes(r), (Bytes{1, 2}));
    });
}

// One writing action and the exact bytes it must produce; "what" names the case in a failure
// message.
struct LayoutCase {
    const char* what;
    WriteAction write;
    Bytes bytes;
};

// Floats used below: 1 = 00 00 80 3F, 2 = 00 00 00 40, 3 = 00 00 40 40, 4 = 00 00 80 40,
// 5 = 00 00 A0 40, 6 = 00 00 C0 40, -1 = 00 00 80 BF, 0.5 = 00 00 00 3F.
#define F1 0x00, 0x00, 0x80, 0x3F
#define F2 0x00, 0x00, 0x00, 0x40
#define F3 0x00, 0x00, 0x40, 0x40
#define F4 0x00, 0x00, 0x80, 0x40
#define F5 0x00, 0x00, 0xA0, 0x40
#define F6 0x00, 0x00, 0xC0, 0x40
#define FM1 0x00, 0x00, 0x80, 0xBF
#define FH 0x00, 0x00, 0x00, 0x3F

TEST(IoBinary, ValueTypesHaveTheirFixedLayout) {
    // Each F macro expands to four comma-separated bytes, so {F1, F2} is a list of eight. The
    // values within a case differ from each other, so two swapped fields cannot go unnoticed.
    const std::vector<LayoutCase> cases = {
        {"vector2",
         [](lang::BinaryWriter& w) {
             IoBinary::WriteVector2({1, 2}, w);
         },
         {F1, F2}},
        {"vector3",
         [](lang::BinaryWriter& w) {
             IoBinary::WriteVector3({1, 2, 3}, w);
         },
         {F1, F2, F3}},
        {"vector4",
         [](lang::BinaryWriter& w) {
             IoBinary::WriteVector4({1, 2, 3, 4}, w);
         },
         {F1, F2, F3, F4}},
        {"quaternion",
         [](lang::BinaryWriter& w) {
             IoBinary::WriteQuaternion({1, 2, 3, -1}, w);
         },
         {F1, F2, F3, FM1}},
        {"colour",
         [](lang::BinaryWriter& w) {
             // Components above 1 are written as they are, without clamping.
             IoBinary::WriteColor({0.5f, 1, 2, 3}, w);
         },
         {FH, F1, F2, F3}},
        {"rectangle",
         [](lang::BinaryWriter& w) {
             IoBinary::WriteRect({1, 2, 3, 4}, w);
         },
         {F1, F2, F3, F4}},
        {"bounds",
         [](lang::BinaryWriter& w) {
             IoBinary::WriteBounds({{1, 2, 3}, {4, 5, 6}}, w);
         },
         {F1, F2, F3, F4, F5, F6}},
    };
    for (const auto& c : cases) EXPECT_EQ(IoBinary::BinaryWrite(c.write), c.bytes) << c.what;

    // The seven values lie back to back with no separators: 2 + 3 + 4 + 4 + 4 + 4 + 6 floats, 108
    // bytes. The reads below must keep this order, because a reader that takes too many or too few
    // bytes shifts all that follow.
    const Bytes all = {F1, F2, F1, F2, F3, F1, F2, F3, F4, F1, F2, F3, FM1, FH,
                       F1, F2, F3, F1, F2, F3, F4, F1, F2, F3, F4, F5, F6};
    IoBinary::BinaryRead(all, [](lang::BinaryReader& r) {
        EXPECT_EQ(IoBinary::ReadVector2(r), (engine::Vector2{1, 2}));
        EXPECT_EQ(IoBinary::ReadVector3(r), (engine::Vector3{1, 2, 3}));
        EXPECT_EQ(IoBinary::ReadVector4(r), (engine::Vector4{1, 2, 3, 4}));
        EXPECT_EQ(IoBinary::ReadQuaternion(r), (engine::Quaternion{1, 2, 3, -1}));
        EXPECT_EQ(IoBinary::ReadColor(r), (engine::Color{0.5f, 1, 2, 3}));
        EXPECT_EQ(IoBinary::ReadRect(r), (engine::Rect{1, 2, 3, 4}));
        EXPECT_EQ(IoBinary::ReadBounds(r), (engine::Bounds{{1, 2, 3}, {4, 5, 6}}));
        EXPECT_EQ(r.position(), r.length());
    });
}

}  // namespace
}  // namespace Dravo::Utilities::Io

namespace Dravo::Utilities::Io {
namespace {

using IoBinaryTransformTest = qx::testing::EngineTest;

TEST_F(IoBinaryTransformTest, ALocalTransformIsCopiedOntoAnotherTransform) {
    auto& source = engine::GameObject::Create("Source");
    auto& target = engine::GameObject::Create("Target");
    source.transform().SetLocalPosition({1, -2, 3.5f});
    source.transform().SetLocalEulerAngles({0, 90, 0});
    source.transform().SetLocalScale({2, 2, 0.5f});

    const Bytes bytes = IoBinary::BinaryWrite(
        [&](lang::BinaryWriter& w) { IoBinary::WriteLocalTransform(source.transform(), w); });
    // Nine floats of four bytes: position, Euler angles and scale, three each.
    ASSERT_EQ(bytes.size(), 36u);
    IoBinary::BinaryRead(bytes,
                         [&](lang::BinaryReader& r) { IoBinary::ReadLocalTransform(target.transform(), r); });

    EXPECT_EQ(target.transform().localPosition(), (engine::Vector3{1, -2, 3.5f}));
    EXPECT_EQ(target.transform().localScale(), (engine::Vector3{2, 2, 0.5f}));
    // The rotation is stored as angles and turned back into a quaternion, which can round, so it
    // is compared with a tolerance. Position and scale are stored directly and must match exactly.
    const auto a = source.transform().localRotation();
    const auto b = target.transform().localRotation();
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
    EXPECT_NEAR(a.w, b.w, 1e-5f);
}

// Negative zero would be written as 00 00 00 80 yet compare equal to 0 as a float, so the test
// looks at the bytes and not at the value read back.
TEST_F(IoBinaryTransformTest, AnAxisThatIsNotRotatedIsWrittenAsPositiveZero) {
    const std::vector<engine::Vector3> angles = {{0, 0, 0}, {0, 90, 0}, {0, 0, 45}, {30, 0, 0}};
    for (const engine::Vector3 euler : angles) {
        auto& object = engine::GameObject::Create("Turned");
        object.transform().SetLocalEulerAngles(euler);
        const Bytes bytes = IoBinary::BinaryWrite(
            [&](lang::BinaryWriter& w) { IoBinary::WriteLocalTransform(object.transform(), w); });
        ASSERT_EQ(bytes.size(), 36u);
        const float components[] = {euler.x, euler.y, euler.z};
        for (int axis = 0; axis < 3; ++axis) {
            // Only axes without rotation have a fixed result; the bytes of a turned axis depend on
            // rounding.
            if (components[axis] != 0) continue;
            // The angles follow the 12 bytes of the position, four bytes per axis: axis 1 covers
            // bytes 16 to 19.
            const Bytes written(bytes.begin() + 12 + 4 * axis, bytes.begin() + 16 + 4 * axis);
            EXPECT_EQ(written, (Bytes{0, 0, 0, 0})) << "axis " << axis << " of " << euler.x << ',' << euler.y
                                                    << ',' << euler.z;
        }
    }
}

TEST(IoBinary, AnAnimationCurveIsRefusedAndNothingIsWritten) {
    const engine::AnimationCurve curve({{0, 0, 0, 0}, {1, 2, 0, 0}});
    Bytes written;
    // The exception leaves BinaryWrite before the assignment takes place, so "written" keeps its
    // initial empty state.
    EXPECT_THROW(written = IoBinary::BinaryWrite(
                     [&](lang::BinaryWriter& w) { IoBinary::WriteAnimationCurve(curve, w); }),
                 lang::NotImplementedException);
    EXPECT_TRUE(written.empty());
}

// The size is 36 bytes of local transform plus 11 floats: three for the anchored position and two
// each for both anchors, the size and the pivot.
TEST_F(IoBinaryTransformTest, ALayoutRectangleTakesEightyBytesInItsOrder) {
    auto& source = engine::GameObject::Create("Source");
    auto* rect = source.AddComponent<ui::RectTransform>();
    source.transform().SetLocalPosition({0, 0, 3});
    source.transform().SetLocalScale({2, 2, 2});
    rect->SetAnchoredPosition({1, 2});
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({1, 0.5f});
    rect->SetSizeDelta({4, 5});
    rect->SetPivot({0.5f, 1});

    const Bytes bytes =
        IoBinary::BinaryWrite([&](lang::BinaryWriter& w) { IoBinary::WriteRectTransfom(*rect, w); });
    // The local transform as WriteLocalTransform lays it out, then the rectangle's own fields.
    Bytes expected = IoBinary::BinaryWrite(
        [&](lang::BinaryWriter& w) { IoBinary::WriteLocalTransform(source.transform(), w); });
    // The third float is the local z of 3 set above. The four bare zeros are the 0 of anchorMin.x,
    // for which there is no macro.
    const Bytes rest = {F1, F2, F3, 0,  0,  0,  0,
                        FH, F1, FH, F4, F5, FH, F1};  // anchored 3D, anchors, size, pivot
    expected.insert(expected.end(), rest.begin(), rest.end());
    // The size is asserted first, so a wrong length stops the test before the bytes are compared
    // or read back.
    ASSERT_EQ(bytes.size(), 80u);
    EXPECT_EQ(bytes, expected);

    auto& target = engine::GameObject::Create("Target");
    auto* copy = target.AddComponent<ui::RectTransform>();
    IoBinary::BinaryRead(bytes, [&](lang::BinaryReader& r) { IoBinary::ReadRectTransfom(*copy, r); });
    // Reading through the RectTransform also sets the object's local position and scale, since
    // they are part of the same 80 bytes.
    EXPECT_EQ(target.transform().localPosition(), (engine::Vector3{0, 0, 3}));
    EXPECT_EQ(target.transform().localScale(), (engine::Vector3{2, 2, 2}));
    EXPECT_EQ(copy->anchoredPosition(), (engine::Vector2{1, 2}));
    EXPECT_EQ(copy->anchorMin(), (engine::Vector2{0, 0.5f}));
    EXPECT_EQ(copy->anchorMax(), (engine::Vector2{1, 0.5f}));
    EXPECT_EQ(copy->sizeDelta(), (engine::Vector2{4, 5}));
    EXPECT_EQ(copy->pivot(), (engine::Vector2{0.5f, 1}));
}

}  // namespace
}  // namespace Dravo::Utilities::Io
