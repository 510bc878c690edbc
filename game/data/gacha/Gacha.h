#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"
#include "platform/lang/DateTime.h"

namespace Selvora::VxModule::Database {

// One drawable gacha. ID is its type id: the draw sends it as "gacha_type_id", and banners,
// exchange shops and exchange coins name a gacha by it.
class Gacha {
public:
    explicit Gacha(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    const std::optional<std::string>& Name() const { return name_; }
    const std::optional<std::string>& Title() const { return title_; }
    const std::optional<std::string>& ImageID() const { return imageID_; }
    const std::optional<std::string>& ContentsUrl() const { return contentsUrl_; }
    std::int32_t SelectablePeriod() const { return selectablePeriod_; }
    lang::DateTime StartDays() const { return startDays_; }
    lang::DateTime EndDays() const { return endDays_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::optional<std::string> name_;
    std::optional<std::string> title_;
    std::optional<std::string> imageID_;
    std::optional<std::string> contentsUrl_;
    std::int32_t selectablePeriod_ = 0;
    lang::DateTime startDays_;
    lang::DateTime endDays_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
