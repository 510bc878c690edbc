#pragma once

#include <boost/json/fwd.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Works {

// Staff members sent to works: the one field "Dispatch" = {"Dispatch" : [{"StaffID":n,"WorkID":m},...]}.
class ConsignRequest : public ApiRequestBase {
public:
    // One staff member sent to one work.
    struct ConsignData {
        std::int32_t StaffID = 0;
        std::int32_t WorkID = 0;

        // Written in field order, for JsonHelper; defined beside the one writer, so the units
        // that only name a call do not parse the JSON library.
        friend void tag_invoke(boost::json::value_from_tag, boost::json::value& json, const ConsignData& data);
    };

    // The list is written to its array text here, once, and the text goes to the log.
    ConsignRequest(const ApiRequestBase& requestBase, const std::vector<ConsignData>& list);

    PostDictionary GetPostDictionary() const override;
    std::string SendPath() const override { return "api/works/consign"; }

private:
    std::string dispatch_;
};

}  // namespace Selvora::VxModule::Network::Apis::Works
