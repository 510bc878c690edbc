/*
 * Keeps a toggle's label in step with the entry held in its reactive property, from Awake until
 * the component goes.
 */
#include "devtools/debugmenu/SelvoraDebugSelectItem.h"

#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/Toggle.h"

SelvoraDebugSelectItem::SelvoraDebugSelectItem() = default;
SelvoraDebugSelectItem::~SelvoraDebugSelectItem() = default;

void SelvoraDebugSelectItem::SetWidgets(ui::Toggle* toggle, ui::Text* name) {
    _toggle = toggle;
    _txtname = name;
}

void SelvoraDebugSelectItem::Awake() {
    // A reactive property hands its current value to a new subscriber, so an entry set before
    // Awake still reaches the label.
    SelvoraData.AsObservable()
        .Subscribe([this](const ::SelvoraData& entry) {
            if (ui::Text* label = _txtname.Get()) label->SetText(entry.Name);
        })
        .AddTo(*this);
}
