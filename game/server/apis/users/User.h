/*
 * Gives the game typed calls for accounts, login, player records, items and account takeover. A
 * caller builds a request, passes it to a method and receives an observable of the matching
 * response type. The interface covers most of these calls, and the concrete class adds two more
 * that need a User itself. The class holds no fields of its own; what it needs for posting lives
 * in the base class.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "game/server/apis/users/AddUserRequest.h"
#include "game/server/apis/users/BillingDataRequest.h"
#include "game/server/apis/users/ChangeCharacterRequest.h"
#include "game/server/apis/users/ChangeCharactersAvatarRequest.h"
#include "game/server/apis/users/CheckDateChangeRequest.h"
#include "game/server/apis/users/DiaHistoryRequest.h"
#include "game/server/apis/users/DownloadRequest.h"
#include "game/server/apis/users/IssueUidRequest.h"
#include "game/server/apis/users/LoginRequest.h"
#include "game/server/apis/users/NameEditRequest.h"
#include "game/server/apis/users/TakeOverRequest.h"
#include "game/server/apis/users/TakeOverSettingRequest.h"
#include "game/server/apis/users/UrgeSetRequest.h"
#include "game/server/apis/users/UseItemRequest.h"
#include "game/server/apis/users/UserModelRequestBase.h"
#include "game/server/response/ChangeCharacterResponse.h"
#include "game/server/response/CheckDateChangeResponse.h"
#include "game/server/response/LoginResponse.h"
#include "game/server/response/StringResponse.h"
#include "game/server/response/TakeOverResponse.h"
#include "game/server/response/TakeOverSettingResponse.h"
#include "game/server/response/UserAllResponse.h"
#include "game/server/response/UserBillingDataResponse.h"
#include "game/server/response/UserCharacterResponse.h"
#include "game/server/response/UserDiaHistoryResponse.h"
#include "game/server/response/UserGameResponse.h"
#include "game/server/response/UserItemResponse.h"
#include "game/server/response/UserPresentResponse.h"
#include "game/server/response/UserProssessionAvatarResponse.h"
#include "game/server/response/UserResponse.h"
#include "game/server/response/UserStaffResponse.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Users {

// The group's calls, in the order of its call table.
class IUser {
public:
    // Lets an owner delete the object through the interface and still run the destructor of the
    // concrete class.
    virtual ~IUser() = default;
    // Its request needs no ids, only a mode, so it can be built before the device has an identity.
    virtual rx::Observable<Response::UserResponse> IssueUidAsObservable(
        const IssueUidRequest& request) const = 0;
    // Also possible without an identity: the request takes a name, a character and a language, and
    // looks up the version and platform itself.
    virtual rx::Observable<Response::UserAllResponse> AddUserAsObservable(
        const AddUserRequest& request) const = 0;
    // Takes a request built straight from a set of ids, not from an ApiRequestBase, with a push
    // token that may be absent.
    virtual rx::Observable<Network::LoginResponse> LoginAsObservable(const LoginRequest& request) const = 0;
    // Fetches everything at once; the DownloadUser... calls below each reply with one kind of
    // record instead.
    virtual rx::Observable<Response::UserAllResponse> DownloadAsObservable(
        const DownloadRequest& request) const = 0;
    virtual rx::Observable<Response::UserResponse> NameEditAsObservable(
        const NameEditRequest& request) const = 0;
    // Changes which character is selected. What that character wears is the next call, and the
    // favourite is set by UrgeSetAsObservable, so the three are independent requests.
    virtual rx::Observable<Response::ChangeCharacterResponse> ChangeCharaAsObservable(
        const ChangeCharacterRequest& request) const = 0;
    virtual rx::Observable<Network::StringResponse> ChangeCharactersAvatarAsObservable(
        const ChangeCharactersAvatarRequest& request) const = 0;
    // First of five downloads that each have their own request and response type, so passing the
    // request of one to another does not compile.
    virtual rx::Observable<Response::UserCharacterResponse> DownloadUserCharacterAsObservable(
        const UserCharacterRequest& request) const = 0;
    virtual rx::Observable<Response::UserStaffResponse> DownloadUserStaffAsObservable(
        const UserStaffRequest& request) const = 0;
    virtual rx::Observable<Response::UserGameResponse> DownloadUserGameAsObservable(
        const UserGameRequest& request) const = 0;
    virtual rx::Observable<Response::UserPresentResponse> DownloadUserPresentAsObservable(
        const UserPresentRequest& request) const = 0;
    virtual rx::Observable<Response::UserProssessionAvatarResponse> DownloadUserProssessionAvatarAsObservable(
        const UserProssessionAvatarRequest& request) const = 0;
    // Replies with the user response although the request names a character, so callers read the
    // result as user data.
    virtual rx::Observable<Response::UserResponse> UrgeSetAsObservable(
        const UrgeSetRequest& request) const = 0;
    virtual rx::Observable<Response::UserItemResponse> UseItemAsObservable(
        const UseItemRequest& request) const = 0;
    // The preparing half of a takeover: it registers the password that TakeOverAsObservable later
    // sends together with a code.
    virtual rx::Observable<Response::TakeOverSettingResponse> TakeOverSettingAsObservable(
        const TakeOverSettingRequest& request) const = 0;
    // The request accepts a missing code or password and sends empty text for it, so a caller
    // wanting both present must check before building it.
    virtual rx::Observable<Response::TakeOverResponse> TakeOverAsObservable(
        const TakeOverRequest& request) const = 0;
    // Meant for checking in the background, so an implementation should not interrupt the player.
    virtual rx::Observable<Response::CheckDateChangeResponse> CheckDateChangeAsObservable(
        const CheckDateChangeRequest& request) const = 0;
};

// Posts to "api/users/..." and "api/user_characters/avatar": account, login and player data.
// Every call is indicated but the day check.
class User : public MethodBase, public IUser {
public:
    // The header dictionary is shared, not copied, and is const through this pointer. The site
    // path and the client pointer are taken by value and moved on to the base class, so a caller
    // that needs its own pointer afterwards should pass a copy.
    User(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
         std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}

    // The override keyword on this and the other interface calls makes the compiler reject a
    // signature that drifts from IUser, so both declarations have to be changed together.
    rx::Observable<Response::UserResponse> IssueUidAsObservable(
        const IssueUidRequest& request) const override;

    rx::Observable<Response::UserAllResponse> AddUserAsObservable(
        const AddUserRequest& request) const override;

    rx::Observable<Network::LoginResponse> LoginAsObservable(const LoginRequest& request) const override;

    rx::Observable<Response::UserAllResponse> DownloadAsObservable(
        const DownloadRequest& request) const override;

    rx::Observable<Response::UserResponse> NameEditAsObservable(
        const NameEditRequest& request) const override;

    rx::Observable<Response::ChangeCharacterResponse> ChangeCharaAsObservable(
        const ChangeCharacterRequest& request) const override;

    rx::Observable<Network::StringResponse> ChangeCharactersAvatarAsObservable(
        const ChangeCharactersAvatarRequest& request) const override;

    rx::Observable<Response::UserCharacterResponse> DownloadUserCharacterAsObservable(
        const UserCharacterRequest& request) const override;

    rx::Observable<Response::UserStaffResponse> DownloadUserStaffAsObservable(
        const UserStaffRequest& request) const override;

    rx::Observable<Response::UserGameResponse> DownloadUserGameAsObservable(
        const UserGameRequest& request) const override;

    rx::Observable<Response::UserPresentResponse> DownloadUserPresentAsObservable(
        const UserPresentRequest& request) const override;

    rx::Observable<Response::UserProssessionAvatarResponse> DownloadUserProssessionAvatarAsObservable(
        const UserProssessionAvatarRequest& request) const override;

    rx::Observable<Response::UserResponse> UrgeSetAsObservable(const UrgeSetRequest& request) const override;

    rx::Observable<Response::UserItemResponse> UseItemAsObservable(
        const UseItemRequest& request) const override;

    rx::Observable<Response::TakeOverSettingResponse> TakeOverSettingAsObservable(
        const TakeOverSettingRequest& request) const override;

    rx::Observable<Response::TakeOverResponse> TakeOverAsObservable(
        const TakeOverRequest& request) const override;

    // Quiet: no loading or connection-error dialog.
    rx::Observable<Response::CheckDateChangeResponse> CheckDateChangeAsObservable(
        const CheckDateChangeRequest& request) const override;

    // Not part of IUser, hence no override: code that holds only the interface cannot reach it,
    // and a substitute for IUser does not have to provide it. The request selects one page, so a
    // longer history takes several calls.
    rx::Observable<Response::UserDiaHistoryResponse> DiaHistoryAsObservable(
        const DiaHistoryRequest& request) const;

    // Like the history call, available only on the concrete class. Moving either into the
    // interface would oblige every other implementation of IUser to define it.
    rx::Observable<Response::UserBillingDataResponse> BillingDataAsObservable(
        const BillingDataRequest& request) const;
};

}  // namespace Selvora::VxModule::Network::Apis::Users
