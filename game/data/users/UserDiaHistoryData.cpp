/*
 * Reads one history page, its numbers first and its rows last, in a single guarded step.
 */
#include "game/data/users/UserDiaHistoryData.h"

#include "game/data/reading/RecordReading.h"
#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database::Users {

UserDiaHistoryData::UserDiaHistoryData(const Dravo::Json::JsonNode& root) {
    RecordReading::Run([&] {
        const Dravo::Json::JsonNode page = root["Page"];
        CurrentPage = RecordReading::OptionalInt(page, "current_page");
        LastPage = RecordReading::OptionalInt(page, "last_page");
        // Set last, so a list is present only when the whole page was read; a page without "data"
        // gives an empty list.
        userDiaHistories_ = CollectionReading::Rows<UserDiaHistory>(page["data"]);
    });
}

}  // namespace Selvora::VxModule::Database::Users
