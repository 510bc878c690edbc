#pragma once

#include "game/kit/chrome/ChromeBarBox.h"

namespace Selvora::Scripts::Scene::Box {

// The footer of every screen but the full-screen ones and the tapping game.
class FooterBox : public ChromeBarBox {
public:
    static bool IsEnableScene(const NavigationArgument& argument);

    // Set by the hook template: the template of the Footer.
    void SetFooter(const engine::Template* footer) { _footer = footer; }

protected:
    const engine::Template* BarTemplate() const override { return _footer; }
    bool Enabled(const NavigationArgument& argument) const override { return IsEnableScene(argument); }
    rx::Observable<rx::Unit> Initialize(engine::GameObject& made, const NavigationArgument& argument) override;

private:
    const engine::Template* _footer = nullptr;
};

}  // namespace Selvora::Scripts::Scene::Box
