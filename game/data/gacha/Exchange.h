/*
 * Holds one exchange shop, filled once from a JSON node and offering no setters, so a change
 * arrives as a new object.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"
#include "platform/lang/DateTime.h"

namespace Selvora::VxModule::Database {

// One exchange shop, taking the exchange coins of the gacha type GachaTypeID.
class Exchange {
public:
    explicit Exchange(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    std::int32_t GachaTypeID() const { return gachaTypeID_; }
    const std::optional<std::string>& ImageID() const { return imageID_; }
    std::int32_t SelectablePeriod() const { return selectablePeriod_; }
    // Returned as a plain DateTime with no sign of whether the date was sent; IsReadCompleted does
    // not tell either, as it covers the record as a whole.
    lang::DateTime StartDays() const { return startDays_; }
    lang::DateTime EndDays() const { return endDays_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t gachaTypeID_ = 0;
    std::optional<std::string> imageID_;
    std::int32_t selectablePeriod_ = 0;
    lang::DateTime startDays_;
    lang::DateTime endDays_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
