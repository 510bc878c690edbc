#pragma once

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/resources/Template.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace Selvora::Scripts::Scene {

// The favourite character's messages under its nickname, fetched from the server each time the
// screen comes up and never stored.
class MessageScene : public engine::Component {
public:
    struct Widgets {
        ui::RichText* TxtTitle = nullptr;
        ui::ScrollRect* ScrollRect = nullptr;
        ui::RectTransform* ContentsParent = nullptr;
        const engine::Template* MessageListRowL = nullptr;
        // The other side of the chat; no message uses it.
        const engine::Template* MessageListRowR = nullptr;
    };

    void SetWidgets(const Widgets& widgets);

protected:
    void Start() override;

private:
    engine::Handle<ui::RichText> _txtTitle;
    engine::Handle<ui::ScrollRect> _scrollRect;
    engine::Handle<ui::RectTransform> _contentsParent;
    const engine::Template* _messageListRow_L = nullptr;
    const engine::Template* _messageListRow_R = nullptr;
};

}  // namespace Selvora::Scripts::Scene
