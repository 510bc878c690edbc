/*
 * Loads the sample documents into the world and manages each account's one-time token. A token
 * goes into the profile and into the account's list of secrets in the same step, IssueToken, so
 * SecretsHandedOut can later report replaced tokens as well as current ones.
 */
#include "tools/standin/World.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <boost/json/parse.hpp>

#include "tools/standin/Secrets.h"

namespace qx::standin {

namespace {

constexpr std::size_t kTokenBytes = 16;
constexpr std::size_t kUidBytes = 12;

// A file that cannot be opened leaves `in` failed, an empty one fails in the parse, and a root
// that is not an object is refused; all three give the same exception.
boost::json::object ReadDocument(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    boost::json::error_code error;
    boost::json::value document = boost::json::parse(text.str(), error);
    if (!in || error || !document.is_object()) throw std::runtime_error("cannot read the document " + path);
    // Copied without the envelope rather than erased: erase moves the last key into the gap.
    boost::json::object root;
    for (const auto& member : document.as_object()) {
        if (member.key() != "Result") root[member.key()] = member.value();
    }
    return root;
}

}  // namespace

std::int64_t Account::Id() const { return data.at("User").at("ID").to_number<std::int64_t>(); }

boost::json::object& Account::Profile() { return data.at("User").as_object(); }

std::string Account::Token() const { return std::string(data.at("User").at("OnetimeToken").as_string()); }

// Needs a token already in the profile, since Token() throws without one. Only one step back is
// remembered: after A, B and C, the previous token is B.
void Account::RotateToken() {
    previousToken = Token();
    IssueToken();
}

void Account::IssueToken() {
    std::string token = NewToken();
    // Noted before the move below, which gives the string away.
    secrets.push_back(token);
    Profile()["OnetimeToken"] = std::move(token);
}

std::string NewToken() { return "tok-" + RandomText(kTokenBytes); }

std::string NewUid() { return "uid-" + RandomText(kUidBytes); }

World World::Load(const std::string& masterPath, const std::string& playerPath) {
    World world;
    if (!masterPath.empty()) world.master = ReadDocument(masterPath);
    if (!playerPath.empty()) {
        Account account{ReadDocument(playerPath), {}};
        if (!account.data.contains("User") || !account.data.at("User").is_object()) {
            throw std::runtime_error("no profile in " + playerPath);
        }
        // The document's uid is known to whoever reads it, but it is still the player's.
        if (const auto* uid = account.Profile().if_contains("Uid"); uid != nullptr && uid->is_string())
            account.secrets.emplace_back(uid->as_string());
        // IssueToken rather than RotateToken, so a token written in the document never becomes the
        // accepted previous one.
        account.IssueToken();
        const std::int64_t id = account.Id();
        world.accounts.emplace(id, std::move(account));
    }
    return world;
}

// The pointer stays valid while other accounts are added, because map nodes do not move.
Account* World::Find(std::int64_t id) {
    const auto found = accounts.find(id);
    return found == accounts.end() ? nullptr : &found->second;
}

// The map is ordered by id, so this is the account with the lowest one.
Account* World::First() { return accounts.empty() ? nullptr : &accounts.begin()->second; }

std::vector<std::string> World::SecretsHandedOut() const {
    std::vector<std::string> all;
    for (const auto& [id, account] : accounts) all.insert(all.end(), account.secrets.begin(), account.secrets.end());
    for (const auto& [receipt, player] : creditedReceipts) {
        all.push_back(receipt);
        boost::json::error_code error;
        // The error code keeps a receipt that is not JSON from throwing; it is still listed whole,
        // just without a purchase token.
        const boost::json::value data = boost::json::parse(receipt, error);
        const auto* token = !error && data.is_object() ? data.as_object().if_contains("purchaseToken") : nullptr;
        if (token != nullptr && token->is_string()) all.emplace_back(token->as_string());
    }
    return all;
}

}  // namespace qx::standin
