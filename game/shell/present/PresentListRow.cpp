/*
 * Shows one present and passes clicks on its button to whoever listens. Start subscribes to the
 * present property, and each non-null value goes through Show, which picks pictures and name by
 * the kind of present and then writes the time limit. A click publishes the held present through
 * OnReceiptAsObservable; the row itself sends no request and does not change on a click.
 */
#include "game/shell/present/PresentListRow.h"

#include <optional>
#include <string>

#include "game/kit/text/TextFormatExtends.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/kit/items/ItemSprites.h"
#include "game/kit/items/RewardLook.h"
#include "platform/engine/objects/GameObject.h"

namespace Selvora::Scripts::Ui {

namespace {

namespace Db = VxModule::Database;
using Settings::TextFormatExtends;
using Settings::TextLabelExtends;

void SetSprite(const engine::Handle<ui::Image>& image, std::string_view atlas, const std::optional<std::string>& name) {
    if (auto* i = image.Get()) i->SetSprite(ItemSprites::Get(atlas, name));
}

// Switches the whole game object of the picture, so its sprite is kept while it is hidden.
void SetShown(const engine::Handle<ui::Image>& image, bool shown) {
    if (auto* i = image.Get()) i->gameObject().SetActive(shown);
}

void SetRowText(const engine::Handle<ui::RichText>& label, std::string text) {
    if (auto* l = label.Get()) l->SetText(std::move(text));
}

}  // namespace

void PresentListRow::SetWidgets(const Widgets& widgets) {
    _imgIcon = widgets.ImgIcon;
    _imgChara = widgets.ImgChara;
    _txtName = widgets.TxtName;
    _txtPeriod = widgets.TxtPeriod;
    _btnReceipt = widgets.BtnReceipt;
}

void PresentListRow::Start() {
    UserPresentProperty
        .Subscribe([this](const Present& present) {
            if (present) Show(*present);
        })
        .AddTo(*this);
    if (auto* button = _btnReceipt.Get())
        button->OnClickAsObservable()
            .Subscribe([this](const rx::Unit&) {
                // Reads the present at the click, so a value pushed later is the one published;
                // before the first value the click is ignored.
                if (const Present& present = UserPresentProperty.Value()) OnReceiptAsObservable.OnNext(present);
            })
            .AddTo(*this);
}

// The kinds are tested in a fixed order and the first match decides. A present of none of these
// kinds keeps the previous pictures and name, and only its time limit is written.
void PresentListRow::Show(const Db::Users::UserPresent& present) {
    if (present.IsItemPresent()) {
        const RewardLook look = RewardLook::Of(RewardKind::Item, present.ItemID());
        SetSprite(_imgIcon, look.Atlas, look.Icon);
        // Hidden explicitly, because a row that showed an avatar before would otherwise keep that
        // character's picture beside the item.
        SetShown(_imgChara, false);
        // Only items carry a count: a name of "Ticket" with a value of 3 reads "Ticket x 3", while
        // staff and avatars show the bare name.
        SetRowText(_txtName, look.Name + " x " + std::to_string(present.Value()));
    } else if (present.IsStaffPresent()) {
        const RewardLook look = RewardLook::Of(RewardKind::Staff, present.StaffID());
        SetSprite(_imgIcon, look.Atlas, look.Icon);
        SetShown(_imgChara, false);
        SetRowText(_txtName, look.Name);
    } else if (present.IsAvatarPresent()) {
        const RewardLook look = RewardLook::Of(RewardKind::Avatar, present.AvatarID());
        SetSprite(_imgIcon, look.Atlas, look.Icon);
        SetSprite(_imgChara, ItemSprites::GachaItems, look.CharacterSpell);
        SetShown(_imgChara, true);
        SetRowText(_txtName, look.Name);
    } else if (present.IsStillVoicePresent()) {
        const RewardLook look = RewardLook::Of(RewardKind::StillVoice, present.StillVoiceID());
        SetSprite(_imgChara, ItemSprites::GachaItems, look.CharacterSpell);
        // The list's own words, not the label's; another category leaves the row as it was.
        const char* name = nullptr;
        switch (look.StillVoiceCategory) {
            case RewardLook::Voice: name = "ボイス"; break;
            case RewardLook::Still: name = "スチル"; break;
            case RewardLook::StillAndVoice: name = "スチル & ボイス"; break;
            default: break;
        }
        // Name and icon change together or not at all, so a category without a name here never
        // pairs a new icon with an old name.
        if (name != nullptr) {
            SetRowText(_txtName, name);
            SetSprite(_imgIcon, look.Atlas, look.Icon);
        }
    }
    if (auto* period = _txtPeriod.Get())
        TextLabelExtends::SetTextKeyFormat(*period, "ReceiptLimit",
                                           TextFormatExtends::ToFullDateTime(present.ReceiptDays()));
}

}  // namespace Selvora::Scripts::Ui
