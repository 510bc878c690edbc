#pragma once

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace qx::standin {

// One player: the profile ("User") and the per-user collections, keyed as the all-data answer
// carries them. The current one-time token lives in the profile at "OnetimeToken".
struct Account {
    boost::json::object data;
    std::string previousToken;  // accepted in lenient mode
    // Account and player-data calls: the game day of the last login (-1: none yet), the
    // take-over code and password, the dia spent, newest first.
    std::int64_t loginDay = -1;
    std::string takeoverCode{}, takeoverPass{};
    boost::json::array diaHistory{};
    // Login bonus (routes/LoginBonus.h): the days counted per campaign ("LoginBonus" ID) and the
    // game day last counted (-1: none yet).
    std::map<std::int64_t, std::int64_t> loginBonusCounts{};
    std::int64_t loginBonusDay = -1;

    // Every token and uid this account was handed, oldest first, and the take-over passwords it
    // set: what no trace or log may hold.
    std::vector<std::string> secrets{};
    // The last cleared puzzle battle's reward ("item_id", "value"), which its double-up video
    // gives once more; empty once doubled or before any clear.
    boost::json::array lastPuzzleReward{};
    // Finished the tutorial on this server: its play readies missions (routes/RoadStart.h).
    bool roadMissions = false;

    std::int64_t Id() const;
    boost::json::object& Profile();
    std::string Token() const;
    // A new random token; the current one becomes the previous one.
    void RotateToken();
    // Sets the profile's token to a fresh one and notes it.
    void IssueToken();
};

// Secrets come from OpenSSL, never from the world's seeded generator, and carry a prefix so a
// test can tell what a leaked value was: "tok-" and "uid-" followed by random hex.
std::string NewToken();
std::string NewUid();

// Everything the server answers from. Guarded by the server's lock; routes and
// `Server::WithWorld` get it only while that lock is held.
struct World {
    boost::json::object master;  // the master tables, without the envelope
    std::map<std::int64_t, Account> accounts;
    std::map<std::string, std::int64_t> creditedReceipts;  // store receipt -> the player it credited
    // The clock of the day check and of the times the calls write, in UTC seconds since 1970;
    // 0 reads the wall clock. Tests set it.
    std::int64_t utcNowSeconds = 0;
    // Draws and generated codes: the same sequence on every run.
    std::mt19937 random{20240101u};
    // The distribution notices ("ID", "Title", "Contents") and their rewards ("ID", "PresentID",
    // "ItemID", "StaffID", "AvatarID", "StillVoiceID", "Value") that every login answer carries;
    // empty unless a test sets them.
    boost::json::array distributions{};
    boost::json::array distributionItems{};

    // Reads the sample documents (an empty path leaves that part empty). Every account gets a
    // fresh token: a token written in a document is known to everyone who can read it.
    // Throws std::runtime_error naming the file that cannot be read.
    static World Load(const std::string& masterPath, const std::string& playerPath);

    Account* Find(std::int64_t id);
    Account* First();  // the sample player, for calls whose form names no player

    // Every secret handed out or taken in so far, in a fixed order: each account's tokens, uid and
    // take-over passwords, then each credited store receipt and the purchase token inside it.
    std::vector<std::string> SecretsHandedOut() const;
};

}  // namespace qx::standin
