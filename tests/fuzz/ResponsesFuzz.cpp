// Every answer type of the game server: each fails only for a body that is no JSON object, or for
// the keys its header names; every other body gives a response whose parts can all be read.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/server/response/AvatarBuyResponse.h"
#include "game/server/response/CheckDateChangeResponse.h"
#include "game/server/response/ClubOrderResponse.h"
#include "game/server/response/ClubPresentResponse.h"
#include "game/server/response/ExchangeGetItemResponse.h"
#include "game/server/response/ExchangeItemResponse.h"
#include "game/server/response/ExchangeResponse.h"
#include "game/server/response/GachaResponse.h"
#include "game/server/response/GetQuestionResponse.h"
#include "game/server/response/GetTalkResponse.h"
#include "game/data/master/MasterData.h"
#include "game/server/response/MasterResponse.h"
#include "game/server/response/PresentResponse.h"
#include "game/server/response/UserAllResponse.h"
#include "game/server/response/UserGachaResponse.h"
#include "game/server/response/UserResponse.h"
#include "platform/lang/Exceptions.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using Dravo::Json::JsonNode;
using namespace Selvora::VxModule::Network::Response;

// The name compared is the node's own kind, so a list, a scalar or a null root all count as no
// object.
bool IsObject(const JsonNode& node) { return node.TypeName() == "Dictionary<String,Object>"; }
// A missing key gives a node with an empty kind, so absent and null members are both false here,
// as is a number such as 1.
bool IsBool(const JsonNode& node) { return node.TypeName() == "Boolean"; }

// Builds the response; a failure must be a documented one (a language error of the JSON reads)
// and only where `mayFail` says so. `read` then touches what the response holds.
template <class Response, class Read>
void Check(std::string_view name, std::string_view body, bool mayFail, Read&& read) {
    // Construction and reading share one try, so mayFail covers a language error from either. It
    // permits a failure without requiring one: a response that builds despite mayFail passes too.
    // An exception outside lang::Exception is reported whatever mayFail says.
    try {
        const Response response(body);
        (void)response.IsSuccess();
        (void)response.Code();
        read(response);
    } catch (const lang::Exception&) {
        if (!mayFail) qx::fuzz::Escaped(name, std::current_exception());
    } catch (...) {
        qx::fuzz::Escaped(name, std::current_exception());
    }
}

// Held must convert to bool and dereference with an arrow. An empty part passes, since a response
// may be built without it; a part that is there must answer without raising.
template <class Held>
void Touch(const Held& held) {
    if (held) (void)held->IsReadCompleted();
}

}  // namespace

// Runs the same body through every response type in turn. The body is also parsed here on its own,
// and that tree decides which failures each check may accept. A permitted failure ends only its
// own check, so the later types still see the input, while a forbidden one aborts the process.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)qx::fuzz::QuietEngine();  // the envelope logs what it could not read
    const std::string_view body = qx::fuzz::Text(data, size);
    const JsonNode root = JsonNode::Parse(body);
    const bool notObject = !IsObject(root);
    // A keyed read raises on anything but an object, so other roots get an empty node instead. The
    // conditions below can then be worked out for any body before the checks run.
    const auto member = [&](std::string_view key) { return notObject ? JsonNode() : root[key]; };

    // The user part is tested first because a body such as {} must still build, with or without a
    // user in it.
    Check<UserResponse>("UserResponse", body, notObject, [](const auto& r) {
        if (r.UserData()) (void)r.UserData()->Dia();
    });
    Check<UserAllResponse>("UserAllResponse", body, notObject, [](const auto& r) {
        Touch(r.UserCharacterData());
        Touch(r.UserLevelData());
        Touch(r.UserItemData());
        Touch(r.UserStaffData());
        Touch(r.UserWorkData());
        Touch(r.UserPresentData());
        Touch(r.UserGameData());
        Touch(r.UserProssessionAvatarData());
        Touch(r.UserCharacterAvatarData());
        Touch(r.UserMessageData());
        Touch(r.UserTalkData());
        Touch(r.UserOrderMissionData());
        Touch(r.UserMissionCounterData());
        Touch(r.UserBillingEpisodeData());
        Touch(r.UserStillVoiceData());
        Touch(r.UserExCoinData());
        Touch(r.UserAdData());
    });
    const JsonNode user = member("User");
    // The user is read here without a test, so the body must carry a list with at least one
    // element. {"User":[]} has a count of 0 and may fail; {"User":[{}]} has a count of 1 and must
    // build. The kind is compared before the count, so an object under User may fail however many
    // members it has.
    Check<AvatarBuyResponse>("AvatarBuyResponse", body,
                             notObject || user.TypeName() != "List<Object>" || user.Count() < 1,
                             [](const auto& r) { (void)r.UserData().Dia(); });
    // The flag has to be a real boolean: {} and {"LoginFlg":1} may both fail, {"LoginFlg":false}
    // may not.
    Check<CheckDateChangeResponse>("CheckDateChangeResponse", body, notObject || !IsBool(member("LoginFlg")),
                                   [](const auto& r) {
                                       Touch(r.BannerData());
                                       Touch(r.GachaData());
                                   });
    // Read once for the two club checks, which treat its absence differently. For {} the order
    // response must build, while the present response may fail. For {"ScenarioStart":1} both may
    // fail, and for {"ScenarioStart":true} neither may.
    const JsonNode scenarioStart = member("ScenarioStart");
    Check<ClubOrderResponse>("ClubOrderResponse", body,
                             notObject || (!scenarioStart.IsNull() && !IsBool(scenarioStart)), [](const auto& r) {
                                 Touch(r.UserCharacterData());
                                 Touch(r.UserItemData());
                                 Touch(r.CharacterActionData());
                             });
    Check<ClubPresentResponse>("ClubPresentResponse", body, notObject || !IsBool(scenarioStart),
                               [](const auto& r) {
                                   Touch(r.UserCharacterData());
                                   Touch(r.UserItemData());
                                   Touch(r.UserCharacterAvatarData());
                                   Touch(r.CharacterActionData());
                               });
    // From here to the talk response an object root is enough, so no member's content excuses a
    // failure.
    Check<ExchangeGetItemResponse>("ExchangeGetItemResponse", body, notObject, [](const auto& r) {
        Touch(r.UserItemData());
        Touch(r.UserExCoinData());
    });
    Check<UserGachaResponse>("UserGachaResponse", body, notObject, [](const auto& r) {
        Touch(r.UserItemData());
        Touch(r.UserStillVoiceData());
    });
    Check<ExchangeItemResponse>("ExchangeItemResponse", body, notObject,
                                [](const auto& r) { Touch(r.ExchangeItemData()); });
    Check<ExchangeResponse>("ExchangeResponse", body, notObject, [](const auto& r) { Touch(r.ExchangeData()); });
    Check<GachaResponse>("GachaResponse", body, notObject, [](const auto& r) { Touch(r.GachaData()); });
    Check<GetQuestionResponse>("GetQuestionResponse", body, notObject, [](const auto& r) { (void)r.Questions(); });
    // The empty reader still leaves the construction, IsSuccess and Code to be exercised by Check.
    Check<GetTalkResponse>("GetTalkResponse", body, notObject, [](const auto&) {});
    // A success whose master lacks a table, or holds one of another kind, is refused whole.
    bool masterDefect = false;
    // The tables are built straight from the root to learn whether they have a defect, which then
    // excuses the master response. If that build raises, the flag stays false, so an object body
    // is still required to give a response.
    if (!notObject) {
        try {
            masterDefect = !Selvora::VxModule::Database::MasterData(root).Defect().empty();
        } catch (const lang::Exception&) {
        }
    }
    Check<MasterResponse>("MasterResponse", body, notObject || masterDefect,
                          [](const auto& r) { (void)r.MasterData(); });

    // A present row of the login answer: a record, which never fails.
    try {
        // The row is built from the root whatever its kind, even a list or nothing, and with no
        // permitted failure: any exception here is reported.
        JsonNode node = root;
        const PresentResponse present(node);
        (void)present.ReceiptDays();
    } catch (...) {
        qx::fuzz::Escaped("PresentResponse", std::current_exception());
    }
    return 0;
}
