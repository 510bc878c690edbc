/*
 * Plays short scripts of start and end events into the save and load hooks and counts the units
 * their all-finish streams give.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/hook/ActiveRecordEventHooker.h"
#include "framework/core/hook/ActiveRecordHooker.h"

namespace {

using Dravo::Hook::ActiveRecordHooker;

TEST(ActiveRecordHookerTest, AllFinishGivesOneUnitPerStartAndEndPair) {
    struct Case {
        const char* script;  // s: a start, e: an end
        int units;
    };
    // A unit needs one start and one end, in either order: "es" gives 1, while the second end of
    // "see" has no partner.
    for (const Case& c : {Case{"sse", 1}, Case{"see", 1}, Case{"sees", 2}, Case{"es", 1}, Case{"ss", 0}}) {
        SCOPED_TRACE(c.script);
        int saves = 0;
        int loads = 0;
        // Subscribed anew for each script. The start left over from "sse" must not count towards
        // "see", which would then give 2.
        auto save =
            Dravo::Hook::ActiveRecordEventHooker::SaveAllFinish().Subscribe([&](rx::Unit) { ++saves; });
        auto load = ActiveRecordHooker::LoadAllinish().Subscribe([&](rx::Unit) { ++loads; });
        for (const char* step = c.script; *step; ++step) {
            (*step == 's' ? ActiveRecordHooker::SaveStart() : ActiveRecordHooker::SaveEnd())
                .Observer()
                .OnNext({});
            (*step == 's' ? ActiveRecordHooker::LoadStart() : ActiveRecordHooker::LoadEnd())
                .Observer()
                .OnNext({});
        }
        EXPECT_EQ(saves, c.units);
        EXPECT_EQ(loads, c.units);
    }
}

}  // namespace
