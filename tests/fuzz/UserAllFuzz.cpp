// The all-data answer into fresh data holders, as the login stores it: the profile merged with its
// token, then the sixteen collections in the login's order. Nothing escapes, a held collection is
// always one whose reading completed, and the header's values are the merged profile's.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "game/data/manager/UserDataManager.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/server/response/UserAllResponse.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/lang/Exceptions.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using Selvora::Scripts::Utility::NuvelaExtensions;
using Selvora::VxModule::Database::UserDataManager;
using Selvora::VxModule::Network::Response::UserAllResponse;
constexpr const char* kReader = "login store";

template <class Held>
void ExpectStoredWhole(const Held& held) {
    QX_FUZZ_EXPECT(kReader, !held || held->IsReadCompleted());
}

void Store(UserDataManager& user, const UserAllResponse& answer) {
    answer.StoreInto(user);
}

void Check(UserDataManager& user) {
    ExpectStoredWhole(user.UserCharacterData());
    ExpectStoredWhole(user.UserItemData());
    ExpectStoredWhole(user.UserStaffData());
    ExpectStoredWhole(user.UserWorkData());
    ExpectStoredWhole(user.UserGameData());
    ExpectStoredWhole(user.UserPresentData());
    ExpectStoredWhole(user.UserProssessionAvatarData());
    ExpectStoredWhole(user.UserMessageData());
    ExpectStoredWhole(user.UserTalkData());
    ExpectStoredWhole(user.UserLevelData());
    ExpectStoredWhole(user.UserOrderMissionData());
    ExpectStoredWhole(user.UserMissionCounterData());
    ExpectStoredWhole(user.UserBillingEpisodeData());
    ExpectStoredWhole(user.UserStillVoiceData());
    ExpectStoredWhole(user.UserExCoinData());
    ExpectStoredWhole(user.UserAdData());
    const auto& profile = user.Data();
    QX_FUZZ_EXPECT(kReader, user.UserNameProperty().Value() == profile.Name());
    QX_FUZZ_EXPECT(kReader, user.MoneyProperty().Value() == profile.Money());
    QX_FUZZ_EXPECT(kReader, user.TollDiaProperty().Value() == profile.DiaToll());
    QX_FUZZ_EXPECT(kReader, user.FreeDiaProperty().Value() == profile.DiaFree());
    QX_FUZZ_EXPECT(kReader, user.DiaProperty().Value() == profile.Dia());
    QX_FUZZ_EXPECT(kReader, user.CharaTicketProperty().Value() == profile.CharaTicket());
    (void)user.IsTutorialCompleted();
    (void)user.IsMaxCharaTicket();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)qx::fuzz::QuietEngine();
    engine::GameObject& holders = engine::GameObject::Create("holders");
    try {
        UserDataManager* user = holders.AddComponent<UserDataManager>();
        QX_FUZZ_EXPECT(kReader, user != nullptr);
        try {
            const UserAllResponse answer(qx::fuzz::Text(data, size));
            Store(*user, answer);
            Check(*user);
        } catch (const lang::Exception&) {
            // Only a body that is no JSON object fails the answer (the fuzz of the answers checks
            // which); then nothing is stored.
        }
    } catch (...) {
        qx::fuzz::Escaped(kReader, std::current_exception());
    }
    engine::DestroyImmediate(&holders);
    return 0;
}
