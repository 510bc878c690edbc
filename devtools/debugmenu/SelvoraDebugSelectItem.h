#pragma once

#include "devtools/debugmenu/SelvoraData.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"

namespace ui {
class Text;
class Toggle;
}  // namespace ui

// One character toggle of the debug menu: each entry it is given writes its name on the label.
class SelvoraDebugSelectItem : public engine::Component {
public:
    SelvoraDebugSelectItem();
    ~SelvoraDebugSelectItem() override;

    // Set by the template.
    void SetWidgets(ui::Toggle* toggle, ui::Text* name);

    ui::Toggle* Toggle() const { return _toggle.Get(); }
    rx::ReactiveProperty<::SelvoraData> SelvoraData{::SelvoraData{}};

protected:
    void Awake() override;

private:
    engine::Handle<ui::Toggle> _toggle;
    engine::Handle<ui::Text> _txtname;
};
