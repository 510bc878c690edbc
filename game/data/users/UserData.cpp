/*
 * Reads the player's profile from an answer and merges it into the profile already held. The
 * reading counts its fields in fieldsRead_, and Set takes only fields below that count, so a
 * reading that stopped early changes nothing beyond the point it reached. Dia is worked out from
 * the two stored amounts at each call.
 */
#include "game/data/users/UserData.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Users {

namespace {

// A held text can be replaced by an answer but not cleared by one.
void SetText(std::optional<std::string>& held, const std::optional<std::string>& incoming) {
    if (incoming && !incoming->empty()) held = incoming;
}

// The minimum date means no time was given, so the held time stays.
void SetTime(lang::DateTime& held, lang::DateTime incoming) {
    if (incoming != lang::DateTime::MinValue()) held = incoming;
}

}  // namespace

UserData::UserData(const Dravo::Json::JsonNode& node) {
    // A field counts as read once its value is in; the failing one does not.
    const auto read = [this](auto& field, auto value) {
        // The value is worked out before this body is entered, so a lookup that throws changes
        // neither the field nor the count.
        field = std::move(value);
        ++fieldsRead_;
    };
    RecordReading::Run([&] {
        // These lines must keep the order of the Field enum, because the count alone tells which
        // fields were read. If DiaToll fails, five fields are in and fieldsRead_ is 5:
        // HasRead(FieldUrgeCharacterID) is 4 < 5 and true, HasRead(FieldDiaToll) is 5 < 5 and
        // false. A new field needs its enum entry, its line here and its line in Set at matching
        // places.
        read(id_, RecordReading::Int(node, "ID"));
        read(uid_, RecordReading::Text(node, "Uid"));
        read(name_, RecordReading::Text(node, "Name"));
        read(characterID_, RecordReading::Int(node, "CharacterID"));
        read(urgeCharacterID_, RecordReading::Int(node, "UrageCharacterID"));
        read(diaToll_, RecordReading::Int(node, "DiaToll"));
        read(diaFree_, RecordReading::Int(node, "DiaFree"));
        read(money_, RecordReading::Int(node, "Money"));
        read(charaTicket_, RecordReading::Int(node, "CharaTicket"));
        read(ticketConsumptionTime_, RecordReading::OptionalDate(node, "TicketConsumptionTime"));
        read(puzzleNum_, RecordReading::Int(node, "PuzzleNum"));
        read(puzzleConsumptionTime_, RecordReading::OptionalDate(node, "PuzzleConsumptionTime"));
        read(oneTimeToken_, RecordReading::Text(node, "OnetimeToken"));
        read(tutorialFlg_, RecordReading::Int(node, "TutorialFlg"));
    });
}

std::int32_t UserData::Dia() const {
    // One operand is widened before the addition, so the sum itself is done in 64 bits:
    // 2,000,000,000 paid and 500,000,000 free give 2,500,000,000, which is then held to
    // 2,147,483,647.
    const std::int64_t sum = std::int64_t{diaToll_} + diaFree_;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void UserData::Set(const UserData& userData) {
    // Numbers need no test of their value: a 0 that was really read is news, such as money spent
    // to the last coin, and must replace the held amount.
    if (userData.HasRead(FieldID)) id_ = userData.id_;
    if (userData.HasRead(FieldUid)) SetText(uid_, userData.uid_);
    if (userData.HasRead(FieldName)) SetText(name_, userData.name_);
    if (userData.HasRead(FieldCharacterID)) characterID_ = userData.characterID_;
    if (userData.HasRead(FieldUrgeCharacterID)) urgeCharacterID_ = userData.urgeCharacterID_;
    if (userData.HasRead(FieldDiaToll)) diaToll_ = userData.diaToll_;
    if (userData.HasRead(FieldDiaFree)) diaFree_ = userData.diaFree_;
    if (userData.HasRead(FieldMoney)) money_ = userData.money_;
    if (userData.HasRead(FieldCharaTicket)) charaTicket_ = userData.charaTicket_;
    if (userData.HasRead(FieldTicketConsumptionTime)) {
        SetTime(ticketConsumptionTime_, userData.ticketConsumptionTime_);
    }
    if (userData.HasRead(FieldPuzzleNum)) puzzleNum_ = userData.puzzleNum_;
    if (userData.HasRead(FieldPuzzleConsumptionTime)) {
        SetTime(puzzleConsumptionTime_, userData.puzzleConsumptionTime_);
    }
    if (userData.HasRead(FieldOneTimeToken)) SetText(oneTimeToken_, userData.oneTimeToken_);
    if (userData.HasRead(FieldTutorialFlg)) tutorialFlg_ = userData.tutorialFlg_;
    // The held profile has now seen every field the incoming one read.
    if (userData.fieldsRead_ > fieldsRead_) fieldsRead_ = userData.fieldsRead_;
}

}  // namespace Selvora::VxModule::Database::Users
