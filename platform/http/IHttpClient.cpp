#include "platform/http/IHttpClient.h"

#include "platform/rx/observables/Create.h"

namespace http {

// Turns each subscription into one Start call; the stored request is copied, not moved, so a later
// subscription can post it again.
rx::Observable<PostResult> PostAsObservable(std::shared_ptr<IHttpClient> client, PostRequest request) {
    return rx::Create<PostResult>([client = std::move(client), request = std::move(request)](
                                      rx::Observer<PostResult> observer) {
        return client->Start(request, [observer](PostResult result) {
            observer.OnNext(result);
            observer.OnCompleted();
        });
    });
}

}  // namespace http
