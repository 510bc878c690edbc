#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/MasterText.h"

namespace Selvora::VxModule::Database {

// One item. The item shop lists the items whose ShopFlg equals AppSettings::ShopFlg and whose Dia
// price is above 0.
class Item {
public:
    explicit Item(Dravo::Json::JsonNode& node);
    // As above, the texts kept in `texts` until first read: the row (not a copy) lives no longer
    // than the store.
    Item(Dravo::Json::JsonNode& node, MasterTextStore* texts);

    std::int32_t ID() const { return id_; }
    const std::optional<std::string>& Name() const { return name_.Get(); }
    const std::optional<std::string>& ImageID() const { return imageID_.Get(); }
    std::int32_t ItemTypeID() const { return itemTypeID_; }
    std::int32_t Value() const { return value_; }
    std::int32_t Dia() const { return dia_; }
    std::int32_t Money() const { return money_; }
    std::int32_t UpPoint() const { return upPoint_; }
    const std::optional<std::string>& Description() const { return description_.Get(); }
    std::int32_t ShopFlg() const { return shopFlg_; }
    bool IsDia() const { return dia_ > 0; }
    bool IsMoney() const { return money_ > 0; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    MasterText name_;
    MasterText imageID_;
    std::int32_t itemTypeID_ = 0;
    std::int32_t value_ = 0;
    std::int32_t dia_ = 0;
    std::int32_t money_ = 0;
    std::int32_t upPoint_ = 0;
    MasterText description_;
    std::int32_t shopFlg_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
