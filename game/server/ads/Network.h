#pragma once

#include <cstdint>
#include <string>

#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"

namespace Common::Ads {

class INetwork {
public:
    virtual ~INetwork() = default;
    virtual std::int32_t Weight() const = 0;
    virtual bool IsReady() = 0;
    virtual rx::Observable<rx::Unit> ShowRewardVideoAsObservable(const std::string& placement) = 0;
};

// One ad SDK with its fixed weight in the draw. A show gives one unit when the ad was watched to
// the end, then completion; an error otherwise.
class Network : public INetwork {
public:
    explicit Network(std::int32_t weight) : weight_(weight) {}

    std::int32_t Weight() const override { return weight_; }
    // Base: never ready.
    bool IsReady() override { return false; }
    // Base: nothing to load.
    virtual void Load() {}
    // Base: one unit at once, then completion.
    rx::Observable<rx::Unit> ShowRewardVideoAsObservable(const std::string& placement) override;

private:
    std::int32_t weight_;
};

}  // namespace Common::Ads
