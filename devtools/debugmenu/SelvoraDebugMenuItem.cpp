/*
 * Keeps one menu entry's widgets behind handles and reads them at the moment of the call, so the
 * getters give what the fields show now and not what they held when set.
 */
#include "devtools/debugmenu/SelvoraDebugMenuItem.h"

#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Toggle.h"

void SelvoraDebugMenuItem::SetWidgets(const Widgets& widgets) {
    _toggle = widgets.Toggle;
    _menu = widgets.Menu;
    _inputField1 = widgets.InputField1;
    _inputField2 = widgets.InputField2;
    _toggleFlag1 = widgets.ToggleFlag1;
}

std::string SelvoraDebugMenuItem::InputText1() const {
    const ui::InputField* field = _inputField1.Get();
    return field != nullptr ? field->text() : std::string();
}

std::string SelvoraDebugMenuItem::InputText2() const {
    const ui::InputField* field = _inputField2.Get();
    return field != nullptr ? field->text() : std::string();
}

// False stands both for a toggle that is off and for no toggle at all; a caller cannot tell the
// two apart.
bool SelvoraDebugMenuItem::Flag1() const {
    const ui::Toggle* flag = _toggleFlag1.Get();
    return flag != nullptr && flag->isOn();
}
