#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/MasterText.h"
#include "platform/engine/math/Color.h"
#include "platform/lang/DateTime.h"

namespace Selvora::VxModule::Database {

// One featured character. Spell is the romanised name: the folder of its stills and voices and the
// prefix of its story labels.
class Character {
public:
    explicit Character(Dravo::Json::JsonNode& node);
    // As above, the texts kept in `texts` until first read: the row (not a copy) lives no longer
    // than the store.
    Character(Dravo::Json::JsonNode& node, MasterTextStore* texts);

    std::int32_t ID() const { return id_; }
    const std::optional<std::string>& Name() const { return name_.Get(); }
    const std::optional<std::string>& Nickname() const { return nickname_.Get(); }
    const std::optional<std::string>& Spell() const { return spell_.Get(); }
    const std::optional<std::string>& ModelName() const { return modelName_.Get(); }
    const std::optional<std::string>& HtmlColor() const { return htmlColor_.Get(); }
    std::int32_t SelectablePeriod() const { return selectablePeriod_; }
    lang::DateTime StartDays() const { return startDays_; }
    lang::DateTime EndDays() const { return endDays_; }
    bool IsReadCompleted() const { return readCompleted_; }

    // HtmlColor read as #RGB, #RGBA, #RRGGBB or #RRGGBBAA (alpha 1 when not given); the fully
    // transparent colour when it is absent or not such a text.
    engine::Color ThemeColor() const;

private:
    std::int32_t id_ = 0;
    MasterText name_;
    MasterText nickname_;
    MasterText spell_;
    MasterText modelName_;
    MasterText htmlColor_;
    std::int32_t selectablePeriod_ = 0;
    lang::DateTime startDays_;
    lang::DateTime endDays_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
