#pragma once

#include <string>

#include "game/data/shared/RequestBase.h"

namespace Selvora::VxModule::Network::Apis::Masters {

// The master download: open (no identity, no token). "version" = Version, then "model" = "All".
class DownloadRequest : public RequestBase {
public:
    std::string Version;

    PostDictionary GetPostDictionary() const override { return {{"version", Version}, {"model", "All"}}; }
    std::string SendPath() const override { return "api/masters/download"; }
};

}  // namespace Selvora::VxModule::Network::Apis::Masters
