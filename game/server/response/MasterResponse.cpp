#include "game/server/response/MasterResponse.h"

#include "platform/lang/Exceptions.h"

namespace Selvora::VxModule::Network::Response {

// The body is parsed once, for the envelope and the tables alike: the master document is the
// largest the client reads. A success whose master has lost a table is refused whole as an unreadable answer, so the master
// already held stays; a refusal's tables are never stored, whatever it carries.
MasterResponse::MasterResponse(const Dravo::Json::JsonNode& root)
    : ApiResponseBase(root), masterData_(std::make_shared<const Database::MasterData>(root)) {
    if (IsSuccess() && !masterData_->Defect().empty())
        throw lang::FormatException("the master answer is refused whole: " + masterData_->Defect());
}

}  // namespace Selvora::VxModule::Network::Response
