/*
 * Runs records through save, load, validation and disposal, with storage replaced by a byte vector
 * whose outcome the test picks. Static start and end notices and the subscriber's own callbacks
 * are written into one list, so a single comparison shows how they interleave. Parts attach to a
 * record through its handler and supply serializers on request; the record turns them into one
 * container and passes the writing or reading action to Saving or Loading.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/hook/ActiveRecordHooker.h"
#include "framework/core/io/IoBinary.h"
#include "framework/core/semantic/ActiveRecord.h"
#include "framework/core/semantic/LambdaSerializer.h"
#include "framework/core/semantic/Validation.h"
#include "framework/core/semantic/ValidationException.h"
#include "platform/engine/objects/Objects.h"
#include "platform/rx/observables/Empty.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/observables/Throw.h"
#include "platform/rx/subjects/Subject.h"
#include "tests/support/EngineHarness.h"

namespace {

using Dravo::Hook::ActiveRecordHooker;
using Dravo::Semantic::ActiveRecord;
using Dravo::Semantic::IHandler;
using Dravo::Semantic::ISerializer;
using Dravo::Semantic::LambdaSerializer;
using Dravo::Semantic::Validation;
using Dravo::Semantic::ValidationException;
using Dravo::Semantic::Validator;
using Dravo::Utilities::Io::IoBinary;
using Bytes = std::vector<std::uint8_t>;

// How the record's own Saving or Loading step ends.
enum class Work { Value, Failure, Empty, Throws };

// A record kept in memory, whose Saving and Loading end as the test says.
class MemoryRecord : public ActiveRecord<MemoryRecord> {
public:
    // Holds the container of the last successful save, and is what Loading reads; a test may fill
    // it by hand.
    Bytes stored;
    Work saveWork = Work::Value;
    Work loadWork = Work::Value;
    // Counts entries into Saving whatever the outcome, so zero proves that the record stopped
    // before reaching storage.
    int savings = 0;
    std::shared_ptr<rx::Subject<rx::Unit>> hold;  // when set, Saving's stream is this subject

    using ActiveRecord::Saving;

protected:
    rx::Observable<rx::Unit> Saving(std::function<void(lang::BinaryWriter&)> action) override {
        ++savings;
        // The held stream takes precedence over saveWork, and the action is not run, so nothing is
        // stored.
        if (hold) return hold->AsObservable();
        // Finish calls the lambda before it returns, so capturing action by reference is enough.
        return Finish(saveWork, [&] { stored = IoBinary::BinaryWrite(action); });
    }
    rx::Observable<rx::Unit> Loading(std::function<void(lang::BinaryReader&)> action) override {
        // Input that is too short makes the read throw straight out of this method, not through
        // the returned stream; the record has to turn that into an error for its subscriber.
        return Finish(loadWork, [&] { IoBinary::BinaryRead(stored, action); });
    }

private:
    template <class F>
    static rx::Observable<rx::Unit> Finish(Work work, F&& io) {
        // Only Value performs the reading or writing; the other outcomes leave both the stored
        // bytes and the parts untouched.
        switch (work) {
            case Work::Value:
                io();
                return rx::Return(rx::Unit{});
            case Work::Failure:
                return rx::Throw<rx::Unit>(std::make_exception_ptr(std::runtime_error("storage failed")));
            case Work::Empty:
                return rx::Empty<rx::Unit>();
            case Work::Throws:
                // Leaves before any stream exists, unlike Failure, which returns a stream that
                // fails. Subscribers are expected to see the same sequence of notices for both.
                throw std::runtime_error("storage refused");
        }
        // Reached only by a value outside the enumerators, as the cases above all return or throw.
        return rx::Empty<rx::Unit>();
    }
};

// A part of a record that owns one number and one text.
struct Part {
    Part(const IHandler& handler, std::string numberKey, std::string textKey) {
        // The lambdas capture this, so a Part must stay at its address and outlive any save or
        // load that uses its serializers.
        serializers.push_back(std::make_shared<LambdaSerializer>(
            numberKey, [this](lang::BinaryWriter& w) { w.Write(number); },
            [this](lang::BinaryReader& r, std::span<const std::uint8_t>) { number = r.ReadInt32(); }));
        serializers.push_back(std::make_shared<LambdaSerializer>(
            textKey, [this](lang::BinaryWriter& w) { w.Write(text); },
            [this](lang::BinaryReader& r, std::span<const std::uint8_t>) { text = r.ReadString(); }));
        // The record asks for serializers through this stream and the part answers by handing over
        // both. Number goes first, which fixes the order of the blocks in the container.
        subscription =
            handler.AddSerializableAsObsavable().Subscribe([this](const IHandler::AddSerializable& add) {
                for (const auto& s : serializers) add(s);
            });
    }
    std::int32_t number = 0;
    std::string text;
    std::vector<std::shared_ptr<ISerializer>> serializers;
    rx::Disposable subscription;
};

class ActiveRecordTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Keeps just the pointer to the text, which suffices because the callers below pass string
        // literals.
        const auto note = [this](const char* what) {
            return [this, what](rx::Unit) { heard.push_back(what); };
        };
        // These notices are static and belong to no single record, so the fixture hears whichever
        // record is saving or loading.
        keep.push_back(ActiveRecordHooker::SaveStart().AsObservable().Subscribe(note("save start")));
        keep.push_back(ActiveRecordHooker::SaveEnd().AsObservable().Subscribe(note("save end")));
        keep.push_back(ActiveRecordHooker::LoadStart().AsObservable().Subscribe(note("load start")));
        keep.push_back(ActiveRecordHooker::LoadEnd().AsObservable().Subscribe(note("load end")));
    }
    void TearDown() override {
        // The callbacks write into this fixture, while the notices they listen to outlive it; the
        // subscriptions must therefore end here.
        keep.clear();
        EngineTest::TearDown();
    }
    // Writes what one subscriber sees into the same list as the notices. An error becomes "error"
    // plus its message, except for a validation error, which is caught first and noted simply as
    // "invalid".
    rx::Disposable Listen(const rx::Observable<rx::Unit>& stream) {
        return stream.Subscribe([this](rx::Unit) { heard.push_back("value"); },
                                [this](std::exception_ptr e) {
                                    try {
                                        std::rethrow_exception(e);
                                    } catch (const ValidationException&) {
                                        heard.push_back("invalid");
                                    } catch (const std::exception& failure) {
                                        heard.push_back(std::string("error ") + failure.what());
                                    }
                                },
                                [this] { heard.push_back("completed"); });
    }

    std::vector<std::string> heard;
    std::vector<rx::Disposable> keep;
};

TEST_F(ActiveRecordTest, ARecordSavedAndLoadedComesBackWithItsLayout) {
    MemoryRecord record;
    Part part(record.Handler(), "hp", "name");
    part.number = 7;
    part.text = "ab";

    auto save = Listen(record.SaveAsObservable());
    // Wiping the fields after the save means that the values checked below can only have come from
    // the stored bytes.
    part.number = 0;
    part.text.clear();
    auto load = Listen(record.LoadAsObservable());

    // The container is a four-byte little-endian block count, then per block a length-prefixed
    // key, a four-byte block length and the block. The text block is 3 bytes because "ab" carries
    // its own length byte. In total 4 + 11 + 12 = 27 bytes.
    EXPECT_EQ(record.stored, (Bytes{0x02, 0x00, 0x00, 0x00,                                // two blocks
                                    0x02, 'h',  'p',  0x04, 0x00, 0x00, 0x00,              // "hp", 4 bytes
                                    0x07, 0x00, 0x00, 0x00,                                // 7
                                    0x04, 'n',  'a',  'm',  'e',  0x03, 0x00, 0x00, 0x00,  // "name", 3 bytes
                                    0x02, 'a',  'b'}));                                    // "ab"
    EXPECT_EQ(part.number, 7);
    EXPECT_EQ(part.text, "ab");
    // The two directions differ: a save passes its value on before the end notice, a load raises
    // the end notice before its value.
    EXPECT_EQ(heard, (std::vector<std::string>{"save start", "value", "save end", "completed", "load start",
                                               "load end", "value", "completed"}));
}

TEST_F(ActiveRecordTest, StartAndEndNoticesForEveryOutcome) {
    struct Case {
        const char* name;
        bool save;
        Work work;
        std::vector<std::string> heard;
        // Four zero bytes are a block count of 0, so a load case that does not set its own bytes
        // reads successfully and finds nothing.
        Bytes stored = {0, 0, 0, 0};  // an empty container
    };
    // In each row the end notice comes exactly once, before the completion or error. The cut
    // container has two bytes where the block count alone needs four, so its load fails while
    // reading the count.
    const Case cases[] = {
        {"save with a value", true, Work::Value, {"save start", "value", "save end", "completed"}},
        {"save failing", true, Work::Failure, {"save start", "save end", "error storage failed"}},
        {"empty save", true, Work::Empty, {"save start", "save end", "completed"}},
        {"save throwing", true, Work::Throws, {"save start", "save end", "error storage refused"}},
        {"load with a value", false, Work::Value, {"load start", "load end", "value", "completed"}},
        {"load failing", false, Work::Failure, {"load start", "load end", "error storage failed"}},
        {"empty load", false, Work::Empty, {"load start", "load end", "completed"}},
        {"load throwing", false, Work::Throws, {"load start", "load end", "error storage refused"}},
        {"load of a cut container",
         false,
         Work::Value,
         {"load start", "load end", "error Unable to read beyond the end of the stream."},
         {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is shared by all the cases, whereas the record is new for each, so no outcome
        // leaks into the next one.
        heard.clear();
        MemoryRecord record;
        record.saveWork = c.work;
        record.loadWork = c.work;
        record.stored = c.stored;
        auto run = Listen(c.save ? record.SaveAsObservable() : record.LoadAsObservable());
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(ActiveRecordTest, AnInvalidRecordIsNeitherSavedNorLoaded) {
    MemoryRecord record;
    auto validation = std::make_shared<Validation<MemoryRecord>>();
    int laterRuleCalls = 0;
    // Fails here because a new record has no stored bytes. Checking stops at the first failing
    // rule, which the zero call count of the second one confirms.
    validation->Add({"hp", [](const MemoryRecord& r) { return !r.stored.empty(); }});
    validation->Add({"never reached", [&](const MemoryRecord&) { return ++laterRuleCalls > 0; }});
    record.SaveValidations.push_back(validation);
    record.LoadValidations.push_back(std::make_shared<Validation<MemoryRecord>>());  // no rules: never valid

    auto save = Listen(record.SaveAsObservable());
    auto load = Listen(record.LoadAsObservable());

    // A refused run is still framed by its start and end notices, so listeners that pair them stay
    // balanced.
    EXPECT_EQ(heard, (std::vector<std::string>{"save start", "save end", "invalid", "load start", "load end",
                                               "invalid"}));
    EXPECT_EQ(record.savings, 0);
    EXPECT_EQ(laterRuleCalls, 0);
    EXPECT_TRUE(LogContains("validate failed key:hp"));
    EXPECT_TRUE(LogContains("not set validator."));
}

TEST_F(ActiveRecordTest, ValidityIsDecidedWhenTheSaveIsAskedFor) {
    MemoryRecord record;
    bool allowed = false;
    auto validation = std::make_shared<Validation<MemoryRecord>>();
    validation->Add({"allowed", [&](const MemoryRecord&) { return allowed; }});
    record.SaveValidations.push_back(validation);

    // The rules are consulted in this call, not on subscription. Setting the flag afterwards comes
    // too late, and the stream delivers the refusal already decided.
    const rx::Observable<rx::Unit> refused = record.SaveAsObservable();
    allowed = true;
    auto run = Listen(refused);

    EXPECT_EQ(heard, (std::vector<std::string>{"save start", "save end", "invalid"}));
}

// The validator receives an untyped object and must first cast it to int. A 3 passes the rule and
// -3 fails it, while the text "3" never reaches the rule: the failed cast is logged with the type
// and key and counts as invalid.
TEST_F(ActiveRecordTest, ValidationOfAValueOfAnotherTypeFails) {
    Validation<int> validation;
    validation.Add({"positive", [](const int& v) { return v > 0; }});

    EXPECT_TRUE(validation.Valid(lang::Object::Make(3)));
    EXPECT_FALSE(validation.Valid(lang::Object::Make(-3)));
    EXPECT_FALSE(validation.Valid(lang::Object::Make(std::string("3"))));
    EXPECT_TRUE(LogContains("Casting failed:int key:positive"));
}

TEST_F(ActiveRecordTest, LeavingTheSaveDoesNotStopIt) {
    MemoryRecord record;
    record.hold = std::make_shared<rx::Subject<rx::Unit>>();
    // The subscriber leaves while Saving is still waiting on the held subject.
    Listen(record.SaveAsObservable()).Dispose();

    record.hold->OnNext(rx::Unit{});

    // The end notice still arrives once the subject emits, but the departed subscriber hears
    // neither value nor completion.
    EXPECT_EQ(heard, (std::vector<std::string>{"save start", "save end"}));
}

TEST_F(ActiveRecordTest, DisposeReleasesWhatTheRecordHolds) {
    bool released = false;
    {
        MemoryRecord record;
        // Acts as a probe: the flag turns true when the record disposes of what it holds.
        rx::Disposable::Create([&] { released = true; }).AddTo(record.Disposables);
        auto& owner = engine::GameObject::Create("owner");
        // Ties the record to the object's lifetime, so destroying the owner releases the record's
        // holdings within that same call.
        record.AddTo(owner);
        engine::DestroyImmediate(&owner);
        EXPECT_TRUE(released);
        // Reset so that a second release, through the later owner or the record's own end, would
        // show up.
        released = false;
        auto& later = engine::GameObject::Create("later");
        record.AddTo(later);
    }
    RunFrames(1);  // the record went first: destroying its owner now does nothing
    EXPECT_FALSE(released);
}

}  // namespace
