/*
 * Sends the calls of a club visit, each body passing its request to one of two inherited post
 * helpers with the response type as template argument. The helper is the real choice here:
 * PostAsObservable for entering and leaving, PostNonIndicatorAsObservable for what happens in
 * between.
 */
#include "game/server/apis/clubs/Club.h"

namespace Selvora::VxModule::Network::Apis::Clubs {

// Entering answers with the general UserResponse, while leaving has a ClubExitResponse of its own.
rx::Observable<Response::UserResponse> Club::EnterShopAsObservable(const EnterShopRequest& request) const {
    return PostAsObservable<Response::UserResponse>(request);
}

// Quiet from here to PlayEpisodeAsObservable; with PostAsObservable in one of these, that call
// would become an indicated one in the middle of the scenario.
rx::Observable<Response::GetTalkResponse> Club::GetTalkAsObservable(const GetTalkRequest& request) const {
    return PostNonIndicatorAsObservable<Response::GetTalkResponse>(request);
}

rx::Observable<Response::TalkResponse> Club::TalkAsObservable(const TalkRequest& request) const {
    return PostNonIndicatorAsObservable<Response::TalkResponse>(request);
}

rx::Observable<Response::GetQuestionResponse> Club::GetQuestionAsObservable(
    const GetQuestionRequest& request) const {
    return PostNonIndicatorAsObservable<Response::GetQuestionResponse>(request);
}

rx::Observable<Response::QuestionResponse> Club::QuestionAsObservable(const QuestionRequest& request) const {
    return PostNonIndicatorAsObservable<Response::QuestionResponse>(request);
}

rx::Observable<Response::ClubOrderResponse> Club::OrderAsObservable(const OrderRequest& request) const {
    return PostNonIndicatorAsObservable<Response::ClubOrderResponse>(request);
}

rx::Observable<Response::ClubPresentResponse> Club::PresentAsObservable(const PresentRequest& request) const {
    return PostNonIndicatorAsObservable<Response::ClubPresentResponse>(request);
}

rx::Observable<Response::PlayEpisodeResponse> Club::PlayEpisodeAsObservable(
    const PlayEpisodeRequest& request) const {
    return PostNonIndicatorAsObservable<Response::PlayEpisodeResponse>(request);
}

rx::Observable<Response::ClubExitResponse> Club::ExitShopAsObservable(const ExitShopRequest& request) const {
    return PostAsObservable<Response::ClubExitResponse>(request);
}

}  // namespace Selvora::VxModule::Network::Apis::Clubs
