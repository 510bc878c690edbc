/*
 * Wires two take-over panels through shared helpers when they awake: one turns a press of no into
 * a cancel sound and a hidden panel, the other copies a property's text to its label. The
 * subscriptions are tied to the panel, which is why the helpers may capture it by reference.
 */
#include "framework/core/container/DiExtends.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/shell/terms/TakeoverCompPanel.h"
#include "game/shell/terms/TakeoverPanel.h"
#include "platform/engine/objects/GameObject.h"

namespace Selvora::Scripts::Ui {

namespace {
// The take-over panels are hidden, not destroyed: the owner makes a new one on each open.
void HideOnNo(engine::Component& panel, ui::Button* no) {
    if (no == nullptr) return;
    no->OnClickAsObservable()
        .Subscribe([&panel](const rx::Unit&) {
            Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(panel).SePlayer().Play(
                Dravo::Audio::SourceType::SeEnum::Cancel, 0);
            panel.gameObject().SetActive(false);
        })
        .AddTo(panel);
}

void ShowPresent(engine::Component& panel, rx::ReactiveProperty<std::optional<std::string>>& property,
                 const engine::Handle<ui::RichText>& label) {
    property
        .Subscribe([label](const std::optional<std::string>& text) {
            // A missing text leaves the label as it is: after "AB12", setting the property to
            // nullopt still shows "AB12".
            if (!text) return;
            if (auto* shown = label.Get()) shown->SetText(*text);
        })
        .AddTo(panel);
}
}  // namespace

void TakeoverPanel::Awake() { HideOnNo(*this, _btnNo.Get()); }

void TakeoverCompPanel::Awake() {
    HideOnNo(*this, _btnNo.Get());
    ShowPresent(*this, CodeProperty, _txtCode);
    ShowPresent(*this, PassProperty, _txtPass);
}

}  // namespace Selvora::Scripts::Ui
