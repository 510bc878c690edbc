#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/standin/Answer.h"
#include "tools/standin/Fault.h"
#include "tools/standin/FormShape.h"
#include "tools/standin/Options.h"
#include "tools/standin/RequestLog.h"
#include "tools/standin/World.h"

namespace qx::standin {

// The loopback stand-in game server: HTTPS on 127.0.0.1, form posts below one base path, Basic
// authorisation, one-time tokens, and answers from a world seeded with the sample documents.
//
// Its threads are the HTTP server's own; every member below may be called from any thread. The
// client talks to it through the socket only. Requests are handled one at a time from the
// token check to the token's rotation, so two posts of one token can never both be acted on by
// accident; a scripted delay waits before that point.
class Server {
public:
    explicit Server(Options options);
    ~Server();  // stops
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Makes the TLS identity, reads the world and listens. Returns once connections are taken.
    // Throws std::runtime_error when any of these fails.
    void Start();
    void Stop();

    int Port() const;
    std::string BaseUrl() const;  // "https://127.0.0.1:<port>" + base path
    std::string CaFile() const;   // the test CA to trust; in OtherCa mode still the good one
    const std::string& User() const;
    const std::string& Password() const;

    // Attempt i at `path` (counted from now, authorised requests only) gets perAttempt[i];
    // later attempts none. Replaces what was scripted for the path before.
    void Script(const std::string& path, std::vector<Fault> perAttempt);
    void SetCatchAll(Handler handler);
    void SetTokenMode(TokenMode mode);
    void SetReplay(bool on);
    // Adds or replaces the checked shape of a path's form.
    void SetFormShape(const std::string& path, FormShape shape);

    std::vector<LoggedRequest> RequestLog() const;
    void ClearRequestLog();

    // The current one-time token of a player (tests only). Throws std::invalid_argument for an
    // unknown player.
    std::string IssueTokenFor(std::int64_t userId);
    // Runs `visit` on the world under the server's lock.
    void WithWorld(const std::function<void(World&)>& visit);

    // The world's clock (World::utcNowSeconds), so a client on a virtual clock keeps the server
    // in step with it: works end and days turn when the client's time says, not the wall's.
    void SetUtcNow(std::int64_t utcSeconds);
    // Read-only: the JSON text of the value at `jsonPointer` ("/User/Money") in the data of the
    // player the latest acted request named (before any, the first account); nullopt when there
    // is no account or nothing at the pointer.
    std::optional<std::string> Query(const std::string& jsonPointer) const;

    // Every secret value the server has handed out or taken in so far, for a play that checks its
    // trace holds none: the Basic password, each account's tokens, uid and take-over pair, and
    // every secret field posted (tokens, receipts and the purchase data inside them). Values
    // shorter than `ShortestSecret` are left out: they would match by chance.
    static constexpr std::size_t ShortestSecret = 6;
    std::vector<std::string> SecretsHandedOut() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qx::standin
