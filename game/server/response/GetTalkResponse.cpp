#include "game/server/response/GetTalkResponse.h"

#include <optional>
#include <utility>

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Network::Response {

GetTalkResponse::GetTalkResponse(const Dravo::Json::JsonNode& root) : ApiResponseBase(root) {
    // Read as every collection is: anything but an array or null fails the list alone (logged),
    // the envelope stands.
    std::optional<std::vector<Database::Clubs::ClubTalkData>> talks =
        Database::CollectionReading::Read<Database::Clubs::ClubTalkData>(root, "Talks");
    if (talks) talks_ = std::move(*talks);
}

}  // namespace Selvora::VxModule::Network::Response
