#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "game/server/apis/tutorials/StartRequest.h"
#include "game/server/response/StringResponse.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Tutorials {

// The group's calls, in the order of its call table.
class ITutorial {
public:
    virtual ~ITutorial() = default;
    virtual rx::Observable<Network::StringResponse> StartAsObservable(const StartRequest& request) const = 0;
};

// The second way of making an account; nothing in the game calls it.
class Tutorial : public MethodBase, public ITutorial {
public:
    Tutorial(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
             std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}

    rx::Observable<Network::StringResponse> StartAsObservable(const StartRequest& request) const override;
};

}  // namespace Selvora::VxModule::Network::Apis::Tutorials
