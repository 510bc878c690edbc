/*
 * Turns a store receipt into one server request and turns the server's answer into a stream that
 * ends in one unit or an error. SendReceipt finds the pack through PackOf and builds the request
 * at once, but it runs the call through the response pipeline only when the returned stream is
 * subscribed. The pipeline's callbacks deliver the answer, while the subscription's own handlers
 * share a flag that tells a plain completion whether an answer came.
 */
#include "game/server/purchase/remote/RemoteSender.h"

#include <memory>
#include <utility>

#include "framework/core/container/DiExtends.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/utility/Nuvela.h"
#include "game/server/apis/Api.h"
#include "game/server/apis/purchase/ReceiptRequest.h"
#include "game/server/pipeline/DoAipResponse.h"
#include "game/server/response/Store.h"
#include "game/server/response/UserLevelResponse.h"
#include "platform/engine/log/Debug.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observables/Throw.h"

namespace DravoExtarnal::Purchase::Remote {

namespace {

namespace Db = Selvora::VxModule::Database;
using Selvora::Scripts::Utility::NuvelaData;
using Selvora::Scripts::Utility::NuvelaExtensions;
namespace Response = Selvora::VxModule::Network::Response;
using Selvora::VxModule::Network::Response::UserLevelResponse;

// The message is optional in an answer; a missing one becomes an empty text, so the exception can
// still be made.
std::string ServerMessage(const UserLevelResponse& answer) { return answer.Message().value_or(""); }

}  // namespace

// Compares in the store's naming: each pack's identifier goes through StoreProductId and the
// result is matched with product.id. A pack without an identifier is passed over before it is
// dereferenced.
Db::Held<Db::Dia> RemoteSender::PackOf(const store::Product& product) const {
    return Db::HeldLookup::First(NuvelaData::MasterDataManager().Data(), &Db::MasterData::Dias, [&](const Db::Dia& pack) {
        return pack.Identifier() && settings_.StoreProductId(*pack.Identifier()) == product.id;
    });
}

rx::Observable<rx::Unit> RemoteSender::SendReceipt(const std::string& receipt, const store::ProductPtr& product,
                                                   lang::Object option) {
    (void)option;
    // Declared outside the try block because the stream below captures it. Whatever is thrown
    // while it is being filled reaches the caller as an error stream, not as an exception.
    rx::Observable<UserLevelResponse> call;
    try {
        // Must precede PackOf, which takes the product by reference.
        if (!product) throw lang::ArgumentNullException("product");
        const Db::Held<Db::Dia> pack = PackOf(*product);
        if (!pack) throw lang::KeyNotFoundException("no master pack is sold as the product \"" + product->id + "\"");
        const ::VxModule::Network::Apis::Purchase::ReceiptRequest request(Selvora::Scripts::Utility::Nuvela::RequestBase(),
                                                                         pack->ID(), receipt);
        call = Dravo::Di::DiExtends::GetManager<Selvora::VxModule::Network::Apis::Api>(*this)
                   .Provided()
                   .Purchase()
                   .ReceiptAsObservable(request);
    } catch (...) {
        return rx::Throw<rx::Unit>(std::current_exception());
    }
    // Captures the call by value and not the sender, so the lambda itself does not need this
    // object to be alive at subscription.
    return rx::Create<rx::Unit>([call](rx::Observer<rx::Unit> observer) {
        // The pipeline ends every failure in a plain completion; a completion without an
        // accepted or refused answer must not read as a credited receipt.
        auto answered = std::make_shared<bool>(false);
        return NuvelaExtensions::DoAipResponse<UserLevelResponse>(
                   call,
                   [observer](const UserLevelResponse& answer) {
                       engine::Debug::Log("OnSuccess");
                       // Stored before OnNext, so a subscriber that reacts to the unit already
                       // reads the updated user data.
                       Response::Store(NuvelaData::UserDataManager(), answer);
                       observer.OnNext(rx::Unit{});
                       observer.OnCompleted();
                   },
                   [observer](const UserLevelResponse& answer) {
                       engine::Debug::Log("OnResultError");
                       observer.OnError(std::make_exception_ptr(lang::Exception(ServerMessage(answer))));
                   },
                   [observer](const UserLevelResponse& answer) {
                       engine::Debug::Log("OnResponseError");
                       observer.OnError(std::make_exception_ptr(lang::Exception(ServerMessage(answer))));
                   })
            .Subscribe(
                [answered](const UserLevelResponse& answer) {
                    *answered = answer.IsSuccess() || answer.IsResultError();
                },
                [answered, observer] {
                    // A refused answer ends in its callback, once the player has closed the dialog.
                    if (!*answered) {
                        // A transport failure, for example, brings no value: the flag is still
                        // false at completion and the stream ends here with an error. After an
                        // accepted answer the flag is true and this step is skipped.
                        observer.OnError(std::make_exception_ptr(
                            lang::InvalidOperationException("the receipt check ended without an answer")));
                    }
                });
    });
}

}  // namespace DravoExtarnal::Purchase::Remote
