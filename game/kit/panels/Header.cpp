/*
 * Shows the player's data and refills tickets by the clock. Awake ties the labels, slider and
 * icons to properties of the shared user-data manager, so a change made there redraws them. The
 * ticket time starts Countdown, which runs Tick ten times a second. Once a period has passed, Tick
 * writes the new count and time back to the manager, and the changed time starts Countdown again.
 */
#include "game/kit/panels/Header.h"

#include <algorithm>
#include <string>

#include "framework/core/extends/PrimitiveExtensions.h"
#include "framework/presentation/ui/UiExtends.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/time/DateTimeEx.h"
#include "game/kit/text/TextFormatExtends.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/observables/Timer.h"
#include "platform/rx/operators/DistinctUntilChanged.h"

namespace Selvora::Scripts::Ui {

namespace {

using Dravo::Utilities::Extends::PrimitiveExtensions;
using Utility::NuvelaData;

void ShowNumber(const engine::Handle<ui::RichText>& label, std::int32_t value) {
    if (auto* text = label.Get()) text->SetText(PrimitiveExtensions::Numbers(value));
}

}  // namespace

rx::Observable<rx::Unit> Header::Initialize(const Dravo::Procedure::Scene::INavigationService::Argument&) {
    return rx::Return(rx::Unit{});
}

// Both lists grow together, so index i means the same ticket in each. Add the slots before Awake,
// which goes through them once to show or hide them.
void Header::AddIconCharaTicket(engine::GameObject& slot, ui::Image& icon) {
    _iconCharaTicketBase.emplace_back(slot);
    _iconCharaTicket.emplace_back(icon);
}

void Header::Awake() {
    auto& user = NuvelaData::UserDataManager();
    // With a maximum of 3 and five slots, slots 0 to 2 are shown and the other two hidden.
    for (std::size_t i = 0; i < _iconCharaTicketBase.size(); ++i)
        if (auto* slot = _iconCharaTicketBase[i].Get())
            slot->SetActive(static_cast<std::int32_t>(i) < user.CurrentMaxTicketValue());

    user.UserNameProperty()
        .Subscribe([this](const std::optional<std::string>& name) {
            if (auto* label = _txtName.Get()) Dravo::URP::Ui::UiExtends::SetText(*label, name.value_or(""));
        })
        .AddTo(*this);
    user.LevelProperty().Subscribe([this](std::int32_t level) { ShowNumber(_txtLevel, level); }).AddTo(*this);
    user.MoneyProperty().Subscribe([this](std::int32_t money) { ShowNumber(_txtMoney, money); }).AddTo(*this);
    user.DiaProperty().Subscribe([this](std::int32_t dia) { ShowNumber(_txtDia, dia); }).AddTo(*this);
    // The bounds come from the level held at this moment, and a level change alone does not redraw
    // the slider. Set the level before its progress, or the range belongs to the old level.
    user.LevelProgressProperty()
        .Subscribe([this, &user](std::int32_t progress) {
            auto* slider = _levelSlider.Get();
            if (slider == nullptr) return;
            const auto master = NuvelaData::MasterDataManager().Data();
            // Used when the master or its list is absent; static, so that `rows` can refer to it.
            static const std::vector<VxModule::Database::PositionList> none;
            const auto& rows = master && master->PositionLists() ? *master->PositionLists() : none;
            const auto [before, after] = VxModule::Database::PositionList::WorkBeforeAfter(rows, user.LevelProperty().Value());
            slider->SetMinValue(static_cast<float>(before));
            slider->SetMaxValue(static_cast<float>(after));
            slider->SetValue(static_cast<float>(progress));
        })
        .AddTo(*this);
    // A count of 2 with three icons paints icons 0 and 1 white and icon 2 in the disabled colour.
    user.CharaTicketProperty()
        .Subscribe([this](std::int32_t count) {
            for (std::size_t i = 0; i < _iconCharaTicket.size(); ++i)
                if (auto* icon = _iconCharaTicket[i].Get())
                    icon->SetColor(static_cast<std::int32_t>(i) < count ? engine::Color::white() : _disableColor);
        })
        .AddTo(*this);
    // Only a different time restarts the countdown; notifying the same time again leaves the
    // running one alone.
    user.CharaTicketTimerProperty()
        .AsObservable()
        .DistinctUntilChanged()
        .Subscribe([this](const lang::DateTime& time) { Countdown(time); })
        .AddTo(*this);
}

void Header::Countdown(lang::DateTime time) {
    // Drops the old timer first, so at most one runs and the early return below leaves none.
    countdown_.Set(rx::Disposable());
    auto& user = NuvelaData::UserDataManager();
    if (user.IsMaxCharaTicket() || time == lang::DateTime::MinValue()) {
        if (auto* label = _txtTimer.Get()) label->SetText("");
        return;
    }
    countdown_.Set(rx::Interval(0.1).Subscribe([this, time](std::int64_t) { Tick(time); }));
}

void Header::Tick(lang::DateTime time) {
    const lang::TimeSpan period = lang::TimeSpan::FromMinutes(TicketRecoveryMinutes);
    const lang::TimeSpan span = VxModule::Common::DateTimeEx::JpNow() - time;
    if (span < period) {
        if (auto* label = _txtTimer.Get())
            label->SetText(Settings::TextFormatExtends::ToHoursOnMinutesSeconds(period - span));
        return;
    }
    auto& user = NuvelaData::UserDataManager();
    // Whole periods only. After 250 minutes, 250 / 120 gives 2 tickets and the time moves on by
    // 240, so the 10 minutes left over still count and the label goes on from 110 minutes.
    const std::int64_t periods = span.Ticks() / period.Ticks();
    // Capped at the maximum: a long absence must not show more tickets than a player can hold.
    const std::int64_t count = std::min<std::int64_t>(user.CharaTicketProperty().Value() + periods,
                                                      user.CurrentMaxTicketValue());
    // The count is written before the time, because the new time runs Countdown, which asks
    // whether the tickets are full.
    user.CharaTicketProperty().SetValueAndForceNotify(static_cast<std::int32_t>(count));
    // Restarts the countdown from the new time through the subscription above.
    user.CharaTicketTimerProperty().SetValueAndForceNotify(
        time + lang::TimeSpan(period.Ticks() * periods));
}

}  // namespace Selvora::Scripts::Ui
