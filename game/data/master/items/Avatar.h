#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/MasterText.h"

namespace Selvora::VxModule::Database {

// One costume. AvatarType takes the values of AppSettings::AvatarType; a Money price of 0 or less
// means the costume is sold for Dia.
class Avatar {
public:
    explicit Avatar(Dravo::Json::JsonNode& node);
    // As above, the texts kept in `texts` until first read: the row (not a copy) lives no longer
    // than the store.
    Avatar(Dravo::Json::JsonNode& node, MasterTextStore* texts);

    std::int32_t ID() const { return id_; }
    std::int32_t AvatarType() const { return avatarType_; }
    const std::optional<std::string>& Name() const { return name_.Get(); }
    const std::optional<std::string>& ImageID() const { return imageID_.Get(); }
    const std::optional<std::string>& FileName() const { return fileName_.Get(); }
    // Comma-separated ids of the characters who can wear the costume.
    const std::optional<std::string>& CharacterList() const { return characterList_.Get(); }
    std::int32_t Money() const { return money_; }
    std::int32_t Dia() const { return dia_; }
    const std::optional<std::string>& Info() const { return info_.Get(); }
    const std::optional<std::string>& Description() const { return description_.Get(); }
    std::int32_t ShopFlg() const { return shopFlg_; }
    bool IsReadCompleted() const { return readCompleted_; }

    // The pieces of CharacterList, empty ones dropped.
    std::vector<std::string> Characters() const;
    // Whether characterID is one of the ids of CharacterList; pieces that are not numbers match
    // nothing.
    bool CheckCharacter(std::int32_t characterID) const;

private:
    std::int32_t id_ = 0;
    std::int32_t avatarType_ = 0;
    MasterText name_;
    MasterText imageID_;
    MasterText fileName_;
    MasterText characterList_;
    std::int32_t money_ = 0;
    std::int32_t dia_ = 0;
    MasterText info_;
    MasterText description_;
    std::int32_t shopFlg_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
