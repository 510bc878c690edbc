#pragma once

#include <vector>

#include "framework/core/scene/INavigationService.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/lang/DateTime.h"
#include "platform/rx/Unit.h"
#include "platform/rx/disposables/SerialDisposable.h"
#include "platform/rx/observables/Observable.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Slider.h"

namespace Selvora::Scripts::Ui {

// The header of a screen: the player's name, level and its progress, money, dia and club
// tickets, from the user-data manager's reactive values, and the local ticket refill between
// server answers (one ticket per 120 minutes since the last use, up to the maximum). Made by the
// header hook for each screen; everything it subscribes ends with it.
class Header : public engine::Component {
public:
    static constexpr int TicketRecoveryMinutes = 120;

    // A unit, then completion, at once; the header is set up when it is created.
    rx::Observable<rx::Unit> Initialize(const Dravo::Procedure::Scene::INavigationService::Argument& argument);

    // Set by the template.
    void SetTxtName(ui::RichText* label) { _txtName = label; }
    void SetTxtLevel(ui::RichText* label) { _txtLevel = label; }
    void SetTxtMoney(ui::RichText* label) { _txtMoney = label; }
    void SetTxtDia(ui::RichText* label) { _txtDia = label; }
    void SetTxtTimer(ui::RichText* label) { _txtTimer = label; }
    void SetLevelSlider(ui::Slider* slider) { _levelSlider = slider; }
    void AddIconCharaTicket(engine::GameObject& slot, ui::Image& icon);
    void SetDisableColor(engine::Color color) { _disableColor = color; }

protected:
    void Awake() override;
    void OnDestroy() override { countdown_.Dispose(); }

private:
    void Countdown(lang::DateTime time);
    void Tick(lang::DateTime time);

    engine::Handle<ui::RichText> _txtName;
    engine::Handle<ui::RichText> _txtLevel;
    engine::Handle<ui::RichText> _txtMoney;
    engine::Handle<ui::RichText> _txtDia;
    engine::Handle<ui::RichText> _txtTimer;
    engine::Handle<ui::Slider> _levelSlider;
    std::vector<engine::Handle<engine::GameObject>> _iconCharaTicketBase;
    std::vector<engine::Handle<ui::Image>> _iconCharaTicket;
    engine::Color _disableColor{0.75f, 0.75f, 0.75f, 1};
    rx::SerialDisposable countdown_;
};

}  // namespace Selvora::Scripts::Ui
