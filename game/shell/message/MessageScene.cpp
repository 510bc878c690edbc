/*
 * Builds the message list anew whenever the scene starts. Start writes the title, clears the rows
 * already under the parent and asks the server for the messages. The answer, in a later frame,
 * makes one row per message and hands each its message through the row's property.
 */
#include "game/shell/message/MessageScene.h"

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/ui/UiExtends.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/utility/Nuvela.h"
#include "game/server/apis/Api.h"
#include "game/server/pipeline/DoAipResponse.h"
#include "game/server/response/MessageResponse.h"
#include "game/kit/items/ItemSprites.h"
#include "game/shell/message/MessageListRow.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"

namespace Selvora::Scripts::Scene {

namespace {

namespace Db = VxModule::Database;
using Dravo::Di::DiExtends;
using Dravo::URP::Ui::UiExtends;
using Utility::NuvelaData;
using Utility::NuvelaExtensions;
using VxModule::Network::Response::MessageResponse;

}  // namespace

// Has to come before Start, which reads the widgets once. The row templates stay plain pointers
// that the scene does not own.
void MessageScene::SetWidgets(const Widgets& widgets) {
    _txtTitle = widgets.TxtTitle;
    _scrollRect = widgets.ScrollRect;
    _contentsParent = widgets.ContentsParent;
    _messageListRow_L = widgets.MessageListRowL;
    _messageListRow_R = widgets.MessageListRowR;
}

void MessageScene::Start() {
    if (auto* title = _txtTitle.Get()) {
        const auto character = NuvelaData::UrgeSelectedCharacter();
        // With no character selected the title is emptied and does not keep the template's text.
        UiExtends::SetText(*title, character ? Ui::ItemSprites::Text(character->Nickname()) : std::string());
    }
    if (auto* contents = _contentsParent.Get()) {
        auto& parent = contents->transform();
        // Goes from the last child to the first, so the indexes still to visit hold even if a
        // child leaves the list at once. Done before the request, so that it cannot catch rows
        // made from the answer.
        for (std::int32_t i = parent.childCount() - 1; i >= 0; --i)
            engine::Destroy(&parent.GetChild(i).gameObject());
    }

    const VxModule::Network::Apis::Messages::IndexRequest request(Utility::Nuvela::RequestBase());
    auto& api = DiExtends::GetManager<VxModule::Network::Apis::Api>(*this).Provided().Message();
    // The rows are made in the handler given to the pipeline; the subscriber is empty and only
    // sets the request going. The handler uses this directly, which is why the subscription is
    // tied to the scene.
    NuvelaExtensions::DoAipResponse<MessageResponse>(
        api.IndexAsObservable(request),
        [this](const MessageResponse& answer) {
            const auto& data = answer.UserMessageData();
            // Looked up again, since the parent found in Start may have gone while the request was
            // out.
            auto* contents = _contentsParent.Get();
            // Without data, a message list, a parent or a row template the screen simply stays
            // without rows.
            if (!data || !data->UserMessages() || contents == nullptr || _messageListRow_L == nullptr) return;
            for (const auto& message : *data->UserMessages()) {
                // Rows are added in the order of the server's list, without sorting.
                auto& object = engine::Instantiate(*_messageListRow_L, &contents->transform());
                // The message's address is passed on, so the loop has to run by reference: it must
                // point into the answer's own list and not at a copy that ends with the loop step.
                if (auto* row = object.GetComponentInChildren<Ui::MessageListRow>(true))
                    row->UserMessageProperty.SetValueAndForceNotify(Db::Held<Db::Users::UserMessage>(data, &message));
            }
        })
        .Subscribe([](const MessageResponse&) {})
        .AddTo(*this);
    // The post has gone out; its answer comes in a later frame.
    if (auto* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(0);
}

}  // namespace Selvora::Scripts::Scene
