#pragma once

#include <string>

#include "platform/lang/Object.h"
#include "platform/rx/observables/Observable.h"
#include "platform/store/Store.h"

namespace DravoExtarnal::Purchase {

// What callers buy through once the store is ready.
class IRouter {
public:
    virtual ~IRouter() = default;
    // One purchase: the product once, then completion, or an error. Every outcome ends it.
    virtual rx::Observable<store::ProductPtr> BuyProductIdAsObservable(const std::string& productId,
                                                                      lang::Object option) = 0;
    // The store's products; valid after a successful initialisation.
    virtual const store::ProductCollection& Products() const = 0;
};

}  // namespace DravoExtarnal::Purchase
