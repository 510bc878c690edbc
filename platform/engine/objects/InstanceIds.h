#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <unordered_set>

namespace engine {

// The instance ids of live objects and components: unique among the live ones, never 0.
// Ids count up from 1 and are unique by that alone, so nothing is stored per id until the count
// passes `last` and wraps to 1; from then on the live ids are kept in a set and skipped. The set
// starts from what the owner reports at the wrap: every id it holds that was not released.
// Cost: an increment per id until the wrap, a hash insert and erase per id after it.
class InstanceIds {
public:
    explicit InstanceIds(std::int32_t last = std::numeric_limits<std::int32_t>::max()) : last_(last) {}

    // `collectLive(std::unordered_set<std::int32_t>&)` is called once, at the first wrap.
    template <class CollectLive>
    std::int32_t Allocate(CollectLive&& collectLive) {
        ++liveCount_;
        if (!wrapped_) {
            if (next_ < last_) return ++next_;
            wrapped_ = true;
            collectLive(live_);
            live_.erase(0);
        }
        do {
            next_ = next_ >= last_ ? 1 : next_ + 1;
        } while (live_.contains(next_));
        live_.insert(next_);
        return next_;
    }

    // Once per allocated id.
    void Release(std::int32_t id) {
        --liveCount_;
        if (wrapped_) live_.erase(id);
    }

    std::size_t liveCount() const { return liveCount_; }

private:
    std::int32_t last_;
    std::int32_t next_ = 0;
    std::size_t liveCount_ = 0;
    bool wrapped_ = false;
    std::unordered_set<std::int32_t> live_;
};

}  // namespace engine
