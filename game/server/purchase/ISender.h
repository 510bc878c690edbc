#pragma once

#include <string>

#include "platform/lang/Object.h"
#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"
#include "platform/store/Store.h"

namespace DravoExtarnal::Purchase {

// Posts a receipt to whoever credits it: one unit and completion once it is credited, an error
// otherwise (refused, not sent, or no answer).
class ISender {
public:
    virtual ~ISender() = default;
    virtual rx::Observable<rx::Unit> SendReceipt(const std::string& receipt, const store::ProductPtr& product,
                                                 lang::Object option) = 0;
};

}  // namespace DravoExtarnal::Purchase
