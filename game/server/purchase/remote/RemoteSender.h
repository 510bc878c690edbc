#pragma once

#include <string>

#include "game/data/manager/Held.h"
#include "game/data/master/items/Dia.h"
#include "game/server/purchase/ISender.h"
#include "game/server/purchase/PurchaseSettings.h"

namespace DravoExtarnal::Purchase::Remote {

// Posts a receipt to the game server's receipt check and applies the answer: the profile, the
// one-time token and the player's levels.
//
// The pack sent as "dia_id" is the purchased product's own, found in the master data: a purchase
// left pending by an earlier run, or one that finishes after a later buy call, is credited as
// what it is. The buy call's option is therefore not read.
//
//   accepted (status Success)      : --u|   after the profile and the levels are stored
//   refused (status Error)         : ----#  once the player has closed the server's message
//   no answer (transport failure,
//   maintenance, unreadable, other
//   status)                        : --#    the purchase must stay pending
//   no pack for the product, or no
//   request can be built           : #      at once; nothing is posted
class RemoteSender final : public ISender {
public:
    explicit RemoteSender(PurchaseSettings settings) : settings_(std::move(settings)) {}

    rx::Observable<rx::Unit> SendReceipt(const std::string& receipt, const store::ProductPtr& product,
                                         lang::Object option) override;

    // The first master pack whose identifier, as the store names it on this platform, is the
    // product's id; null when none is.
    Selvora::VxModule::Database::Held<Selvora::VxModule::Database::Dia> PackOf(const store::Product& product) const;

private:
    PurchaseSettings settings_;
};

}  // namespace DravoExtarnal::Purchase::Remote
