#pragma once

#include <optional>
#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// Shows the take-over code the server handed out. The owner sets the texts; a missing one is
// not shown. Its no button hides it.
class TakeoverCompPanel : public engine::Component {
public:
    rx::ReactiveProperty<std::optional<std::string>> CodeProperty{std::nullopt};
    rx::ReactiveProperty<std::optional<std::string>> PassProperty{std::nullopt};

    // Set by the template; every widget is required.
    void SetWidgets(ui::RichText* code, ui::RichText* pass, ui::Button* no) {
        _txtCode = code;
        _txtPass = pass;
        _btnNo = no;
    }

protected:
    void Awake() override;

private:
    engine::Handle<ui::RichText> _txtCode;
    engine::Handle<ui::RichText> _txtPass;
    engine::Handle<ui::Button> _btnNo;
};

}  // namespace Selvora::Scripts::Ui
