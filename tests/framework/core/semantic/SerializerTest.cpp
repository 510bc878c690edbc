/*
 * Checks the keyed block container byte by byte and through round trips. Write asks the attached
 * serializers for their blocks and keeps them in the container, and Export then puts those kept
 * blocks on a stream; in the other direction blocks are read first and Read hands them to the
 * serializers with matching keys. Duplicate and missing keys are logged and skipped, whereas input
 * that ends early throws. A container is itself a serializer, so it can be nested as a block of
 * another.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/io/IoBinary.h"
#include "framework/core/semantic/ActiveRecord.h"
#include "framework/core/semantic/LambdaSerializer.h"
#include "framework/core/semantic/Serializer.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/Empty.h"
#include "tests/support/EngineHarness.h"

namespace {

using Dravo::Semantic::ActiveRecord;
using Dravo::Semantic::IHandler;
using Dravo::Semantic::ISerializer;
using Dravo::Semantic::LambdaSerializer;
using Dravo::Semantic::Serializer;
using Dravo::Utilities::Io::IoBinary;
using Bytes = std::vector<std::uint8_t>;

// A number kept under a key.
struct Number {
    // The serializer's lambdas point back at this object, so it must not be copied or moved while
    // in use. They spell out this->value because the constructor parameter hides the field.
    explicit Number(const std::string& key, std::int32_t value = 0)
        : value(value),
          serializer(std::make_shared<LambdaSerializer>(
              key, [this](lang::BinaryWriter& w) { w.Write(this->value); },
              [this](lang::BinaryReader& r, std::span<const std::uint8_t> block) {
                  this->value = r.ReadInt32();
                  blockSize = block.size();
              })) {}
    std::int32_t value;
    // Stays 0 until a load delivers a block, and afterwards gives the size of that block.
    std::size_t blockSize = 0;
    std::shared_ptr<LambdaSerializer> serializer;
};

// A record that only serialises through the debug entry points.
class PlainRecord : public ActiveRecord<PlainRecord> {
protected:
    rx::Observable<rx::Unit> Saving(std::function<void(lang::BinaryWriter&)>) override {
        return rx::Empty<rx::Unit>();
    }
    rx::Observable<rx::Unit> Loading(std::function<void(lang::BinaryReader&)>) override {
        return rx::Empty<rx::Unit>();
    }
};

// Writes only blocks the container already holds, so a test must call Write first to collect them
// from the serializers.
Bytes Export(const Serializer& container) {
    return IoBinary::BinaryWrite([&](lang::BinaryWriter& w) { container.Export(w); });
}

using SerializerTest = qx::testing::EngineTest;

TEST_F(SerializerTest, ARecordWithoutSerializersIsAnEmptyContainer) {
    PlainRecord record;
    EXPECT_EQ(IoBinary::BinaryWrite([&](lang::BinaryWriter& w) { record.DebugSaving(w); }),
              (Bytes{0, 0, 0, 0}));
}

TEST_F(SerializerTest, ADuplicateKeyIsSkippedWithALog) {
    PlainRecord record;
    Number first("hp", 1);
    Number second("hp", 2);
    auto part =
        record.Handler().AddSerializableAsObsavable().Subscribe([&](const IHandler::AddSerializable& add) {
            add(first.serializer);
            add(second.serializer);
        });

    const Bytes bytes = IoBinary::BinaryWrite([&](lang::BinaryWriter& w) { record.DebugSaving(w); });

    // The count is 1 and the block holds 1, not 2: the first serializer under a key wins on
    // saving, and the second is left out of the count as well.
    EXPECT_EQ(bytes, (Bytes{1, 0, 0, 0, 2, 'h', 'p', 4, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_TRUE(LogContains("書き込みに失敗しました。[hp] キーは既にあります。"));
}

TEST_F(SerializerTest, AMissingKeyOnLoadIsLoggedAndLeavesItsSerializerAlone) {
    Number saved("hp", 9);
    Serializer out("outer");
    out.Serializers = {saved.serializer};
    out.Write();
    const Bytes bytes = Export(out);

    Number hp("hp");
    Number mp("mp", 5);
    IoBinary::BinaryRead(bytes, [&](lang::BinaryReader& r) {
        // The absent key comes first on purpose, to show that reading goes on to the next
        // serializer after logging it. Matching is by key, not by position.
        Serializer in("outer", r, {mp.serializer, hp.serializer});
        in.Read();
    });

    EXPECT_EQ(hp.value, 9);
    EXPECT_EQ(hp.blockSize, 4U);
    EXPECT_EQ(mp.value, 5);
    // Its starting value of 5 survived, so a missing key does not reset the field to zero.
    EXPECT_TRUE(LogContains("読み込みに失敗しました。[mp]キーが存在しません。"));
}

TEST_F(SerializerTest, ANestedContainerComesBackWhole) {
    Number inner1("a", 1);
    Number inner2("b", 2);
    Number outerNumber("c", 3);
    auto nested = std::make_shared<Serializer>("nested");
    // Both inner numbers travel inside the single block "nested", so the outer container holds two
    // blocks, not three.
    nested->Serializers = {inner1.serializer, inner2.serializer};
    Serializer outer("root");
    outer.Serializers = {nested, outerNumber.serializer};
    outer.Write();
    const Bytes bytes = Export(outer);

    Number back1("a");
    Number back2("b");
    Number back3("c");
    // The reading side must rebuild the same nesting, since the inner keys are not visible in the
    // outer container.
    auto nestedBack = std::make_shared<Serializer>("nested");
    nestedBack->Serializers = {back1.serializer, back2.serializer};
    IoBinary::BinaryRead(bytes, [&](lang::BinaryReader& r) {
        Serializer root("root", r, {nestedBack, back3.serializer});
        root.Read();
    });

    EXPECT_EQ(back1.value, 1);
    EXPECT_EQ(back2.value, 2);
    EXPECT_EQ(back3.value, 3);
    EXPECT_EQ(nestedBack->Buffers().size(), 2U);
}

TEST_F(SerializerTest, ACloneKeepsTheBlocksButNoSerializers) {
    Number hp("hp", 4);
    Serializer original("key");
    original.Serializers = {hp.serializer};
    original.Write();

    Serializer clone = original.Clone();
    hp.value = 8;
    // With no serializers attached there is nothing to collect, so the changed value 8 cannot
    // reach the clone and its block stays at 4.
    clone.Write();

    EXPECT_EQ(clone.SerializeKey(), "key");
    EXPECT_TRUE(clone.Serializers.empty());
    EXPECT_EQ(Export(clone), Export(original));
    EXPECT_EQ(clone.Buffers().at(0).second, (Bytes{4, 0, 0, 0}));
}

TEST_F(SerializerTest, SavingOneContainerTwiceKeepsTheFirstBlocks) {
    Number hp("hp", 1);
    Serializer container("twice");
    container.Serializers = {hp.serializer};
    IoBinary::BinaryWrite([&](lang::BinaryWriter& w) { container.OnSaveSerialize(w); });
    hp.value = 2;
    // The container still holds the block from the first save, so the fresh value 2 is refused as
    // a duplicate key and 1 is written again. Saving new values takes a new container.
    const Bytes second = IoBinary::BinaryWrite([&](lang::BinaryWriter& w) { container.OnSaveSerialize(w); });

    EXPECT_EQ(second, (Bytes{1, 0, 0, 0, 2, 'h', 'p', 4, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_TRUE(LogContains("書き込みに失敗しました。[hp] キーは既にあります。"));
}

TEST_F(SerializerTest, ImportKeepsTheLaterOfTwoEqualKeysAndFailsOnShortInput) {
    // Two blocks under the same key "k", one byte each: 0xAA, then 0xBB. Importing lets the later
    // one replace the earlier, the reverse of saving, where the first one stays.
    const Bytes twice{2, 0, 0, 0, 1, 'k', 1, 0, 0, 0, 0xAA, 1, 'k', 1, 0, 0, 0, 0xBB};
    Serializer container("in");
    IoBinary::BinaryRead(twice, [&](lang::BinaryReader& r) { container.Import(r); });
    ASSERT_EQ(container.Buffers().size(), 1U);
    EXPECT_EQ(container.Buffers()[0].second, Bytes{0xBB});

    // Announces two blocks but carries one, so the import runs out of bytes when it looks for the
    // second key.
    const Bytes cut{2, 0, 0, 0, 1, 'k', 1, 0, 0, 0, 0xAA};
    Serializer shortOne("in");
    EXPECT_THROW(IoBinary::BinaryRead(cut, [&](lang::BinaryReader& r) { shortOne.Import(r); }),
                 lang::EndOfStreamException);
}

}  // namespace
