#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// One step of the player's level ladder: the row with ID n ends level n at NextWork total work.
class PositionList {
public:
    explicit PositionList(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    std::int32_t Level() const { return level_; }
    std::int64_t NextWork() const { return nextWork_; }
    bool IsReadCompleted() const { return readCompleted_; }

    // The span of the header's level gauge for `level`: (NextWork of the first row whose ID + 1 is
    // the level, NextWork of the first row whose ID is the level), each 0 when no row matches.
    static std::pair<std::int64_t, std::int64_t> WorkBeforeAfter(const std::vector<PositionList>& list,
                                                                 std::int32_t level);

private:
    std::int32_t id_ = 0;
    std::int32_t level_ = 0;
    std::int64_t nextWork_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
