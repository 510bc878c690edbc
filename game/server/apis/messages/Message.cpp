/*
 * Sends the fixed-message request through MethodBase's indicated post, with MessageResponse as the
 * reply type.
 */
#include "game/server/apis/messages/Message.h"

namespace Selvora::VxModule::Network::Apis::Messages {

rx::Observable<Response::MessageResponse> Message::IndexAsObservable(const IndexRequest& request) const {
    return PostAsObservable<Response::MessageResponse>(request);
}

}  // namespace Selvora::VxModule::Network::Apis::Messages
