#pragma once

#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Gacha {

// The provision rates of one gacha: the text resource "Texts/Gacha/" + the file name (empty when
// there is none).
class ProvisionRatePanel : public engine::Component {
public:
    static constexpr const char* TextFolder = "Texts/Gacha/";

    rx::ReactiveProperty<std::string> FileNameProperty{std::string()};

    void SetWidgets(ui::RichText* message, ui::Button* close);

protected:
    void Start() override;

private:
    engine::Handle<ui::RichText> _txtMessage;
    engine::Handle<ui::Button> _btnClose;
};

}  // namespace Selvora::Scripts::Gacha
