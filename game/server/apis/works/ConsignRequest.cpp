/*
 * Turns a list of staff assignments into JSON text at construction and wraps that text in one form
 * field whenever the fields are asked for.
 */
#include "game/server/apis/works/ConsignRequest.h"

#include "game/server/network/JsonHelper.h"
#include "platform/engine/log/Debug.h"

namespace Selvora::VxModule::Network::Apis::Works {

void tag_invoke(boost::json::value_from_tag, boost::json::value& json,
                const ConsignRequest::ConsignData& data) {
    // Boost.JSON reads a list of string-and-value pairs as an object, so staff 7 on work 3 becomes
    // {"StaffID":7,"WorkID":3}.
    json = {{"StaffID", data.StaffID}, {"WorkID", data.WorkID}};
}

ConsignRequest::ConsignRequest(const ApiRequestBase& requestBase, const std::vector<ConsignData>& list)
    : ApiRequestBase(requestBase), dispatch_(JsonHelper::ToJson(list)) {
    engine::Debug::Log(dispatch_);
}

RequestBase::PostDictionary ConsignRequest::GetPostDictionary() const {
    PostDictionary fields = ApiRequestBase::GetPostDictionary();
    // The blanks around the colon are part of the text the server reads.
    fields.emplace_back("Dispatch", "{\"Dispatch\" : " + dispatch_ + "}");
    return fields;
}

}  // namespace Selvora::VxModule::Network::Apis::Works
