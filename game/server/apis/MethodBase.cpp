#include "game/server/apis/MethodBase.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "framework/presentation/dialog/Dialog.h"
#include "game/server/exceptions/PostFailureException.h"
#include "platform/engine/log/Debug.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observables/Defer.h"
#include "platform/rx/operators/Do.h"
#include "platform/rx/operators/Retry.h"

namespace Selvora::VxModule::Network::Apis {

namespace {

using Common::Ui::Dialog::Dialog;
using Common::Ui::Dialog::LoadingFrame;
using detail::CallTrace;
using detail::Delivery;
using ::VxModule::Network::Exceptions::PostFailureException;

constexpr const char* ConnectionErrorTitle = "エラー";
constexpr const char* ConnectionErrorMessage = "通信エラー通信環境を確認して再度お試しください。";
constexpr const char* ConnectionErrorButton = "OK";

// The loading dialog of one subscription: closed at the end of the call, or as soon as its
// opening completes when that comes later.
class LoadingDialog {
public:
    void Opened(engine::Handle<Dravo::URP::DIalog::ILoading> screen) {
        screen_ = std::move(screen);
        if (ended_) Close();
    }
    void End() {
        ended_ = true;
        Close();
    }

private:
    void Close() {
        auto* screen = screen_.Get();
        screen_ = {};
        if (screen == nullptr) return;
        screen->CloseAsObservable()
            .Subscribe([](const rx::Unit&) {}, [](std::exception_ptr error) {
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& e) {
                    engine::Debug::LogException(e);
                }
            })
            .Detach();
    }

    engine::Handle<Dravo::URP::DIalog::ILoading> screen_;
    bool ended_ = false;
};

void OpenConnectionError() {
    auto frame = Dialog::Confirm();
    frame->Title.SetValue(ConnectionErrorTitle);
    frame->Message.SetValue(ConnectionErrorMessage);
    frame->ButtonText.SetValue(ConnectionErrorButton);
    // Nobody waits for it; a failed opening has been logged by the frame.
    frame->OpenAsObservable().Subscribe([](const auto&) {}, [](std::exception_ptr) {}).Detach();
}

// A post after its connection was closed: the program is ending or has let the server go, so
// there is nobody to tell about the network.
bool IsClosedConnection(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const lang::ObjectDisposedException&) {
        return true;
    } catch (...) {
        return false;
    }
}

// The dialogs of an indicated call around its quiet post. `first` is the frame made when the
// stream was built; a second subscription gets a frame of its own.
rx::Observable<Delivery> Indicate(rx::Observable<Delivery> quiet, std::shared_ptr<LoadingFrame> first) {
    auto unused = std::make_shared<std::shared_ptr<LoadingFrame>>(std::move(first));
    return rx::Create<Delivery>([quiet = std::move(quiet), unused](rx::Observer<Delivery> down) {
        std::shared_ptr<LoadingFrame> frame = *unused ? std::exchange(*unused, nullptr) : Dialog::Loading();
        auto loading = std::make_shared<LoadingDialog>();
        frame->OpenAsObservable()
            .Subscribe([loading](const engine::Handle<Dravo::URP::DIalog::ILoading>& screen) { loading->Opened(screen); },
                       [](std::exception_ptr) {})
            .Detach();
        auto post = quiet.Subscribe([down](const Delivery& delivery) { down.OnNext(delivery); },
                                    [down](std::exception_ptr error) {
                                        if (!IsClosedConnection(error)) OpenConnectionError();
                                        down.OnError(std::move(error));
                                    },
                                    [down] { down.OnCompleted(); });
        // Released once the end has reached the subscriber, or when it lets go.
        return rx::detail::Combine(std::move(post), rx::Disposable::Create([loading] { loading->End(); }));
    });
}

http::Fields HeaderFields(const MethodBase::HeaderDictionary& header) {
    return http::Fields(header.begin(), header.end());
}

}  // namespace

MethodBase::MethodBase(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
                       std::shared_ptr<http::IHttpClient> client)
    : header_(std::move(header)), sitePath_(std::move(sitePath)), client_(std::move(client)) {}

std::string MethodBase::JoinAddress(std::string_view sitePath, std::string_view sendPath) {
    while (!sitePath.empty() && sitePath.back() == '/') sitePath.remove_suffix(1);
    while (!sendPath.empty() && sendPath.front() == '/') sendPath.remove_prefix(1);
    std::string address(sitePath);
    address += '/';
    address += sendPath;
    return address;
}

rx::Observable<Delivery> MethodBase::Post(const RequestBase& request, bool indicated) const {
    // Fixed now, for every attempt of every subscription; a failure here reaches the caller.
    std::shared_ptr<LoadingFrame> loading = indicated ? Dialog::Loading() : nullptr;
    http::PostRequest post{JoinAddress(sitePath_, request.SendPath()), request.GetPostDictionary(),
                           header_ ? HeaderFields(*header_) : http::Fields{}};
    const int attempts = std::max(1, static_cast<int>(request.RetryCount));
    std::string path = request.SendPath();
    // Held weakly: a post in flight holds its observers, which hold these streams, so a strong
    // hold here would keep a client that its owner has let go alive in a cycle with its own post.
    std::weak_ptr<http::IHttpClient> weakClient = client_;

    auto quiet = rx::Defer([weakClient, post = std::move(post), attempts, path = std::move(path)] {
        auto trace = std::make_shared<CallTrace>(path);
        // An attempt whose client is gone gives no delivery instead of an error, so that the
        // repeats, which are for failed posts only, let it through as it is.
        auto attempt = rx::Create<std::optional<Delivery>>([weakClient, post, trace](
                                                               rx::Observer<std::optional<Delivery>> observer) {
            trace->Attempted();
            try {
                const auto client = weakClient.lock();
                if (!client) {
                    observer.OnNext(std::nullopt);
                    observer.OnCompleted();
                    return rx::Disposable::Empty();
                }
                return client->Start(post, [observer, trace](http::PostResult result) {
                    trace->Finished(result.Status);
                    if (result.Succeeded()) {
                        observer.OnNext(Delivery{std::move(result.Body), trace});
                        observer.OnCompleted();
                    } else {
                        observer.OnError(std::make_exception_ptr(PostFailureException(result)));
                    }
                });
            } catch (...) {
                observer.OnError(std::current_exception());
                return rx::Disposable::Empty();
            }
        });
        return attempt.Retry(attempts)
            .Select([](const std::optional<Delivery>& delivery) {
                if (!delivery) throw lang::ObjectDisposedException("the server connection has been closed");
                return *delivery;
            })
            .DoOnError([trace](std::exception_ptr error) { trace->Failed(error); });
    });
    return indicated ? Indicate(std::move(quiet), std::move(loading)) : quiet;
}

rx::Observable<std::string> MethodBase::PostAsObservable(const RequestBase& request) const {
    return Post(request, true).Select([](const Delivery& delivery) {
        delivery.Trace->Answered();
        return delivery.Body;
    });
}

rx::Observable<std::string> MethodBase::PostNonIndicatorAsObservable(const RequestBase& request) const {
    return Post(request, false).Select([](const Delivery& delivery) {
        delivery.Trace->Answered();
        return delivery.Body;
    });
}

}  // namespace Selvora::VxModule::Network::Apis
