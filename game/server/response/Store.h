#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <string>
#include <typeinfo>
#include <utility>

#include "game/data/manager/UserCollections.h"
#include "game/data/manager/UserDataManager.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/server/response/UserResponse.h"
#include "platform/engine/log/Debug.h"

namespace Selvora::VxModule::Network::Response {

// How an answer is stored: every response type names the collections it carries once, in the
// order they are stored,
//     static constexpr std::array Carries{Database::UserCollection::UserItemData, ...};
// and, for one it reads but the game deliberately keeps out of the holder,
//     static constexpr std::array Leaves{...};
// A type whose accessors name a collection it neither carries nor leaves does not compile.
//
// Store merges the profile (its one-time token written once, by SetUserData), then replaces each
// carried collection whole. A carried collection the answer holds none of was not read (a reading
// that stopped early on a wrong type) or not sent: the held one stays. It stores data only, and
// so may run whatever has become of the screen that asked.
namespace StoreDetail {

template <class Answer>
constexpr bool Names(Database::UserCollection collection) {
    bool found = false;
    if constexpr (requires { Answer::Carries; })
        for (const auto carried : Answer::Carries) found = found || carried == collection;
    if constexpr (requires { Answer::Leaves; })
        for (const auto left : Answer::Leaves) found = found || left == collection;
    return found;
}

template <class Answer>
constexpr void CheckListed() {
#define QX_STORE_CHECK_LISTED(Property, Type, List, LoginPlace)                                       \
    if constexpr (requires(const Answer& answer) { answer.Property(); })                               \
        static_assert(Names<Answer>(Database::UserCollection::Property),                               \
                      "the answer reads " #Property " without listing it in Carries or Leaves");
    QX_USER_COLLECTIONS(QX_STORE_CHECK_LISTED)
#undef QX_STORE_CHECK_LISTED
}

template <Database::UserCollection Collection, class Answer>
void StoreOne(Database::UserDataManager& user, const Answer& answer) {
#define QX_STORE_ONE(Property, Type, List, LoginPlace)                                                        \
    if constexpr (Collection == Database::UserCollection::Property) {                                        \
        if (const auto& carried = answer.Property())                                                           \
            user.Set##Property(carried);                                                                       \
        else                                                                                                   \
            engine::Debug::Log("Store: the answer holds no " #Property " (not sent or not read); the " \
                                      "held one is kept");                                                     \
    }
    QX_USER_COLLECTIONS(QX_STORE_ONE)
#undef QX_STORE_ONE
}

template <class Answer>
constexpr auto CarriedBy() {
    if constexpr (requires { Answer::Carries; })
        return Answer::Carries;
    else
        return std::array<Database::UserCollection, 0>{};
}

}  // namespace StoreDetail

template <class Answer>
void Store(Database::UserDataManager& user, const Answer& answer) {
    StoreDetail::CheckListed<Answer>();
    // An answer that carries the profile outside the common base (the costume purchase's array)
    // brings the next token all the same.
    if constexpr (std::derived_from<Answer, UserResponse> ||
                  requires(const Answer& a) { { a.UserData() } -> std::same_as<const Database::Users::UserData&>; })
        Selvora::Scripts::Utility::NuvelaExtensions::SetUserData(user, answer.UserData());
    constexpr auto carried = StoreDetail::CarriedBy<Answer>();
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (StoreDetail::StoreOne<carried[I]>(user, answer), ...);
    }(std::make_index_sequence<carried.size()>{});
}

}  // namespace Selvora::VxModule::Network::Response
