#pragma once

#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"

namespace ui {
class InputField;
class Toggle;
}  // namespace ui

// One entry of the debug menu's toggle group; only Scenario does anything on Done.
class SelvoraDebugMenuItem : public engine::Component {
public:
    enum class MenuType { Question = 0, Talk = 1, Order = 2, Present = 3, Scenario = 4 };

    struct Widgets {
        ui::Toggle* Toggle = nullptr;
        MenuType Menu = MenuType::Question;
        ui::InputField* InputField1 = nullptr;
        ui::InputField* InputField2 = nullptr;
        ui::Toggle* ToggleFlag1 = nullptr;
    };
    // Set by the template.
    void SetWidgets(const Widgets& widgets);

    MenuType Menu() const { return _menu; }
    // What each input field shows; empty without one.
    std::string InputText1() const;
    std::string InputText2() const;
    bool Flag1() const;

private:
    engine::Handle<ui::Toggle> _toggle;
    MenuType _menu = MenuType::Question;
    engine::Handle<ui::InputField> _inputField1;
    engine::Handle<ui::InputField> _inputField2;
    engine::Handle<ui::Toggle> _toggleFlag1;
};
