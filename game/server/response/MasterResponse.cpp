#include "game/server/response/MasterResponse.h"

namespace Selvora::VxModule::Network::Response {

// The body is parsed once, for the envelope and the tables alike: the master document is the
// largest the client reads.
MasterResponse::MasterResponse(const Dravo::Json::JsonNode& root)
    : ApiResponseBase(root), masterData_(std::make_shared<const Database::MasterData>(root)) {}

}  // namespace Selvora::VxModule::Network::Response
