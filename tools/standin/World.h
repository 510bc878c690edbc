#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <boost/json/object.hpp>

namespace qx::standin {

// One player: the profile ("User") and the per-user collections, keyed as the all-data answer
// carries them. The current one-time token lives in the profile at "OnetimeToken".
struct Account {
    boost::json::object data;
    std::string previousToken;  // accepted in lenient mode

    std::int64_t Id() const;
    boost::json::object& Profile();
    std::string Token() const;
    // A new random token; the current one becomes the previous one.
    void RotateToken();
};

// Everything the server answers from. Guarded by the server's lock; routes and
// `Server::WithWorld` get it only while that lock is held.
struct World {
    boost::json::object master;  // the master tables, without the envelope
    std::map<std::int64_t, Account> accounts;
    std::map<std::string, std::int64_t> creditedReceipts;  // store receipt -> the player it credited

    // Reads the sample documents (an empty path leaves that part empty). Every account gets a
    // fresh token: a token written in a document is known to everyone who can read it.
    // Throws std::runtime_error naming the file that cannot be read.
    static World Load(const std::string& masterPath, const std::string& playerPath);

    Account* Find(std::int64_t id);
    Account* First();  // the sample player, for calls whose form names no player
};

}  // namespace qx::standin
