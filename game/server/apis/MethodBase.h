#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "game/data/shared/RequestBase.h"
#include "game/server/apis/detail/CallTrace.h"
#include "game/server/network/BasicAuthorize.h"
#include "platform/http/IHttpClient.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/operators/Select.h"

namespace Selvora::VxModule::Network::Apis {

// Base of the call groups: the base address, the shared header dictionary and the HTTP layer,
// and the two ways of posting.
//
// Building a post stream fixes its form and address (a failure there is thrown to the caller at
// once, not put in the stream). Each subscription posts anew: an attempt that gets no answer or
// an HTTP error status is repeated at once with the same form and token, up to the request's
// RetryCount attempts in all; after the last the stream fails with that attempt's
// PostFailureException. Answers arrive on the main thread, from the frame loop.
//
// The group holds its HTTP client strongly (as the connection does); each post stream holds it
// weakly. A stream subscribed after every holder has let the client go ends at once with
// lang::ObjectDisposedException: no repeat, no dialog, since it is no network failure.
//
// The indicated post shows a loading dialog from its subscription (opened before the post) to the
// end of the stream, closed after the end has reached the subscriber; a loading dialog that
// finishes opening after the call has ended is closed at once. When the post finally fails, the
// connection-error dialog opens (nobody waits for it), then the error goes down, then the loading
// dialog closes. The quiet post shows nothing.
//
// The typed forms build the call's response from the body inside the stream: a body that cannot
// be built fails the stream with the reading error, which is no transport failure (no repeat, no
// dialog). Every call writes one trace line (see detail::CallTrace).
class MethodBase {
public:
    using HeaderDictionary = BasicAuthorize::HeaderDictionary;

    virtual ~MethodBase() = default;
    MethodBase(const MethodBase&) = delete;
    MethodBase& operator=(const MethodBase&) = delete;

    const std::string& SitePath() const { return sitePath_; }
    const std::shared_ptr<const HeaderDictionary>& Header() const { return header_; }

    rx::Observable<std::string> PostAsObservable(const RequestBase& request) const;
    rx::Observable<std::string> PostNonIndicatorAsObservable(const RequestBase& request) const;

    template <class TResponse>
    rx::Observable<TResponse> PostAsObservable(const RequestBase& request) const {
        return Read<TResponse>(Post(request, true));
    }
    template <class TResponse>
    rx::Observable<TResponse> PostNonIndicatorAsObservable(const RequestBase& request) const {
        return Read<TResponse>(Post(request, false));
    }

    // The base address, one "/", the path: no doubled or missing slash whichever side has one.
    static std::string JoinAddress(std::string_view sitePath, std::string_view sendPath);

protected:
    MethodBase(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
               std::shared_ptr<http::IHttpClient> client);

private:
    rx::Observable<detail::Delivery> Post(const RequestBase& request, bool indicated) const;

    template <class TResponse>
    static rx::Observable<TResponse> Read(const rx::Observable<detail::Delivery>& deliveries) {
        return deliveries.Select([](const detail::Delivery& delivery) {
            try {
                TResponse response(delivery.Body);
                delivery.Trace->Read(response.Status(), response.Code());
                return response;
            } catch (...) {
                delivery.Trace->Unreadable(std::current_exception());
                throw;
            }
        });
    }

    std::shared_ptr<const HeaderDictionary> header_;
    std::string sitePath_;
    std::shared_ptr<http::IHttpClient> client_;
};

}  // namespace Selvora::VxModule::Network::Apis
