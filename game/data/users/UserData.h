#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"
#include "platform/lang/DateTime.h"

namespace Selvora::VxModule::Database::Users {

// The player's profile. One held profile lives for the whole process; each answer's profile is
// merged into it with Set, never stored in its place.
class UserData {
public:
    // The empty profile: numbers 0, no texts, the minimum dates.
    UserData() = default;
    // Reads the profile object of an answer. Never throws: the first key that fails ends the
    // reading, logged (see RecordReading).
    explicit UserData(const Dravo::Json::JsonNode& node);

    // Merges an answer's profile field by field. Only the fields its reading reached take part: a
    // profile whose reading stopped early must not zero what it never read (the tutorial step
    // above all). Of those, the numbers are always taken, the texts only when not empty and the
    // times only when not the minimum date.
    void Set(const UserData& userData);

    std::int32_t ID() const { return id_; }
    const std::optional<std::string>& Uid() const { return uid_; }
    const std::optional<std::string>& Name() const { return name_; }
    // The character the player plays with now.
    std::int32_t CharacterID() const { return characterID_; }
    // The favourite character (the server's key is "UrageCharacterID").
    std::int32_t UrgeCharacterID() const { return urgeCharacterID_; }
    std::int32_t DiaToll() const { return diaToll_; }
    std::int32_t DiaFree() const { return diaFree_; }
    std::int32_t Money() const { return money_; }
    std::int32_t CharaTicket() const { return charaTicket_; }
    // Japan time from which the character tickets refill.
    lang::DateTime TicketConsumptionTime() const { return ticketConsumptionTime_; }
    std::int32_t PuzzleNum() const { return puzzleNum_; }
    lang::DateTime PuzzleConsumptionTime() const { return puzzleConsumptionTime_; }
    // The token the next request must carry (the server's key is "OnetimeToken").
    const std::optional<std::string>& OneTimeToken() const { return oneTimeToken_; }
    // 99 once the tutorial is finished.
    std::int32_t TutorialFlg() const { return tutorialFlg_; }

    // Paid plus free, summed wide and held to the 32 bits of the header's value: two server
    // numbers near the limit must not wrap.
    std::int32_t Dia() const;

    bool IsReadCompleted() const { return fieldsRead_ == FieldCount; }

private:
    // The fields in reading order; a reading reaches a prefix of them.
    enum Field : int {
        FieldID,
        FieldUid,
        FieldName,
        FieldCharacterID,
        FieldUrgeCharacterID,
        FieldDiaToll,
        FieldDiaFree,
        FieldMoney,
        FieldCharaTicket,
        FieldTicketConsumptionTime,
        FieldPuzzleNum,
        FieldPuzzleConsumptionTime,
        FieldOneTimeToken,
        FieldTutorialFlg,
        FieldCount,
    };

    bool HasRead(Field field) const { return field < fieldsRead_; }

    std::int32_t id_ = 0;
    std::optional<std::string> uid_;
    std::optional<std::string> name_;
    std::int32_t characterID_ = 0;
    std::int32_t urgeCharacterID_ = 0;
    std::int32_t diaToll_ = 0;
    std::int32_t diaFree_ = 0;
    std::int32_t money_ = 0;
    std::int32_t charaTicket_ = 0;
    lang::DateTime ticketConsumptionTime_;
    std::int32_t puzzleNum_ = 0;
    lang::DateTime puzzleConsumptionTime_;
    std::optional<std::string> oneTimeToken_;
    std::int32_t tutorialFlg_ = 0;
    int fieldsRead_ = 0;
};

}  // namespace Selvora::VxModule::Database::Users
