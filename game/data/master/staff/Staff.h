/*
 * Holds one staff row, filled by the constructor from a JSON node and read through getters. The
 * numbers are plain copies, while the three texts sit behind MasterText and may still depend on
 * the store given at construction.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/MasterText.h"

namespace Selvora::VxModule::Database {

// One staff member the player can own.
class Staff {
public:
    // The node is disposed by the time this returns, even after a failed read, so the caller must
    // take anything else it needs from it beforehand.
    explicit Staff(Dravo::Json::JsonNode& node);
    // As above, the texts kept in `texts` until first read: the row (not a copy) lives no longer
    // than the store.
    Staff(Dravo::Json::JsonNode& node, MasterTextStore* texts);

    std::int32_t ID() const { return id_; }
    // With a store this call may be the first read of the text, so the store must still be alive.
    // The same holds for ImageID and Comment.
    const std::optional<std::string>& Name() const { return name_.Get(); }
    const std::optional<std::string>& ImageID() const { return imageID_.Get(); }
    std::int32_t StaffTypeID() const { return staffTypeID_; }
    std::int32_t Rare() const { return rare_; }
    std::int32_t MaxLevel() const { return maxLevel_; }
    std::int32_t LimitLevel1() const { return limitLevel1_; }
    std::int32_t LimitLevel2() const { return limitLevel2_; }
    std::int32_t LimitLevel3() const { return limitLevel3_; }
    std::int32_t LimitLevel4() const { return limitLevel4_; }
    std::int32_t DefaultHp() const { return defaultHp_; }
    std::int32_t DefaultPow() const { return defaultPow_; }
    std::int32_t DefaultInt() const { return defaultInt_; }
    std::int32_t DefaultCharm() const { return defaultCharm_; }
    const std::optional<std::string>& Comment() const { return comment_.Get(); }
    // 0 stands both for a stored 0 and for a missing or null key; IsReadCompleted does not tell
    // these apart.
    std::int32_t Dia() const { return dia_; }
    std::int32_t ShopFlg() const { return shopFlg_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    // The fields stand in the order in which the constructor reads them, so after a failure those
    // from the failing number onward hold these defaults.
    std::int32_t id_ = 0;
    MasterText name_;
    MasterText imageID_;
    std::int32_t staffTypeID_ = 0;
    std::int32_t rare_ = 0;
    std::int32_t maxLevel_ = 0;
    std::int32_t limitLevel1_ = 0;
    std::int32_t limitLevel2_ = 0;
    std::int32_t limitLevel3_ = 0;
    std::int32_t limitLevel4_ = 0;
    std::int32_t defaultHp_ = 0;
    std::int32_t defaultPow_ = 0;
    std::int32_t defaultInt_ = 0;
    std::int32_t defaultCharm_ = 0;
    MasterText comment_;
    std::int32_t dia_ = 0;
    std::int32_t shopFlg_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
