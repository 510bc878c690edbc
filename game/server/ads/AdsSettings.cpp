/*
 * Keeps one pointer to the installed settings and falls back to built-in defaults while it is
 * null.
 */
#include "game/server/ads/AdsSettings.h"

#include <utility>

namespace Common::Ads {

namespace {
const AdsSettings* installed = nullptr;
}  // namespace

const AdsSettings& AdsSettings::Current() {
    static const AdsSettings defaults;
    return installed != nullptr ? *installed : defaults;
}

// Installations nest through the saved pointer, so they must end in reverse order.
AdsSettings::Installation::Installation(AdsSettings settings) : settings_(std::move(settings)), previous_(installed) {
    installed = &settings_;
}

AdsSettings::Installation::~Installation() { installed = previous_; }

}  // namespace Common::Ads
