#pragma once

#include <optional>
#include <string>

#include "game/data/manager/Held.h"
#include "game/data/users/UserMessage.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/Image.h"

namespace Selvora::Scripts::Ui {

// One message of the favourite character, beside the character's icon. Its text goes to the rich
// text label or the plain text on the label's object, whichever the template gives it.
class MessageListRow : public engine::Component {
public:
    // A text shown as it is; no screen pushes one.
    rx::ReactiveProperty<std::optional<std::string>> StringProperty{std::nullopt};
    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::Users::UserMessage>> UserMessageProperty{
        nullptr};

    // `txtMessage`: any component on the label's object.
    void SetWidgets(ui::Image* imgCharaIcon, engine::Component* txtMessage);

protected:
    void Start() override;

private:
    engine::Handle<ui::Image> _imgCharaIcon;
    engine::Handle<engine::Component> _txtMessage;
};

}  // namespace Selvora::Scripts::Ui
