#pragma once

#include <cstdint>
#include <string>

#include "app/Play.h"

namespace qx::standin {
class Server;
}

namespace qx::client {

// The stored identity a device keeps after an earlier session. Its values never reach the trace.
struct StoredAccount {
    std::int32_t UserId = 0;
    std::string Uid;
    std::string Token;
};

// Stores an account on a fresh device: the identity, consent to the terms given.
void SeedAccount(const StoredAccount& account);
// The stand-in's first account as a device would have stored it, its tutorial finished on the
// server's side, with two distribution notices waiting for it. False when it has no player.
bool StandinAccount(standin::Server& standin, StoredAccount& account);

// The main road, played as a player with an account would: the scenario content check (its
// download question answered yes), the master download and the title, the start tap once the
// title shows and the push token has arrived, the login, the records download and the move home.
// It ends at home's arrival; the home's login chain continues it with further steps.
Road MainRoad(Play& play);
// A fresh device: the same start, then terms, privacy policy, the move to the tutorial scene and
// the whole tutorial by taps, into home and its login popups (see TutorialSteps in MainJob.cpp).
// `character` is the name the picked row shows; empty for the first sample character.
Road FreshDeviceRoad(Play& play, const std::string& character = {});

// What the main road's start-up shares: the event system the taps go through (the game's
// scenes carry none of their own) and the push stand-in's token, raised once the push manager
// listens and awaited before the start tap.
PlayStep PushTokenArrives(std::int64_t frameLimit = 600);
void MakeEventSystem();
// The device the road plays on: the event system, and a video ready on the ads stand-in.
void PrepareDevice();
// The store stand-in sells the dia packs the server's master lists, under the store's product
// ids for the running platform and priced as the master says, so the dia shop can buy them.
void StockStore(standin::Server& standin);

}  // namespace qx::client
