#pragma once

#include <cstdint>
#include <string>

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

// The device a play runs on: the event system the taps go through (the game's scenes carry none
// of their own), and a video ready on the ads stand-in.
void MakeEventSystem();
void PrepareDevice();
// The store stand-in sells the dia packs the server's master lists, under the store's product
// ids for the running platform and priced as the master says, so the dia shop can buy them.
void StockStore(standin::Server& standin);
// The push stand-in's token, raised once the push manager listens (called once a frame until it
// has arrived; `raised` keeps whether it was raised): true once the manager holds it.
bool PushTokenArrived(bool& raised);

}  // namespace qx::client
