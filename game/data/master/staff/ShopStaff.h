#pragma once

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// A staff-shop row without fields: the table's only content is its number of rows.
class ShopStaff {
public:
    explicit ShopStaff(Dravo::Json::JsonNode& node);

    // Always true: there is nothing to fail.
    bool IsReadCompleted() const { return true; }
};

}  // namespace Selvora::VxModule::Database
