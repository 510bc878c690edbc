#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "platform/lang/Exceptions.h"
#include "tests/game/data/users/RecordTest.h"

namespace Selvora::Testing {

// A success answer with a whole profile and `members` after it.
inline std::string Answer(const std::string& members) {
    return std::string(R"({"Result":{"Status":"Success","Message":"","Code":"200"},"User":{"ID":1001,)"
                       R"("Uid":"u","Name":"n","CharacterID":1,"UrageCharacterID":2,"DiaToll":0,"DiaFree":0,)"
                       R"("Money":0,"CharaTicket":3,"TicketConsumptionTime":"","PuzzleNum":3,)"
                       R"("PuzzleConsumptionTime":"","OnetimeToken":"next","TutorialFlg":99})") +
           (members.empty() ? "" : "," + members) + "}";
}

// The envelope alone, and `members` after it.
inline std::string Bare(const std::string& members) {
    return std::string(R"({"Result":{"Status":"Success","Message":"","Code":"200"})") +
           (members.empty() ? "" : "," + members) + "}";
}

// One single value of a response: the members of the answer, and what the response reads from it
// (none: the response is not built).
struct ValueCase {
    const char* name;
    std::function<std::int64_t(const std::string& members)> read;
    const char* members;
    std::optional<std::int64_t> expected;
};

class AnswerTableTest : public RecordTest, public ::testing::WithParamInterface<ValueCase> {
protected:
    void Check() {
        const ValueCase& c = GetParam();
        std::optional<std::int64_t> read;
        // A response that must not build fails with one of the reading failures of its values (a
        // value missing, of another type, beyond its width, or an element asked of an empty list);
        // any other failure is a fault of its own, not a refusal of the row.
        try {
            read = c.read(c.members);
        } catch (const lang::NullReferenceException&) {
        } catch (const lang::InvalidCastException&) {
        } catch (const lang::OverflowException&) {
        } catch (const lang::ArgumentOutOfRangeException&) {
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not a reading failure: " << e.what() << " for " << c.members;
        }
        EXPECT_EQ(read, c.expected) << c.members;
    }
};

}  // namespace Selvora::Testing
