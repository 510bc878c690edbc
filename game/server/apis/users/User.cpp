/*
 * Implements the account and player calls by handing each request to a posting helper of the base
 * class. The only decisions made here are the type each reply is read into and which of two
 * helpers is used. Nothing is subscribed to or handled in this layer, so results and errors are
 * left to whoever receives the returned observable.
 */
#include "game/server/apis/users/User.h"

namespace Selvora::VxModule::Network::Apis::Users {

rx::Observable<Response::UserResponse> User::IssueUidAsObservable(const IssueUidRequest& request) const {
    return PostAsObservable<Response::UserResponse>(request);
}

rx::Observable<Response::UserAllResponse> User::AddUserAsObservable(const AddUserRequest& request) const {
    // Reads the reply into the same type as the full download, so code that takes in a downloaded
    // record set can take in a new account's reply too.
    return PostAsObservable<Response::UserAllResponse>(request);
}

rx::Observable<Network::LoginResponse> User::LoginAsObservable(const LoginRequest& request) const {
    return PostAsObservable<Network::LoginResponse>(request);
}

rx::Observable<Response::UserAllResponse> User::DownloadAsObservable(const DownloadRequest& request) const {
    return PostAsObservable<Response::UserAllResponse>(request);
}

rx::Observable<Response::UserResponse> User::NameEditAsObservable(const NameEditRequest& request) const {
    // Shares the user response with the uid issue and the favourite character call; a change to
    // that type touches all three.
    return PostAsObservable<Response::UserResponse>(request);
}

rx::Observable<Response::ChangeCharacterResponse> User::ChangeCharaAsObservable(
    const ChangeCharacterRequest& request) const {
    return PostAsObservable<Response::ChangeCharacterResponse>(request);
}

rx::Observable<Network::StringResponse> User::ChangeCharactersAvatarAsObservable(
    const ChangeCharactersAvatarRequest& request) const {
    // A costume change is answered by a plain string response, unlike the character change above,
    // which has a response type of its own.
    return PostAsObservable<Network::StringResponse>(request);
}

rx::Observable<Response::UserCharacterResponse> User::DownloadUserCharacterAsObservable(
    const UserCharacterRequest& request) const {
    return PostAsObservable<Response::UserCharacterResponse>(request);
}

rx::Observable<Response::UserStaffResponse> User::DownloadUserStaffAsObservable(
    const UserStaffRequest& request) const {
    // The same response type as a staff purchase in the staff group, so both replies have one
    // shape.
    return PostAsObservable<Response::UserStaffResponse>(request);
}

rx::Observable<Response::UserGameResponse> User::DownloadUserGameAsObservable(
    const UserGameRequest& request) const {
    return PostAsObservable<Response::UserGameResponse>(request);
}

rx::Observable<Response::UserPresentResponse> User::DownloadUserPresentAsObservable(
    const UserPresentRequest& request) const {
    return PostAsObservable<Response::UserPresentResponse>(request);
}

rx::Observable<Response::UserProssessionAvatarResponse> User::DownloadUserProssessionAvatarAsObservable(
    const UserProssessionAvatarRequest& request) const {
    return PostAsObservable<Response::UserProssessionAvatarResponse>(request);
}

rx::Observable<Response::UserResponse> User::UrgeSetAsObservable(const UrgeSetRequest& request) const {
    return PostAsObservable<Response::UserResponse>(request);
}

rx::Observable<Response::UserItemResponse> User::UseItemAsObservable(const UseItemRequest& request) const {
    // Typed as the player's items, while the staff call that uses an item has a combined staff and
    // item response.
    return PostAsObservable<Response::UserItemResponse>(request);
}

rx::Observable<Response::TakeOverSettingResponse> User::TakeOverSettingAsObservable(
    const TakeOverSettingRequest& request) const {
    return PostAsObservable<Response::TakeOverSettingResponse>(request);
}

rx::Observable<Response::TakeOverResponse> User::TakeOverAsObservable(const TakeOverRequest& request) const {
    return PostAsObservable<Response::TakeOverResponse>(request);
}

rx::Observable<Response::CheckDateChangeResponse> User::CheckDateChangeAsObservable(
    const CheckDateChangeRequest& request) const {
    // The choice of helper is what keeps this check quiet; the usual PostAsObservable would bring
    // the dialogs back.
    return PostNonIndicatorAsObservable<Response::CheckDateChangeResponse>(request);
}

rx::Observable<Response::UserDiaHistoryResponse> User::DiaHistoryAsObservable(
    const DiaHistoryRequest& request) const {
    return PostAsObservable<Response::UserDiaHistoryResponse>(request);
}

rx::Observable<Response::UserBillingDataResponse> User::BillingDataAsObservable(
    const BillingDataRequest& request) const {
    return PostAsObservable<Response::UserBillingDataResponse>(request);
}

}  // namespace Selvora::VxModule::Network::Apis::Users
