/*
 * Declares the class that posts store receipts through MethodBase. Its namespace lies outside
 * Selvora, so the base and the reply type are spelled out in full. Unlike the other groups it has
 * no interface, and callers use the concrete class directly.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "game/server/apis/purchase/ReceiptRequest.h"
#include "game/server/response/UserLevelResponse.h"
#include "platform/http/IHttpClient.h"

namespace VxModule::Network::Apis::Purchase {

// Posts to "api/billings/android_check_receipt".
class Purchase : public Selvora::VxModule::Network::Apis::MethodBase {
public:
    Purchase(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
          std::shared_ptr<http::IHttpClient> client)
        : Selvora::VxModule::Network::Apis::MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}

    // Indicated: the loading and connection-error dialogs.
    rx::Observable<Selvora::VxModule::Network::Response::UserLevelResponse> ReceiptAsObservable(
        const ReceiptRequest& request) const;
};

}  // namespace VxModule::Network::Apis::Purchase
