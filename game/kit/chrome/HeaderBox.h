#pragma once

#include "game/kit/chrome/ChromeBarBox.h"

namespace Selvora::Scripts::Scene::Box {

// The header of every screen but the full-screen ones (the tapping game keeps its header).
class HeaderBox : public ChromeBarBox {
public:
    static bool IsEnableScene(const NavigationArgument& argument);

    // Set by the hook template: the template of the Header.
    void SetHeader(const engine::Template* header) { _header = header; }

protected:
    const engine::Template* BarTemplate() const override { return _header; }
    bool Enabled(const NavigationArgument& argument) const override { return IsEnableScene(argument); }
    rx::Observable<rx::Unit> Initialize(engine::GameObject& made, const NavigationArgument& argument) override;

private:
    const engine::Template* _header = nullptr;
};

}  // namespace Selvora::Scripts::Scene::Box
