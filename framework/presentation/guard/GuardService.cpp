/*
 * Counts holds per key and switches one shared flag at the first hold and after the last release.
 */
#include "framework/presentation/guard/GuardService.h"

namespace Dravo::URP::Guard {

rx::Disposable GuardService::Guard(const std::string& key) {
    std::int32_t& count = _dic[key];
    ++count;
    // Only the very first hold passes: a second key makes the size 2, a repeat makes the count 2.
    if (_dic.size() == 1 && count == 1) _isEnableProperty.SetValue(true);
    return rx::Disposable::Create([weak = std::weak_ptr<GuardService*>(self_), key] {
        if (auto self = weak.lock()) (*self)->Unguard(key);
    });
}

void GuardService::Unguard(const std::string& key) {
    const auto found = _dic.find(key);
    // Surplus releases stop here, so a count never drops below zero.
    if (found == _dic.end() || found->second <= 0) return;
    if (--found->second <= 0) _dic.erase(found);
    if (_dic.empty()) _isEnableProperty.SetValue(false);
}

void GuardService::UnguardAll() {
    _dic.clear();
    _isEnableProperty.SetValue(false);
}

}  // namespace Dravo::URP::Guard
