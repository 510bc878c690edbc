#include "game/server/response/GetTalkResponse.h"

namespace Selvora::VxModule::Network::Response {

GetTalkResponse::GetTalkResponse(const Dravo::Json::JsonNode& root) : ApiResponseBase(root) {
    const Dravo::Json::JsonNode talks = root["Talks"];
    const int count = talks.Count();
    talks_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) talks_.emplace_back(talks[i]);
}

}  // namespace Selvora::VxModule::Network::Response
