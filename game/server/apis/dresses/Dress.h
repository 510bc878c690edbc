/*
 * Declares the dress group, a single index call, as an interface and as the class that posts it.
 * The caller passes an IndexRequest and gets an observable of DressIndexResponse.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "game/server/apis/dresses/IndexRequest.h"
#include "game/server/response/DressIndexResponse.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Dresses {

// The calls of the group, in the order of its call table.
class IDress {
public:
    // Virtual, so that an implementation can be deleted through an IDress pointer.
    virtual ~IDress() = default;
    virtual rx::Observable<Response::DressIndexResponse> IndexAsObservable(
        const IndexRequest& request) const = 0;
};

// Posts to "api/dresses/index"; indicated.
class Dress : public MethodBase, public IDress {
public:
    // Moves its by-value arguments on to the base and adds no state of its own.
    Dress(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
          std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}

    rx::Observable<Response::DressIndexResponse> IndexAsObservable(
        const IndexRequest& request) const override;
};

}  // namespace Selvora::VxModule::Network::Apis::Dresses
