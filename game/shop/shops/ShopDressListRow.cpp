/*
 * Shows a costume in a list row and reports taps on it. Start wires everything: a new value in
 * ValueProperty runs Show, and both buttons publish that property's current value through their
 * subjects. Ownership is read each time Show runs, not watched, so a purchase appears only once
 * the row is given its costume again or is rebuilt.
 */
#include "game/shop/shops/ShopDressListRow.h"

#include <exception>
#include <string>

#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/PrimitiveExtensions.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/utility/AssetManager.h"
#include "platform/engine/log/Debug.h"

namespace Selvora::Scripts::Ui {

namespace {
using Dravo::Utilities::Extends::PrimitiveExtensions;
using Se = Dravo::Audio::SourceType::SeEnum;
using Utility::AssetManager;
using Utility::NuvelaData;

void SetRowActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}
}  // namespace

void ShopDressListRow::SetWidgets(const Widgets& w) {
    _btnContents = w.BtnContents;
    _imgIcon = w.ImgIcon;
    _btnDetail = w.BtnDetail;
    _txtContents = w.TxtContents;
    _imgSelected = w.ImgSelected;
    _imgCoin = w.ImgCoin;
    _imgDia = w.ImgDia;
    _txtValue = w.TxtValue;
    _isPurchased = w.IsPurchased;
}

void ShopDressListRow::Start() {
    // The click handlers copy this lambda, because the local is gone when Start returns.
    auto play = [this](Se se) { Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(*this).SePlayer().Play(se, 0); };
    if (auto* detail = _btnDetail.Get()) {
        detail->SetEnabled(false);
        detail->OnClickAsObservable()
            .Subscribe([this, play](const rx::Unit&) {
                play(Se::Select);
                // Read at the tap, not when wired, so one subscription also serves a costume the
                // row is given later.
                onDetail_.OnNext(ValueProperty.Value());
            })
            .AddTo(*this);
    }
    if (auto* contents = _btnContents.Get())
        contents->OnClickAsObservable()
            .Subscribe([this, play](const rx::Unit&) {
                play(Se::Ok);
                onSelect_.OnNext(ValueProperty.Value());
            })
            .AddTo(*this);
    ValueProperty
        .Subscribe([this](const Costume& costume) {
            // The property starts out null, and Show needs a costume to refer to.
            if (costume) Show(*costume);
        })
        .AddTo(*this);
    if (_imgSelected.Get() != nullptr)
        IsSelectedProperty.Subscribe([this](bool selected) { SetRowActive(_imgSelected, selected); }).AddTo(*this);
}

void ShopDressListRow::Show(const VxModule::Database::Avatar& costume) {
    if (_isPurchased.Get() != nullptr) {
        const bool owned = NuvelaData::UserProssessionAvatarData(costume.ID()) != nullptr;
        SetRowActive(_isPurchased, owned);
        // Set in both directions, so a row given an unowned costume after an owned one can be
        // tapped again.
        if (auto* contents = _btnContents.Get()) contents->SetInteractable(!owned);
    }
    if (auto* label = _txtContents.Get()) label->SetText(costume.Description().value_or(""));
    // One test picks both the number and the mark: Money 1200 shows that price with the coin,
    // while Money 0 and Dia 80 shows the 80 with the dia mark.
    const bool money = costume.Money() > 0;
    if (auto* label = _txtValue.Get())
        label->SetText(PrimitiveExtensions::Numbers(money ? costume.Money() : costume.Dia()));
    SetRowActive(_imgCoin, money);
    SetRowActive(_imgDia, !money);
    // A thumbnail that does not load (none named, a stray name) leaves the template's picture.
    if (_imgIcon.Get() != nullptr)
        AssetManager::LoadingAvatarAsObservable(costume.ImageID().value_or(""))
            .Subscribe(
                [this](const AssetManager::Picture& picture) {
                    // The picture may arrive after the widget has gone, so the handle is asked
                    // again here.
                    if (auto* icon = _imgIcon.Get()) icon->SetTexture(picture);
                },
                [id = costume.ID()](const std::exception_ptr&) {
                    // The ID was copied into the handler, which therefore does not depend on the
                    // costume reference still being valid when a load fails.
                    engine::Debug::LogWarning("ShopDressListRow: no thumbnail for costume " + std::to_string(id));
                })
            .AddTo(*this);
}

}  // namespace Selvora::Scripts::Ui
