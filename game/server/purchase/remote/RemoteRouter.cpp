/*
 * Carries a purchase from the buy request to the delivered product. A buy opens a fresh result
 * subject, asks the store to start, and returns; the store answers later through ProcessPurchase
 * or OnPurchaseFailed. On Android and the iPhone the receipt then goes to the sender, and its
 * completion confirms the purchase to the store and delivers the product, while an error ends the
 * caller's observable and leaves the purchase unconfirmed. The store's controller and extensions
 * are shared by all routers and must be set by OnInitialized before a purchase can start.
 */
#include "game/server/purchase/remote/RemoteRouter.h"

#include <memory>
#include <string>
#include <utility>

#include "framework/core/container/SystemConnection.h"
#include "framework/core/json/JsonNode.h"
#include "game/server/exceptions/ResponseStateErrorException.h"
#include "game/server/purchase/BuyFailureException.h"
#include "game/server/purchase/PurchaseFailureResultException.h"
#include "game/server/purchase/PurchaseProduct.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/log/Debug.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/operators/Do.h"

namespace DravoExtarnal::Purchase::Remote {

// Borrowed pointers, not owned. Being static, they let a router made later find the store ready;
// ForgetStore must clear them before the store's objects go away.
store::IStoreController* RemoteRouter::controller_ = nullptr;
store::IExtensionProvider* RemoteRouter::extensions_ = nullptr;

namespace {

engine::RuntimePlatform Platform() { return engine::Application::Current().platform(); }

std::string MessageOf(const std::exception_ptr& error) {
    // An exception_ptr can be read just by rethrowing it. A null pointer, or something not derived
    // from std::exception, falls through to the fixed text.
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown error";
}

// A text member of a receipt's JSON object; the receipt itself never reaches a message.
std::string TextAt(const std::string& json, const char* key, const char* what) {
    const Dravo::Json::JsonNode root = Dravo::Json::JsonNode::Parse(json);
    const std::optional<std::string> text = root[key].Get<std::optional<std::string>>();
    // The message names the holder and the key, as in: the receipt has no "Payload" text.
    if (!text) throw lang::FormatException(std::string(what) + " has no \"" + key + "\" text");
    return *text;
}

}  // namespace

RemoteRouter::RemoteRouter(RouterArgument routerArgument, bool useSimulatedStore)
    : _routerArgument(std::move(routerArgument)), useSimulatedStore_(useSimulatedStore) {}

bool RemoteRouter::IsInitialized() { return controller_ != nullptr && extensions_ != nullptr; }

void RemoteRouter::ForgetStore() {
    controller_ = nullptr;
    extensions_ = nullptr;
}

// Must agree with the cases in ProcessPurchase: a platform added here alone would start purchases
// that are refused there unless the simulated store is on.
bool RemoteRouter::ChecksReceipts() {
    const engine::RuntimePlatform platform = Platform();
    return platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer;
}

rx::Observable<InitializeState> RemoteRouter::InitializeAsObservable(const std::vector<std::string>& consumables,
                                                                     const std::vector<std::string>& nonConsumables,
                                                                     const std::vector<std::string>& subscriptions) {
    if (IsInitialized()) {
        // Another router may have done the initialising, so this one's own state can still be at
        // its start. The forced notification also reaches subscribers when the value was
        // Successful already.
        changeInitializeState_.SetValueAndForceNotify(InitializeState::Successful);
        return changeInitializeState_.AsObservable();
    }
    // Set before the store is called: should the store answer inside Initialize, a later
    // assignment would overwrite its answer. It also replaces the Failure of an earlier attempt,
    // so a retry does not start from the old result.
    changeInitializeState_.SetValue(InitializeState::Initializing);
    std::vector<store::ProductDefinition> definitions;
    const auto add = [&definitions](const std::vector<std::string>& ids, store::ProductType type) {
        for (const std::string& id : ids) definitions.push_back({PurchaseProduct::Create(id).ProductId, type});
    };
    add(consumables, store::ProductType::Consumable);
    add(nonConsumables, store::ProductType::NonConsumable);
    add(subscriptions, store::ProductType::Subscription);
    // The store receives a shared pointer to this router as its listener, so the router must
    // itself be owned by a shared_ptr; otherwise shared_from_this throws.
    store::Store::Instance().Initialize(shared_from_this(), definitions);
    return changeInitializeState_.AsObservable();
}

void RemoteRouter::OnInitializeFailed(store::InitializationFailureReason reason) {
    (void)reason;
    changeInitializeState_.SetValue(InitializeState::Failure);
}

void RemoteRouter::OnInitialized(store::IStoreController& controller, store::IExtensionProvider& extensions) {
    // Both pointers are stored before the state changes, because a subscriber told of Successful
    // may read Products or buy at once.
    controller_ = &controller;
    extensions_ = &extensions;
    changeInitializeState_.SetValue(InitializeState::Successful);
}

const store::ProductCollection& RemoteRouter::Products() const {
    if (controller_ == nullptr) throw lang::InvalidOperationException("RemoteRouter: the store is not initialised");
    return controller_->products();
}

store::ProductPtr RemoteRouter::Find(const std::string& productId) {
    // Gives null where Products throws: it serves to build error values, and those are also needed
    // while the store is not ready.
    return controller_ != nullptr ? controller_->products().WithID(productId) : nullptr;
}

rx::Observable<store::ProductPtr> RemoteRouter::BuyProductIdAsObservable(const std::string& productId,
                                                                        lang::Object option) {
    // The store's callback brings just the product, so the option is kept here for SendRequest to
    // pass on.
    _latestOption = std::move(option);
    // Weak, so that an observable someone holds does not keep the router alive; subscribing after
    // the router is gone yields ObjectDisposedException.
    const std::weak_ptr<RemoteRouter> weak = weak_from_this();
    auto purchase = rx::Create<store::ProductPtr>([weak, productId](rx::Observer<store::ProductPtr> observer) {
        const auto self = weak.lock();
        if (!self) {
            observer.OnError(std::make_exception_ptr(lang::ObjectDisposedException("RemoteRouter")));
            return rx::Disposable::Empty();
        }
        // The order matters: the new subject is made first, the observer is attached to it, and
        // the store is asked last. An answer given during the store call would otherwise find no
        // listener.
        self->Replace(productId);
        const std::shared_ptr<IAnalyzer> analyzer = self->_routerArgument.Analyzer();
        rx::Disposable forwarding = self->_onProductPurchase->AsObservable()
                                        .Do([analyzer](const store::ProductPtr& product) {
                                            if (analyzer) analyzer->BuySuccess(product);
                                        })
                                        .Subscribe(observer);
        if (!ChecksReceipts() && !self->useSimulatedStore_) {
            // Nothing here could credit a purchase: none is started.
            observer.OnError(std::make_exception_ptr(
                PurchaseFailureResultException(Find(productId), store::PurchaseFailureReason::PurchasingUnavailable)));
            return forwarding;
        }
        // None means that the store was asked, not that anything was bought; the outcome then
        // arrives through the subject.
        const BuyFailureReason reason = self->BuyProductID(productId);
        if (reason != BuyFailureReason::None) observer.OnError(std::make_exception_ptr(BuyFailureException(reason)));
        return forwarding;
    });
    const std::shared_ptr<IAnalyzer> analyzer = _routerArgument.Analyzer();
    // Placed around the whole purchase, so it sees refusals to start as well as errors from the
    // store and the sender.
    return purchase.DoOnError([analyzer](std::exception_ptr error) {
        if (!analyzer) return;
        // Rethrowing recovers the type, which chooses the analyzer's method. Other errors, such as
        // a replaced purchase or an unreadable receipt, reach the caller without a report to the
        // analyzer.
        try {
            std::rethrow_exception(error);
        } catch (const BuyFailureException& e) {
            analyzer->BuyFailure(e);
        } catch (const PurchaseFailureResultException& e) {
            analyzer->PurchasingFailure(e.Product(), e);
        } catch (const ::VxModule::Network::Exceptions::ResponseStateErrorException& e) {
            analyzer->ReceiptFailure(e.Response());
        } catch (...) {
        }
    });
}

BuyFailureReason RemoteRouter::BuyProductID(const std::string& productId) {
    try {
        if (controller_ == nullptr) throw lang::InvalidOperationException("RemoteRouter: the store is not initialised");
        const store::ProductPtr product = controller_->products().WithID(productId);
        // Reported before the checks, so an attempt to buy an unknown id is recorded too, with a
        // null product.
        if (const auto& analyzer = _routerArgument.Analyzer()) analyzer->PurchaseTrial(product);
        if (!product || !product->availableToPurchase) return BuyFailureReason::UnknownItem;
        // Checked after the product, so an unknown id bought offline answers UnknownItem.
        if (Dravo::Di::SystemConnection::Disconnected()) return BuyFailureReason::NetworkUnavailable;
        if (Platform() == engine::RuntimePlatform::Android) {
            controller_->InitiatePurchase(product, _routerArgument.DeveloperPayloadForAndroid());
        } else {
            controller_->InitiatePurchase(product, std::nullopt);
        }
        return BuyFailureReason::None;
    } catch (const std::exception& e) {
        // A store that is not initialised also ends here: the player gets Unknown, and the log
        // holds the cause.
        engine::Debug::LogError(std::string("RemoteRouter: the purchase could not start: ") + e.what());
        return BuyFailureReason::Unknown;
    }
}

// Pending keeps the purchase open at the store until ConfirmPendingPurchase; Complete closes it on
// return. The receipt check ends later, so the mobile platforms answer Pending. The store may also
// call this for an earlier unconfirmed purchase, when no caller is waiting; the receipt is sent
// all the same.
store::PurchaseProcessingResult RemoteRouter::ProcessPurchase(const store::ProductPtr& product) {
    using store::PurchaseProcessingResult;
    if (!product || product->id.empty()) {
        Fail(std::make_exception_ptr(PurchaseFailureResultException(product, store::PurchaseFailureReason::ProductUnavailable)));
        return PurchaseProcessingResult::Pending;
    }
    switch (Platform()) {
        case engine::RuntimePlatform::Android: {
            std::string purchaseData;
            try {
                // The receipt is nested: its "Payload" text is itself JSON holding "json" and
                // "signature". A missing text throws, and the purchase fails before anything is
                // sent. The sender gets the inner "json" text.
                const std::string payload = TextAt(product->receipt, "Payload", "the receipt");
                purchaseData = TextAt(payload, "json", "the receipt's payload");
                (void)TextAt(payload, "signature", "the receipt's payload");  // read, not used
            } catch (const std::exception& e) {
                engine::Debug::LogError(std::string("Androidレシート検証失敗 e:") + e.what());
                Fail(std::current_exception());
                return PurchaseProcessingResult::Pending;
            }
            SendRequest(purchaseData, product);
            return PurchaseProcessingResult::Pending;
        }
        case engine::RuntimePlatform::IPhonePlayer: {
            std::string payload;
            try {
                // Here the "Payload" text is passed on as it stands, without being opened.
                payload = TextAt(product->receipt, "Payload", "the receipt");
            } catch (const std::exception& e) {
                engine::Debug::LogError(std::string("Appleレシート検証失敗 e:") + e.what());
                Fail(std::current_exception());
                return PurchaseProcessingResult::Pending;
            }
            SendRequest(payload, product);
            return PurchaseProcessingResult::Pending;
        }
        case engine::RuntimePlatform::Other: break;
    }
    // Asked again although a buy is refused earlier, since the store can bring a product that no
    // buy on this router requested.
    if (!useSimulatedStore_) {
        Fail(std::make_exception_ptr(
            PurchaseFailureResultException(product, store::PurchaseFailureReason::PurchasingUnavailable)));
        return PurchaseProcessingResult::Pending;
    }
    engine::Debug::Log("エディタから実行されたので、サーバーには送信せず完了イベントを発行");
    // No confirmation is needed on this path, because the Complete returned below closes the
    // purchase.
    Deliver(product);
    return PurchaseProcessingResult::Complete;
}

void RemoteRouter::SendRequest(const std::string& payload, const store::ProductPtr& product) {
    const std::shared_ptr<ISender>& sender = _routerArgument.Sender();
    if (!sender) {
        engine::Debug::LogError("RemoteRouter: no receipt sender (the hook did not run); the purchase stays pending");
        Fail(std::make_exception_ptr(lang::InvalidOperationException("RemoteRouter: no receipt sender")));
        return;
    }
    // An answer may come after the router is gone; the callbacks then skip its methods.
    const std::weak_ptr<RemoteRouter> weak = weak_from_this();
    const bool apple = Platform() == engine::RuntimePlatform::IPhonePlayer;
    // Each send has its own number, so an ending send removes its own handle and leaves others
    // running.
    const std::uint64_t id = ++nextSend_;
    // An end inside Subscribe comes before the handle is kept; the flag says not to keep it.
    auto ended = std::make_shared<bool>(false);
    const auto letGo = [weak, id, ended] {
        *ended = true;
        if (const auto self = weak.lock()) self->sends_.erase(id);
    };
    // The unit itself is ignored: completion is what counts as credited, so the product is
    // confirmed and delivered there.
    rx::Disposable send = sender->SendReceipt(payload, product, _latestOption)
                              .Subscribe([](const rx::Unit&) {},
                                         [weak, apple, letGo](std::exception_ptr error) {
                                             // Not confirmed on any platform: the store offers it again.
                                             engine::Debug::LogError(std::string(apple ? "Appleレシート検証失敗 e:"
                                                                                       : "Androidレシート検証失敗 e:") +
                                                                     MessageOf(error));
                                             if (const auto self = weak.lock()) self->Fail(error);
                                             letGo();
                                         },
                                         [weak, product, payload, letGo] {
                                             if (const auto self = weak.lock()) self->OnPurchaseRedeemed(product, payload);
                                             letGo();
                                         });
    // If send 1 ends inside Subscribe, its erase finds nothing; storing handle 1 afterwards would
    // leave an entry that nothing removes.
    if (!*ended) sends_.emplace(id, std::move(send));
}

void RemoteRouter::Replace(const std::string& productId) {
    // The old subject is moved to a local and the new one installed before the old caller hears
    // its error, since that caller may react by buying again. The local also keeps the old subject
    // alive during the call.
    std::unique_ptr<rx::Subject<store::ProductPtr>> previous = std::move(_onProductPurchase);
    const std::string previousId = std::exchange(purchasingProductId_, productId);
    _onProductPurchase = std::make_unique<rx::Subject<store::ProductPtr>>();
    if (!previous) return;
    // The store answers one purchase at a time; the earlier caller would otherwise wait for ever.
    if (previousId == productId) {
        // Buying "a" twice gives the first caller ExistingPurchasePending; "a" followed by "b"
        // gives an InvalidOperationException naming both.
        previous->OnError(std::make_exception_ptr(
            PurchaseFailureResultException(Find(productId), store::PurchaseFailureReason::ExistingPurchasePending)));
    } else {
        previous->OnError(std::make_exception_ptr(lang::InvalidOperationException(
            "RemoteRouter: the purchase of " + previousId + " was replaced by a buy of " + productId)));
    }
}

void RemoteRouter::OnPurchaseRedeemed(const store::ProductPtr& product, const std::string& payload) {
    if (const auto& analyzer = _routerArgument.Analyzer()) analyzer->ReceiptSuccess(product, payload);
    // Confirmed before delivery, so the store has closed this purchase by the time a subscriber
    // reacts, perhaps with another buy.
    if (controller_ != nullptr) controller_->ConfirmPendingPurchase(product);
    Deliver(product);
}

void RemoteRouter::OnPurchaseFailed(const store::ProductPtr& product, store::PurchaseFailureReason reason) {
    // A duplicate is confirmed to the store as well, yet the caller still gets it as a failure.
    if (reason == store::PurchaseFailureReason::DuplicateTransaction && controller_ != nullptr) {
        controller_->ConfirmPendingPurchase(product);
    }
    Fail(std::make_exception_ptr(PurchaseFailureResultException(product, reason)));
}

void RemoteRouter::Deliver(const store::ProductPtr& product) {
    rx::Subject<store::ProductPtr>* current = _onProductPurchase.get();
    // No buy has been made on this router, as when the store brings back an earlier purchase;
    // there is nobody to tell.
    if (current == nullptr) return;
    current->OnNext(product);
    // A subscriber may have started the next purchase meanwhile; that one is not ended here.
    if (_onProductPurchase.get() == current) current->OnCompleted();
}

void RemoteRouter::Fail(std::exception_ptr error) {
    // The ended subject stays in place until the next buy replaces it. Before the first buy the
    // error is dropped here.
    if (_onProductPurchase) _onProductPurchase->OnError(std::move(error));
}

}  // namespace DravoExtarnal::Purchase::Remote
