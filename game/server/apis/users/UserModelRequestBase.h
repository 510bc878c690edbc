/*
 * Builds the requests that download the player's records, one collection per request. The base
 * adds a "model" field to the fields it inherits and fixes the shared path, while each derived
 * class supplies the collection's name through ModelName(). A caller hands over an existing
 * ApiRequestBase, which is copied into the base part of the new request.
 */
#pragma once

#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Users {

// One collection of the player's records: the identity, then "model" = ModelName(), to the
// download path.
class UserModelRequestBase : public ApiRequestBase {
public:
    PostDictionary GetPostDictionary() const override {
        // The qualified call fetches the inherited fields; without the qualifier this method would
        // call itself without end. UserStaffRequest, for example, yields those fields and then
        // "model" = "UserStaffs".
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        fields.emplace_back("model", ModelName());
        return fields;
    }
    std::string SendPath() const override { return "api/users/download"; }
    virtual std::string ModelName() const = 0;

protected:
    explicit UserModelRequestBase(const ApiRequestBase& requestBase) : ApiRequestBase(requestBase) {}
};

class UserCharacterRequest : public UserModelRequestBase {
public:
    explicit UserCharacterRequest(const ApiRequestBase& requestBase) : UserModelRequestBase(requestBase) {}
    std::string ModelName() const override { return "UserCharacters"; }
};

class UserStaffRequest : public UserModelRequestBase {
public:
    explicit UserStaffRequest(const ApiRequestBase& requestBase) : UserModelRequestBase(requestBase) {}
    std::string ModelName() const override { return "UserStaffs"; }
};

class UserGameRequest : public UserModelRequestBase {
public:
    explicit UserGameRequest(const ApiRequestBase& requestBase) : UserModelRequestBase(requestBase) {}
    std::string ModelName() const override { return "UserGames"; }
};

class UserPresentRequest : public UserModelRequestBase {
public:
    explicit UserPresentRequest(const ApiRequestBase& requestBase) : UserModelRequestBase(requestBase) {}
    std::string ModelName() const override { return "UserPresents"; }
};

class UserProssessionAvatarRequest : public UserModelRequestBase {
public:
    explicit UserProssessionAvatarRequest(const ApiRequestBase& requestBase)
        : UserModelRequestBase(requestBase) {}
    // This literal is what gets sent, so its spelling doesn't depend on the class name and a
    // rename of the class must leave it alone.
    std::string ModelName() const override { return "UserProssessionAvatars"; }
};

}  // namespace Selvora::VxModule::Network::Apis::Users
