/*
 * Fills the detail panel for one drawn prize. Start empties the row containers and subscribes to
 * GachaResultProperty; Show then picks a branch by the prize's TargetType, and the branches set
 * the name, switch the item and exchange frames and add rows. Avatars, episodes, stills and voices
 * with ExFlg set go through CoinFrame, which shows the coins, while items ignore the flag. Rows
 * added for one result are not removed for the next, so one panel serves one result;
 * GachaResultScene makes a new panel for each click.
 */
#include "game/shop/gacha/ResultItemDetail.h"

#include <string_view>
#include <vector>

#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/PrimitiveExtensions.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/utility/AssetManager.h"
#include "game/kit/items/ItemRows.h"
#include "game/kit/items/ItemSprites.h"
#include "game/kit/items/RewardLook.h"
#include "game/kit/faces/ResultRow.h"
#include "game/shop/exchange/ExchangeNames.h"
#include "platform/engine/objects/Objects.h"

namespace Selvora::Scripts::Ui {

namespace {

namespace Db = VxModule::Database;
using Dravo::Utilities::Extends::PrimitiveExtensions;
using Utility::NuvelaData;


// Counts down from the last child, so the indexes still to visit stay valid whether Destroy takes
// effect at once or later.
void Empty(const engine::Handle<engine::Transform>& parent) {
    if (auto* p = parent.Get())
        for (std::int32_t i = p->childCount() - 1; i >= 0; --i) engine::Destroy(&p->GetChild(i).gameObject());
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

void SetText(const engine::Handle<ui::RichText>& label, std::string text) {
    if (auto* l = label.Get()) l->SetText(std::move(text));
}

void SetSprite(const engine::Handle<ui::Image>& image, const std::optional<std::string>& name) {
    // Assigns whatever the lookup returns, unlike SetPicture of the result rows, which keeps the
    // old picture when there is no sprite.
    if (auto* i = image.Get()) i->SetSprite(ItemSprites::Get(ItemSprites::GachaItems, name));
}

Db::Held<Db::Character> CharacterOf(std::int32_t characterId) { return NuvelaData::MasterCharacterData(characterId); }

std::optional<std::string> SpellOf(const Db::Held<Db::Character>& character) {
    return character ? character->Spell() : std::nullopt;
}

}  // namespace

// nullopt means the category has no prefix, and ShowStillVoice then sets no name and adds no rows.
// Otherwise the character name is placed between the prefix and a closing bracket, and the whole
// goes through Title.
std::optional<std::string> ResultItemDetail::StillVoiceLabel(std::int32_t category, const std::string& characterName) {
    const char* prefix = RewardLook::StillVoicePrefix(category);
    if (prefix == nullptr) return std::nullopt;
    return Exchange::ExchangeNames::Title(prefix + characterName + ")");
}

void ResultItemDetail::SetWidgets(const Widgets& w) {
    _txtName = w.TxtName;
    _objItem = w.ObjItem;
    _imgItem = w.ImgItem;
    _imgChara = w.ImgChara;
    _contentsEpisodeStill = w.ContentsEpisodeStill;
    _episodeStillRow = w.EpisodeStillRow;
    _contentsStill = w.ContentsStill;
    _stillRow = w.StillRow;
    _contentsAvatar = w.ContentsAvatar;
    _avatarRow = w.AvatarRow;
    _contentsDetail = w.ContentsDetail;
    _exchangeDetailRow = w.ExchangeDetailRow;
    _itemDescriptionRow = w.ItemDescriptionRow;
    _objExChange = w.ObjExChange;
    _imgExItem = w.ImgExItem;
    _imgExChara = w.ImgExChara;
    _contentsExDetail = w.ContentsExDetail;
    _exItemDetailRow = w.ExItemDetailRow;
    _imgEx = w.ImgEx;
    _txtValue = w.TxtValue;
    _btnClose = w.BtnClose;
}

void ResultItemDetail::Start() {
    // Has to come before the subscription below: Show adds rows to these same containers, and
    // emptying them afterwards would take away the prize's own rows.
    for (const auto* contents : {&_contentsEpisodeStill, &_contentsStill, &_contentsAvatar, &_contentsDetail,
                                 &_contentsExDetail})
        Empty(*contents);
    if (auto* close = _btnClose.Get())
        close->OnClickAsObservable()
            .Subscribe([this](const rx::Unit&) {
                using Se = Dravo::Audio::SourceType::SeEnum;
                Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(*this).SePlayer().Play(Se::Cancel, 0);
                // Closing only deactivates the panel; the object stays until GachaResultScene
                // clears the menu parent for the next one.
                gameObject().SetActive(false);
            })
            .AddTo(*this);
    GachaResultProperty
        .Subscribe([this](const Result& result) {
            if (result) Show(*result);
        })
        .AddTo(*this);
}

// The type of record decides which component is looked up: the template must hold a row
// implementing IResultRow for exactly that type. With another row type the copy is still made but
// gets no data.
template <class T>
void ResultItemDetail::Row(const engine::Template* source, engine::Transform* parent, const T& record) {
    if (source == nullptr || parent == nullptr) return;
    engine::GameObject& made = engine::Instantiate(*source, parent);
    if (auto* row = made.GetComponentInChildren<IResultRow<T>>(true))
        row->ResultRowProperty().SetValueAndForceNotify(record);
}

void ResultItemDetail::Show(const Db::GachaResult& result) {
    // An absent type becomes an empty text, matches no branch and leaves the panel as it is.
    const std::string type = result.TargetType().value_or("");
    if (type == "Item") {
        const RewardLook look = RewardLook::Of(RewardKind::Item, result.TargetID());
        SetText(_txtName, look.Name);
        if (auto* image = _imgItem.Get()) image->SetSprite(ItemSprites::Get(look.Atlas, look.Icon));
        // The description row is fed through DescriptionProperty and not through
        // ResultRowProperty, so Row does not fit here.
        if (_itemDescriptionRow != nullptr && _contentsDetail) {
            engine::GameObject& made = engine::Instantiate(*_itemDescriptionRow, _contentsDetail.Get());
            if (auto* row = made.GetComponentInChildren<ItemDescriptionRow>(true))
                row->DescriptionProperty.SetValueAndForceNotify(look.Description);
        }
        if (auto* chara = _imgChara.Get()) chara->gameObject().SetActive(false);
        // The Ui:: prefix is needed: inside the class a bare Show means the member function, which
        // hides the free helper.
        Ui::Show(_objItem, true);
        Ui::Show(_objExChange, false);
    } else if (type == "Avatar") {
        ShowAvatar(result);
    } else if (type == "Episode") {
        ShowEpisode(result);
    } else if (type == "Still" || type == "Voice") {
        ShowStillVoice(result);
    }
}

void ResultItemDetail::ShowAvatar(const Db::GachaResult& result) {
    const auto avatar = NuvelaData::MasterAvatarData(result.TargetID());
    const RewardLook look = RewardLook::Of(RewardKind::Avatar, result.TargetID());
    SetText(_txtName, look.Name);
    // Both frames go off first; for a prize with ExFlg set, CoinFrame turns the exchange frame
    // back on.
    Ui::Show(_objItem, false);
    Ui::Show(_objExChange, false);
    if (!result.ExFlg()) {
        Row(_avatarRow, _contentsAvatar.Get(), avatar);
        return;
    }
    SetSprite(_imgExItem, look.Icon);
    SetSprite(_imgExChara, look.CharacterSpell);
    CoinFrame(result);
}

void ResultItemDetail::ShowEpisode(const Db::GachaResult& result) {
    const auto episode = NuvelaData::MasterBillingEpisodeData(result.TargetID());
    const auto character = CharacterOf(episode ? episode->CharacterID() : 0);
    SetText(_txtName, episode ? ItemSprites::Text(episode->Title()) : "");
    Ui::Show(_objItem, false);
    Ui::Show(_objExChange, false);
    const bool ex = result.ExFlg();
    if (ex) {
        SetSprite(_imgExItem, "episode");
        SetSprite(_imgExChara, SpellOf(character));
        CoinFrame(result);
    }
    // This choice also serves the voice rows in the loop below, so the episode row and its voices
    // land in the same container.
    const engine::Template* detailRow = ex ? _exItemDetailRow : _exchangeDetailRow;
    engine::Transform* detailParent = ex ? _contentsExDetail.Get() : _contentsDetail.Get();
    // Runs before the null check, so a row is made even for a missing episode and receives an
    // empty handle.
    Row(detailRow, detailParent, episode);
    if (!episode) return;
    const auto master = NuvelaData::MasterDataManager().Data();
    if (!master || !master->StillVoiceSettings()) return;
    const auto& settings = *master->StillVoiceSettings();
    for (std::size_t i = 0; i < settings.size(); ++i) {
        const auto& setting = settings[i];
        // Keeps the category 2 settings of this episode: for episode 7, category 2 with
        // ScenarioLevelID 7 passes, while category 4 with 7 or category 2 with 8 is skipped.
        if (setting.CategoryID() != 2 || setting.ScenarioLevelID() != episode->ID()) continue;
        // Points at one setting but shares ownership of the whole master data, so a row may keep
        // it after master leaves scope.
        const Db::Held<Db::StillVoiceSetting> held(master, &setting);
        // A setting with both files yields two rows, one for the still and one for the voice. In
        // the exchange view the still is left out and only the voice row is added.
        if (setting.StillFileName() && !setting.StillFileName()->empty() && !ex)
            Row(_episodeStillRow, _contentsEpisodeStill.Get(), held);
        if (setting.VoiceFileName() && !setting.VoiceFileName()->empty()) Row(detailRow, detailParent, held);
    }
}

void ResultItemDetail::ShowStillVoice(const Db::GachaResult& result) {
    const auto setting = NuvelaData::StillVoiceSettingDataOne(result.TargetID());
    const RewardLook look = RewardLook::Of(RewardKind::StillVoice, result.TargetID());
    SetSprite(_imgChara, look.CharacterSpell);
    Ui::Show(_objItem, false);
    Ui::Show(_objExChange, false);
    const std::int32_t category = look.StillVoiceCategory;
    const std::optional<std::string> label = StillVoiceLabel(category, look.Name);
    // A category without a label skips the name, the rows and the voice, but an exchanged prize
    // still gets its character and coins.
    if (!label) {
        if (result.ExFlg()) {
            SetSprite(_imgExChara, look.CharacterSpell);
            CoinFrame(result);
        }
        return;
    }
    SetText(_txtName, *label);
    if (!result.ExFlg()) {
        // Category 4 gets the still row alone, with no detail row and no voice. Category 3 gets
        // the still row, the detail row and the voice. RewardLook::Voice gets the detail row, the
        // item picture and the voice.
        if (category == 4) {
            Row(_stillRow, _contentsEpisodeStill.Get(), setting);
            return;
        }
        if (category == 3) Row(_stillRow, _contentsEpisodeStill.Get(), setting);
        Row(_exchangeDetailRow, _contentsDetail.Get(), setting);
        if (category == RewardLook::Voice) {
            SetSprite(_imgItem, look.Icon);
            Ui::Show(_objItem, true);
        }
        PlayVoice(look.CharacterSpell, setting->VoiceFileName());
        return;
    }
    SetSprite(_imgExItem, look.Icon);
    // Stills have no row in the exchange frame, so category 4 shows just the picture, the
    // character and the coins.
    if (category != 4) Row(_exItemDetailRow, _contentsExDetail.Get(), setting);
    SetSprite(_imgExChara, look.CharacterSpell);
    CoinFrame(result);
}

// The callers hide the exchange frame beforehand, and this is the one place that shows it. The
// text is the bare number, without the "x" that GachaResultRow puts in front.
void ResultItemDetail::CoinFrame(const Db::GachaResult& result) {
    Ui::Show(_objExChange, true);
    SetText(_txtValue, PrimitiveExtensions::Numbers(result.ExCoin()));
}

// The path is the spell, a slash and the file name: "abc" and "v01" give "abc/v01". A missing part
// is replaced by empty text and the load is still requested.
void ResultItemDetail::PlayVoice(const std::optional<std::string>& spell, const std::optional<std::string>& voiceFile) {
    Utility::AssetManager::LoadingVoiceAsObservable(spell.value_or("") + "/" + voiceFile.value_or(""))
        .Subscribe([](const Utility::AssetManager::Clip& clip) {
            auto& sound = Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(clip);
            const auto se = sound.SoundSetting().Se();
            // With sound effects disabled the clip is still played, but at volume 0; otherwise it
            // takes the sound effect volume, although the attention player plays it.
            sound.AttentionPlayer().Play(clip, 0, se->Enable.Value() ? se->Volume.Value() : 0.0f);
        })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::Ui
