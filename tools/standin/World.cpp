#include "tools/standin/World.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <boost/json/parse.hpp>

#include "tools/standin/Secrets.h"

namespace qx::standin {

namespace {

constexpr std::size_t kTokenBytes = 16;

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

void Account::RotateToken() {
    previousToken = Token();
    Profile()["OnetimeToken"] = RandomText(kTokenBytes);
}

World World::Load(const std::string& masterPath, const std::string& playerPath) {
    World world;
    if (!masterPath.empty()) world.master = ReadDocument(masterPath);
    if (!playerPath.empty()) {
        Account account{ReadDocument(playerPath), {}};
        if (!account.data.contains("User") || !account.data.at("User").is_object()) {
            throw std::runtime_error("no profile in " + playerPath);
        }
        account.Profile()["OnetimeToken"] = RandomText(kTokenBytes);
        const std::int64_t id = account.Id();
        world.accounts.emplace(id, std::move(account));
    }
    return world;
}

Account* World::Find(std::int64_t id) {
    const auto found = accounts.find(id);
    return found == accounts.end() ? nullptr : &found->second;
}

Account* World::First() { return accounts.empty() ? nullptr : &accounts.begin()->second; }

}  // namespace qx::standin
