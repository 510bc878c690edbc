/*
 * Shows one costume to be made at the atelier, with a row for each material it needs, and reports
 * a tap on the make button. Data arrives through reactive properties: a costume set on the panel
 * runs its Show, which rebuilds the rows and pushes one material into each, and the row's own
 * subscription fills in its texts. SetWidgets has to run before the panel's Start, which connects
 * only the buttons it finds then.
 */
#include "game/kit/items/AtelierDetail.h"

#include <string>

#include "framework/core/extends/PrimitiveExtensions.h"
#include "framework/presentation/dialog/Dialog.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/utility/AssetManager.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"

namespace Selvora::Scripts::Ui {

namespace {

namespace Db = VxModule::Database;
using Dravo::Utilities::Extends::PrimitiveExtensions;
using Utility::AssetManager;
using Utility::NuvelaData;
using Utility::NuvelaExtensions;

// Does nothing when the label was never set or is gone, so a template may leave out widgets.
void SetText(const engine::Handle<ui::RichText>& label, std::string text) {
    if (auto* l = label.Get()) l->SetText(std::move(text));
}

void SetActive(const engine::Handle<ui::Button>& button, bool active) {
    if (auto* b = button.Get()) b->gameObject().SetActive(active);
}

}  // namespace

// ---- MaterialItemRow

namespace Atelier {

void MaterialItemRow::SetWidgets(const Widgets& widgets) {
    _imgIcon = widgets.ImgIcon;
    _txtName = widgets.TxtName;
    _txtUserValue = widgets.TxtUserValue;
    _txtValue = widgets.TxtValue;
}

void MaterialItemRow::Start() {
    EpisodeAvatarMaterialProperty
        .Subscribe([this](const Db::Held<Db::EpisodeAvatarMaterial>& material) {
            // A null material is ignored and leaves the row as it is.
            if (material) Show(*material);
        })
        .AddTo(*this);
}

void MaterialItemRow::Show(const Db::EpisodeAvatarMaterial& material) {
    // A material the master lacks keeps its name and icon as they are; its counts still show.
    if (const auto item = NuvelaData::MasterItemData(material.ItemID())) {
        SetText(_txtName, item->Name().value_or(""));
        if (auto* icon = _imgIcon.Get()) {
            const auto* atlas = engine::Resources::Current().LoadSpriteAtlas(MaterialSprites);
            // Without the atlas the icon is cleared, so it does not go on showing an earlier item.
            icon->SetSprite(atlas != nullptr ? atlas->GetSprite(item->ImageID().value_or("")) : nullptr);
        }
    }
    const auto held = NuvelaData::UserItemData(material.ItemID());
    const std::int32_t count = held ? held->Value() : 0;
    if (auto* label = _txtUserValue.Get()) {
        label->SetText(PrimitiveExtensions::Numbers(count));
        // Holding 3 of 5 is red and 5 of 5 is black. Without a record of the item the count shows
        // as 0 and is red, even if none is required.
        label->SetColor(!held || count < material.Value() ? engine::Color::red() : engine::Color::black());
    }
    SetText(_txtValue, PrimitiveExtensions::Numbers(material.Value()));
}

}  // namespace Atelier

// ---- AtelierDetail

void AtelierDetail::SetWidgets(const Widgets& widgets) {
    _imgAtelier = widgets.ImgAtelier;
    _txtName = widgets.TxtName;
    _txtDetail = widgets.TxtDetail;
    _txtCaution = widgets.TxtCaution;
    _contentsMaterialParent = widgets.ContentsMaterialParent;
    _materialItemRow = widgets.MaterialItemRow;
    _btnEmpty = widgets.BtnEmpty;
    _btnDone = widgets.BtnDone;
}

void AtelierDetail::Start() {
    // Emptied when the panel comes up, and again for each costume shown (Show).
    if (auto* parent = _contentsMaterialParent.Get())
        for (std::int32_t i = parent->childCount() - 1; i >= 0; --i) engine::Destroy(&parent->GetChild(i).gameObject());
    // Subscribed after the clearing above, so that the rows Show builds are not among the children
    // destroyed there.
    EpisodeAvatarProperty
        .Subscribe([this](const Db::Held<Db::EpisodeAvatar>& episodeAvatar) {
            if (episodeAvatar) Show(*episodeAvatar);
        })
        .AddTo(*this);
    if (auto* empty = _btnEmpty.Get())
        empty->OnClickAsObservable()
            .Subscribe([](const rx::Unit&) {
                auto notice = Common::Ui::Dialog::Dialog::Notice();
                notice->Message.SetValueAndForceNotify(std::string(ShortageMessage));
                // Detached rather than tied to the panel, unlike the click subscription around it,
                // so the panel's end does not cut it off.
                notice->OpenAsObservable().Subscribe([](const auto&) {}).Detach();
            })
            .AddTo(*this);
    if (auto* done = _btnDone.Get())
        done->OnClickAsObservable()
            .Subscribe([this](const rx::Unit&) { _onSelectedSubject.OnNext(EpisodeAvatarProperty.Value()); })
            .AddTo(*this);
}

void AtelierDetail::Show(const Db::EpisodeAvatar& episodeAvatar) {
    const auto avatar = NuvelaData::MasterAvatarData(episodeAvatar.AvatarID());
    // The old rows are removed from the last index down: DestroyImmediate takes a child out at
    // once, and counting up would skip the one that moves into its place.
    auto* parent = _contentsMaterialParent.Get();
    // A later costume (the next on offer once one is made) replaces the earlier one's rows.
    if (parent != nullptr)
        for (std::int32_t i = parent->childCount() - 1; i >= 0; --i)
            engine::DestroyImmediate(&parent->GetChild(i).gameObject());
    // Without a parent or a row template no rows are made, but the texts, the picture and the
    // buttons are still updated.
    if (parent != nullptr && _materialItemRow != nullptr) {
        for (const auto& material : NuvelaExtensions::Materials(episodeAvatar)) {
            auto& row = engine::Instantiate(*_materialItemRow, parent);
            if (auto* view = row.GetComponentInChildren<Atelier::MaterialItemRow>(true))
                view->EpisodeAvatarMaterialProperty.SetValueAndForceNotify(material);
        }
    }
    // A costume the master lacks blanks both texts, while the picture stays as it was.
    SetText(_txtName, avatar ? avatar->Name().value_or("") : "");
    SetText(_txtDetail, avatar ? avatar->Description().value_or("") : "");
    if (avatar)
        AssetManager::LoadingAvatarAsObservable(avatar->ImageID().value_or(""))
            .Subscribe([this](const AssetManager::Picture& picture) {
                // The image is looked up when the picture arrives, since it may be gone by then.
                if (auto* image = _imgAtelier.Get()) image->SetTexture(picture);
            })
            .AddTo(*this);
    // Decided once per Show: with enough materials the make button is active and the caution
    // hidden, otherwise the shortage button and the caution appear. A later change in the held
    // items shows only when a costume is set again.
    const bool enough = NuvelaExtensions::IsEnoughMaterials(episodeAvatar);
    if (auto* caution = _txtCaution.Get()) caution->SetEnabled(!enough);
    SetActive(_btnDone, enough);
    SetActive(_btnEmpty, !enough);
}

}  // namespace Selvora::Scripts::Ui
