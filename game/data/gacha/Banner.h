/*
 * Holds one home screen banner, filled once by its constructor from a JSON node and read-only
 * afterwards through its getters.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// One banner of the home screen: a web page (Url) or a gacha (GachaTypeID), by BannerTypeID.
class Banner {
public:
    explicit Banner(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    const std::optional<std::string>& Title() const { return title_; }
    std::int32_t BannerTypeID() const { return bannerTypeID_; }
    const std::optional<std::string>& Url() const { return url_; }
    std::int32_t GachaTypeID() const { return gachaTypeID_; }
    const std::optional<std::string>& ImageID() const { return imageID_; }
    // Check this before trusting the other values: a field that was not reached keeps its default,
    // and a 0 alone does not reveal that.
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::optional<std::string> title_;
    std::int32_t bannerTypeID_ = 0;
    std::optional<std::string> url_;
    std::int32_t gachaTypeID_ = 0;
    std::optional<std::string> imageID_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
