#include "game/data/master/MasterText.h"

#include <algorithm>

namespace Selvora::VxModule::Database {

void MasterTextStore::Grow(std::size_t atLeast) {
    // Each block twice the one before, from 16 KiB up to 1 MiB: the sample master's texts take
    // about 90 KiB, a large one's a few MiB. The rest of a full block is left unused.
    constexpr std::size_t first = std::size_t{16} << 10, largest = std::size_t{1} << 20;
    const std::size_t next = blocks_.empty() ? first : std::min(largest, 2 * (at_ - blocks_.back().get() + left_));
    const std::size_t size = std::max(next, atLeast);
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
    at_ = blocks_.back().get();
    left_ = size;
}

const std::optional<std::string>& MasterText::Make() const {
    static const std::optional<std::string> absent;
    if (!kept_) return absent;
    value_ = std::make_unique<std::optional<std::string>>(std::in_place, kept_, size_);
    return *value_;
}

std::unique_ptr<std::optional<std::string>> MasterText::Copy() const {
    if (value_) return std::make_unique<std::optional<std::string>>(*value_);
    if (kept_) return std::make_unique<std::optional<std::string>>(std::in_place, kept_, size_);
    return nullptr;
}

}  // namespace Selvora::VxModule::Database
