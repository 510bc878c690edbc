#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "game/server/apis/masters/DownloadRequest.h"
#include "game/server/response/MasterResponse.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Masters {

// The calls of the group, filled in with their requests and responses.
class IMaster {
public:
    virtual ~IMaster() = default;
    virtual rx::Observable<Response::MasterResponse> DownloadAsObservable(const DownloadRequest& request) const = 0;
};

// Posts to "api/masters/download".
class Master : public MethodBase, public IMaster {
public:
    Master(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
          std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}

    // Indicated: the loading and connection-error dialogs.
    rx::Observable<Response::MasterResponse> DownloadAsObservable(
        const DownloadRequest& request) const override;
};

}  // namespace Selvora::VxModule::Network::Apis::Masters
