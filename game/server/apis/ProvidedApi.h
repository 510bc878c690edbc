/*
 * Builds and owns the API call groups and hands them out by reference, so game code reaches the
 * server calls through one object. The constructor gives the same header pointer, base address and
 * HTTP client to every group, and the groups are held by value, so they live and die with this
 * object. A caller picks a group by its accessor and passes a request to one of that group's
 * methods. The accessors only return a member that is already built, so nothing is created on
 * first use and repeated calls give the same group.
 */
#pragma once

#include <memory>
#include <string>

#include "game/server/apis/avatars/Avatar.h"
#include "game/server/apis/ad/Ad.h"
#include "game/server/apis/clubs/Club.h"
#include "game/server/apis/episodes/Episode.h"
#include "game/server/apis/items/Item.h"
#include "game/server/apis/masters/Master.h"
#include "game/server/apis/messages/Message.h"
#include "game/server/apis/puzzle_games/PuzzleGame.h"
#include "game/server/apis/staffs/Staff.h"
#include "game/server/apis/tap_games/TapGame.h"
#include "game/server/apis/tutorials/Tutorial.h"
#include "game/server/apis/users/User.h"
#include "game/server/apis/works/Work.h"
#include "game/server/apis/missions/Mission.h"
#include "game/server/apis/purchase/Purchase.h"
#include "game/server/apis/gachas/Gacha.h"
#include "game/server/apis/exchanges/Exchange.h"
#include "game/server/apis/dresses/Dress.h"
#include "game/server/apis/MethodBase.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis {

// The 18 call groups, built in this order from one header dictionary, one base address and the
// HTTP layer, which every group shares.
class ProvidedApi {
public:
    // Header and client go to the groups as copies of the shared pointer. The header must not be
    // moved in an initialiser, because the groups after it would then get a null pointer. The
    // dictionary is reached through a pointer to const, so a group cannot change the headers for
    // the others through it. Members are initialised in the order they are declared below,
    // whatever the initialiser list says, so put a new group at the same place in both.
    ProvidedApi(std::shared_ptr<const MethodBase::HeaderDictionary> header, const std::string& sitePath,
                const std::shared_ptr<http::IHttpClient>& client);
    // Not copyable, and since a declared copy constructor suppresses the implicit move, not
    // movable either. The references from the accessors point into this object and stay valid
    // until it is destroyed.
    ProvidedApi(const ProvidedApi&) = delete;
    ProvidedApi& operator=(const ProvidedApi&) = delete;

    ::Selvora::VxModule::Network::Apis::Avatars::Avatar& Avatar() { return avatar_; }
    ::Selvora::VxModule::Network::Apis::Ad::Ad& Ad() { return ad_; }
    ::Selvora::VxModule::Network::Apis::Clubs::Club& Club() { return club_; }
    ::Selvora::VxModule::Network::Apis::Episodes::Episode& Episode() { return episode_; }
    ::Selvora::VxModule::Network::Apis::Items::Item& Item() { return item_; }
    ::Selvora::VxModule::Network::Apis::Masters::Master& Master() { return master_; }
    ::Selvora::VxModule::Network::Apis::Messages::Message& Message() { return message_; }
    ::Selvora::VxModule::Network::Apis::PuzzleGames::PuzzleGame& PuzzleGame() { return puzzleGame_; }
    ::Selvora::VxModule::Network::Apis::Staffs::Staff& Staff() { return staff_; }
    ::Selvora::VxModule::Network::Apis::TapGames::TapGame& TapGame() { return tapGame_; }
    ::Selvora::VxModule::Network::Apis::Tutorials::Tutorial& Tutorial() { return tutorial_; }
    ::Selvora::VxModule::Network::Apis::Users::User& User() { return user_; }
    ::Selvora::VxModule::Network::Apis::Works::Work& Work() { return work_; }
    ::Selvora::VxModule::Network::Apis::Missions::Mission& Mission() { return mission_; }
    ::VxModule::Network::Apis::Purchase::Purchase& Purchase() { return purchase_; }
    ::Selvora::VxModule::Network::Apis::Gachas::Gacha& Gacha() { return gacha_; }
    ::Selvora::VxModule::Network::Apis::Exchanges::Exchange& Exchange() { return exchange_; }
    ::Selvora::VxModule::Network::Apis::Dresses::Dress& Dress() { return dress_; }

private:
    ::Selvora::VxModule::Network::Apis::Avatars::Avatar avatar_;
    ::Selvora::VxModule::Network::Apis::Ad::Ad ad_;
    ::Selvora::VxModule::Network::Apis::Clubs::Club club_;
    ::Selvora::VxModule::Network::Apis::Episodes::Episode episode_;
    ::Selvora::VxModule::Network::Apis::Items::Item item_;
    ::Selvora::VxModule::Network::Apis::Masters::Master master_;
    ::Selvora::VxModule::Network::Apis::Messages::Message message_;
    ::Selvora::VxModule::Network::Apis::PuzzleGames::PuzzleGame puzzleGame_;
    ::Selvora::VxModule::Network::Apis::Staffs::Staff staff_;
    ::Selvora::VxModule::Network::Apis::TapGames::TapGame tapGame_;
    ::Selvora::VxModule::Network::Apis::Tutorials::Tutorial tutorial_;
    ::Selvora::VxModule::Network::Apis::Users::User user_;
    ::Selvora::VxModule::Network::Apis::Works::Work work_;
    ::Selvora::VxModule::Network::Apis::Missions::Mission mission_;
    ::VxModule::Network::Apis::Purchase::Purchase purchase_;
    ::Selvora::VxModule::Network::Apis::Gachas::Gacha gacha_;
    ::Selvora::VxModule::Network::Apis::Exchanges::Exchange exchange_;
    ::Selvora::VxModule::Network::Apis::Dresses::Dress dress_;
};

}  // namespace Selvora::VxModule::Network::Apis
