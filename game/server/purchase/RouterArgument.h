/*
 * Carries the payload, sender and analyzer from the hook to the router as one value without
 * setters.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/purchase/IAnalyzer.h"
#include "game/server/purchase/ISender.h"

namespace DravoExtarnal::Purchase {

// What the router is made with; the manager's hook fills it.
class RouterArgument {
public:
    // Taken by value and moved, so a caller's temporaries are not copied again.
    RouterArgument(std::string developerPayloadForAndroid, std::shared_ptr<ISender> sender,
                   std::shared_ptr<IAnalyzer> analyzer)
        : developerPayloadForAndroid_(std::move(developerPayloadForAndroid)), sender_(std::move(sender)),
          analyzer_(std::move(analyzer)) {}

    const std::string& DeveloperPayloadForAndroid() const { return developerPayloadForAndroid_; }
    // Sender and analyzer may both be null when no hook ran; the router checks them before use.
    const std::shared_ptr<ISender>& Sender() const { return sender_; }
    const std::shared_ptr<IAnalyzer>& Analyzer() const { return analyzer_; }

private:
    std::string developerPayloadForAndroid_;
    std::shared_ptr<ISender> sender_;
    std::shared_ptr<IAnalyzer> analyzer_;
};

}  // namespace DravoExtarnal::Purchase
