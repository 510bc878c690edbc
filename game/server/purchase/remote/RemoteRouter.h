#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/server/purchase/BuyFailureReason.h"
#include "game/server/purchase/IRouter.h"
#include "game/server/purchase/InitializeState.h"
#include "game/server/purchase/RouterArgument.h"
#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/rx/subjects/Subject.h"
#include "platform/store/Store.h"

namespace DravoExtarnal::Purchase::Remote {

// The store's listener and the router callers buy through. Everything runs on the main thread.
//
// A purchase is confirmed to the store only once the server has accepted its receipt, on every
// platform; any other end leaves it pending, and the store offers it again at its next
// initialisation. Every outcome of a purchase ends its stream:
//   accepted             : product, completion; confirmed
//   refused, not sent,
//   or no answer         : the error; pending
//   duplicate transaction: PurchaseFailureResultException(DuplicateTransaction); confirmed
//   other store failure  : PurchaseFailureResultException(reason); nothing to confirm
//   product without id   : PurchaseFailureResultException(ProductUnavailable); pending
//   no receipt check on this platform: product, completion with the simulated store switched on
//                          ("complete"); otherwise PurchaseFailureResultException
//                          (PurchasingUnavailable) and nothing is started or delivered
// Only the latest purchase receives results: each buy makes a new result subject, and a purchase
// still open when the next buy subscribes ends first with a failure that says it was replaced:
// PurchaseFailureResultException(ExistingPurchasePending) for a second buy of the same product,
// lang::InvalidOperationException for another product.
class RemoteRouter final : public store::IStoreListener,
                           public IRouter,
                           public std::enable_shared_from_this<RemoteRouter> {
public:
    RemoteRouter(RouterArgument routerArgument, bool useSimulatedStore);

    // Asks the store once per process: when it is initialised already the state is set to
    // Successful again (notified even when it is) and returned; otherwise Initializing, and the
    // store is asked with every id as a product of its kind. The property hands its current
    // value to each new subscriber.
    rx::Observable<InitializeState> InitializeAsObservable(const std::vector<std::string>& consumables,
                                                           const std::vector<std::string>& nonConsumables,
                                                           const std::vector<std::string>& subscriptions);
    const rx::ReactiveProperty<InitializeState>& ChangeInitializeState() const { return changeInitializeState_; }

    // The store controller and its extensions, process-wide, are both held.
    static bool IsInitialized();
    // The process ended (a simulated restart, or the next test): the store is not held any more.
    static void ForgetStore();

    // The store's listener.
    void OnInitializeFailed(store::InitializationFailureReason reason) override;
    store::PurchaseProcessingResult ProcessPurchase(const store::ProductPtr& product) override;
    void OnPurchaseFailed(const store::ProductPtr& product, store::PurchaseFailureReason reason) override;
    void OnInitialized(store::IStoreController& controller, store::IExtensionProvider& extensions) override;

    // IRouter.
    rx::Observable<store::ProductPtr> BuyProductIdAsObservable(const std::string& productId,
                                                              lang::Object option) override;
    const store::ProductCollection& Products() const override;

    // Receipt checks sent and not ended yet; an ended one is let go at once.
    std::size_t OpenSends() const { return sends_.size(); }

private:
    BuyFailureReason BuyProductID(const std::string& productId);
    void SendRequest(const std::string& payload, const store::ProductPtr& product);
    // A fresh result subject for a buy of `productId`; the open one, if any, fails as replaced.
    void Replace(const std::string& productId);
    void OnPurchaseRedeemed(const store::ProductPtr& product, const std::string& payload);
    // Results for the purchase stream; dropped when none is open.
    void Deliver(const store::ProductPtr& product);
    void Fail(std::exception_ptr error);
    // Android and the iPhone send receipts to the server; any other platform has no check.
    static bool ChecksReceipts();
    static store::ProductPtr Find(const std::string& productId);

    RouterArgument _routerArgument;
    bool useSimulatedStore_;
    static store::IStoreController* controller_;
    static store::IExtensionProvider* extensions_;
    rx::ReactiveProperty<InitializeState> changeInitializeState_{InitializeState::NotInitialization};
    std::unique_ptr<rx::Subject<store::ProductPtr>> _onProductPurchase;
    lang::Object _latestOption;
    std::string purchasingProductId_;  // of the open purchase stream
    std::map<std::uint64_t, rx::Disposable> sends_;
    std::uint64_t nextSend_ = 0;
};

}  // namespace DravoExtarnal::Purchase::Remote
