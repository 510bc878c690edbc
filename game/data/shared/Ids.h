#pragma once

#include <string>

#include "game/data/shared/RequestBase.h"

// Server-subsystem request identity the data layer needs, kept low so both can use it.
namespace Selvora::VxModule::Network {

// The player's identity as a request sends it: the user id (an integer written as decimal text)
// and the uid.
class Ids {
public:
    Ids(std::string id, std::string uid) : id_(std::move(id)), uid_(std::move(uid)) {}

    const std::string& Id() const { return id_; }
    const std::string& Uid() const { return uid_; }

    // Adds "user_id", then "uid".
    void SetKeyValue(RequestBase::PostDictionary& fields) const {
        fields.emplace_back("user_id", id_);
        fields.emplace_back("uid", uid_);
    }

private:
    std::string id_;
    std::string uid_;
};

}  // namespace Selvora::VxModule::Network
