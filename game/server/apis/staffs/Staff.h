/*
 * Ties each staff request type to the type its reply is read into, behind an interface that
 * callers can hold instead of the concrete class. The concrete class adds no state of its own:
 * headers, site path and HTTP client all go to the base class, whose helper does the posting.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "game/server/apis/staffs/BuyRequest.h"
#include "game/server/apis/staffs/CharacteristicUpRequest.h"
#include "game/server/apis/staffs/LevelUpRequest.h"
#include "game/server/apis/staffs/LimitBreakRequest.h"
#include "game/server/response/UserStaffItemResponse.h"
#include "game/server/response/UserStaffMissionResponse.h"
#include "game/server/response/UserStaffResponse.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Staffs {

// The calls of the group, in the order of its call table.
class IStaff {
public:
    // Needed so that an implementation can be destroyed through an IStaff pointer; without it that
    // would be undefined behaviour.
    virtual ~IStaff() = default;
    virtual rx::Observable<Response::UserStaffResponse> BuyAsObservable(const BuyRequest& request) const = 0;
    virtual rx::Observable<Response::UserStaffMissionResponse> LevelUpAsObservable(
        const LevelUpRequest& request) const = 0;
    virtual rx::Observable<Response::UserStaffItemResponse> LimitBreakAsObservable(
        const LimitBreakRequest& request) const = 0;
    // Shares its response type with the limit break, so the two replies can be handled by the same
    // subscriber code.
    virtual rx::Observable<Response::UserStaffItemResponse> CharacteristicUpAsObservable(
        const CharacteristicUpRequest& request) const = 0;
};

// Posts to "api/staffs/buy", "api/staffs/level_up", "api/staffs/limit_break",
// "api/staffs/use_item"; all indicated.
class Staff : public MethodBase, public IStaff {
public:
    // The header dictionary is shared and const, so this object cannot alter it through its
    // pointer.
    Staff(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
          std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}

    rx::Observable<Response::UserStaffResponse> BuyAsObservable(const BuyRequest& request) const override;
    rx::Observable<Response::UserStaffMissionResponse> LevelUpAsObservable(
        const LevelUpRequest& request) const override;
    rx::Observable<Response::UserStaffItemResponse> LimitBreakAsObservable(
        const LimitBreakRequest& request) const override;
    rx::Observable<Response::UserStaffItemResponse> CharacteristicUpAsObservable(
        const CharacteristicUpRequest& request) const override;
};

}  // namespace Selvora::VxModule::Network::Apis::Staffs
