/*
 * Declares the calls of a club visit, as an interface and as the class that posts them.
 * EnterShopAsObservable opens the visit and ExitShopAsObservable closes it. In between, talk and
 * question take two calls each, a draw and then the reply, while order, present and episode take
 * one. The class stores neither the drawn IDs nor the stage of the visit, so the caller keeps the
 * order of calls and carries the ID into the reply.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "game/server/apis/clubs/EnterShopRequest.h"
#include "game/server/apis/clubs/ExitShopRequest.h"
#include "game/server/apis/clubs/GetQuestionRequest.h"
#include "game/server/apis/clubs/GetTalkRequest.h"
#include "game/server/apis/clubs/OrderRequest.h"
#include "game/server/apis/clubs/PlayEpisodeRequest.h"
#include "game/server/apis/clubs/PresentRequest.h"
#include "game/server/apis/clubs/QuestionRequest.h"
#include "game/server/apis/clubs/TalkRequest.h"
#include "game/server/response/ClubExitResponse.h"
#include "game/server/response/ClubOrderResponse.h"
#include "game/server/response/ClubPresentResponse.h"
#include "game/server/response/GetQuestionResponse.h"
#include "game/server/response/GetTalkResponse.h"
#include "game/server/response/PlayEpisodeResponse.h"
#include "game/server/response/QuestionResponse.h"
#include "game/server/response/TalkResponse.h"
#include "game/server/response/UserResponse.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Clubs {

// The calls of the group, in the order of its call table.
class IClub {
public:
    // Virtual, so that an implementation can be deleted through an IClub pointer.
    virtual ~IClub() = default;
    virtual rx::Observable<Response::UserResponse> EnterShopAsObservable(
        const EnterShopRequest& request) const = 0;
    // First half of a talk: this request carries only the identity, and the choice made goes back
    // through TalkAsObservable as "talk_id".
    virtual rx::Observable<Response::GetTalkResponse> GetTalkAsObservable(
        const GetTalkRequest& request) const = 0;
    virtual rx::Observable<Response::TalkResponse> TalkAsObservable(const TalkRequest& request) const = 0;
    // First half of a question: the reply goes through QuestionAsObservable, which sends
    // "question_id" along with "answer" and so names the question it belongs to.
    virtual rx::Observable<Response::GetQuestionResponse> GetQuestionAsObservable(
        const GetQuestionRequest& request) const = 0;
    virtual rx::Observable<Response::QuestionResponse> QuestionAsObservable(
        const QuestionRequest& request) const = 0;
    // The request leaves out "character_id" when it is 0 or below, so an order can be sent without
    // a character.
    virtual rx::Observable<Response::ClubOrderResponse> OrderAsObservable(
        const OrderRequest& request) const = 0;
    virtual rx::Observable<Response::ClubPresentResponse> PresentAsObservable(
        const PresentRequest& request) const = 0;
    // The only field beyond the identity is an optional character; no episode ID is sent.
    virtual rx::Observable<Response::PlayEpisodeResponse> PlayEpisodeAsObservable(
        const PlayEpisodeRequest& request) const = 0;
    virtual rx::Observable<Response::ClubExitResponse> ExitShopAsObservable(
        const ExitShopRequest& request) const = 0;
};

// Posts to "api/clubs/...": the nine calls of one club visit. Enter and exit are indicated; the
// seven between them, sent by the scenario commands, are quiet.
class Club : public MethodBase, public IClub {
public:
    // Each argument is a by-value copy moved on to the base, so the dictionary and the HTTP client
    // stay shared with the other groups while the address string is copied.
    Club(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
         std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}

    rx::Observable<Response::UserResponse> EnterShopAsObservable(
        const EnterShopRequest& request) const override;
    rx::Observable<Response::GetTalkResponse> GetTalkAsObservable(
        const GetTalkRequest& request) const override;
    rx::Observable<Response::TalkResponse> TalkAsObservable(const TalkRequest& request) const override;
    rx::Observable<Response::GetQuestionResponse> GetQuestionAsObservable(
        const GetQuestionRequest& request) const override;
    rx::Observable<Response::QuestionResponse> QuestionAsObservable(
        const QuestionRequest& request) const override;
    rx::Observable<Response::ClubOrderResponse> OrderAsObservable(const OrderRequest& request) const override;
    rx::Observable<Response::ClubPresentResponse> PresentAsObservable(
        const PresentRequest& request) const override;
    rx::Observable<Response::PlayEpisodeResponse> PlayEpisodeAsObservable(
        const PlayEpisodeRequest& request) const override;
    rx::Observable<Response::ClubExitResponse> ExitShopAsObservable(
        const ExitShopRequest& request) const override;
};

}  // namespace Selvora::VxModule::Network::Apis::Clubs
