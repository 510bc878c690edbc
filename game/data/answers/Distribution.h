#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// One distribution notice of the login answer's "Distributions"; the home scene shows them.
class Distribution {
public:
    explicit Distribution(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    const std::optional<std::string>& Title() const { return title_; }
    const std::optional<std::string>& Contents() const { return contents_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::optional<std::string> title_;
    std::optional<std::string> contents_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
