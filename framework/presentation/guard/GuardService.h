#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/presentation/guard/IGuardService.h"
#include "platform/rx/subjects/ReactiveProperty.h"

namespace Dravo::URP::Guard {

class GuardService : public IGuardService {
public:
    GuardService() = default;
    GuardService(const GuardService&) = delete;
    GuardService& operator=(const GuardService&) = delete;

    rx::Disposable Guard(const std::string& key) override;
    void Unguard(const std::string& key) override;
    void UnguardAll() override;

    // True exactly while a hold is taken.
    rx::ReactiveProperty<bool>& IsEnableProperty() { return _isEnableProperty; }
    bool IsGuarded() const { return !_dic.empty(); }

private:
    rx::ReactiveProperty<bool> _isEnableProperty{false};
    // A key is present only while it holds at least one.
    std::map<std::string, std::int32_t, std::less<>> _dic;
    // Lets a release handle outlive the service harmlessly.
    std::shared_ptr<GuardService*> self_ = std::make_shared<GuardService*>(this);
};

}  // namespace Dravo::URP::Guard
