#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/MasterText.h"

namespace Selvora::VxModule::Database {

// A paid extra episode of a character.
class BillingEpisode {
public:
    explicit BillingEpisode(Dravo::Json::JsonNode& node);
    // As above, the texts kept in `texts` until first read: the row (not a copy) lives no longer
    // than the store.
    BillingEpisode(Dravo::Json::JsonNode& node, MasterTextStore* texts);

    std::int32_t ID() const { return id_; }
    std::int32_t CharacterID() const { return characterID_; }
    const std::optional<std::string>& Title() const { return title_.Get(); }
    const std::optional<std::string>& ScenarioLabel() const { return scenarioLabel_.Get(); }
    const std::optional<std::string>& ImageID() const { return imageID_.Get(); }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t characterID_ = 0;
    MasterText title_;
    MasterText scenarioLabel_;
    MasterText imageID_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
