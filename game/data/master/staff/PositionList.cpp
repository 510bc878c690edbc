/*
 * Reads the steps of the level ladder and looks up the two work totals that bound a level, by
 * scanning the rows in list order.
 */
#include "game/data/master/staff/PositionList.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

PositionList::PositionList(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        level_ = RecordReading::Int(fields, "Level");
        // Read at 64 bits without narrowing, so a work total above 2147483647 does not fail the
        // row.
        nextWork_ = fields.Get<std::int64_t>("NextWork");
    });
    node.Dispose();
}

std::pair<std::int64_t, std::int64_t> PositionList::WorkBeforeAfter(const std::vector<PositionList>& list,
                                                                    std::int32_t level) {
    const PositionList* before = nullptr;
    const PositionList* after = nullptr;
    // The list needs no sorting by ID, and the null tests below let the first of several rows with
    // the same ID win.
    for (const PositionList& row : list) {
        // Widened: ID + 1 of the largest 32-bit id must not overflow.
        if (!before && static_cast<std::int64_t>(row.id_) + 1 == level) before = &row;
        if (!after && row.id_ == level) after = &row;
        if (before && after) break;
    }
    // With NextWork 100 at ID 2 and 250 at ID 3, level 3 gives (100, 250); level 4 gives (250, 0)
    // when no row has ID 4.
    return {before ? before->nextWork_ : 0, after ? after->nextWork_ : 0};
}

}  // namespace Selvora::VxModule::Database
