#pragma once

#include <array>

#include "framework/core/reflection/EnumEntry.h"

namespace DravoExtarnal::Purchase {

// Why a purchase cannot be started. Starting one answers only None, UnknownItem,
// NetworkUnavailable or Unknown; the others are named for the messages.
enum class BuyFailureReason {
    None = 0,
    NotInitialization = 1,
    Initializing = 2,
    UnknownItem = 3,
    NotReceiveMessage = 4,
    NetworkUnavailable = 5,
    NotSupported = 6,
    Unknown = 7,
};

constexpr std::array<Dravo::EnumEntry<BuyFailureReason>, 8> EnumEntries(BuyFailureReason) {
    return {{{BuyFailureReason::None, "None"},
             {BuyFailureReason::NotInitialization, "NotInitialization"},
             {BuyFailureReason::Initializing, "Initializing"},
             {BuyFailureReason::UnknownItem, "UnknownItem"},
             {BuyFailureReason::NotReceiveMessage, "NotReceiveMessage"},
             {BuyFailureReason::NetworkUnavailable, "NetworkUnavailable"},
             {BuyFailureReason::NotSupported, "NotSupported"},
             {BuyFailureReason::Unknown, "Unknown"}}};
}

}  // namespace DravoExtarnal::Purchase
