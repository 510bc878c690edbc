/*
 * Maps a term to its title key and text file, loads the text from the resources and puts both into
 * the panel's widgets. StartPopup adds the sounds for enter and close. The mapping and the loading
 * are static, so they work without a panel.
 */
#include "game/shell/terms/TermsPanel.h"

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/Exceptions.h"

namespace Selvora::Scripts::Ui {

namespace {
using Se = Dravo::Audio::SourceType::SeEnum;

void PlaySe(const engine::Component& owner, Se se) {
    Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(owner).SePlayer().Play(se, 0);
}
}  // namespace

TermsPanel::Term TermsPanel::TermOf(TermType term) {
    // There is no default case: a value that matches none falls out of the switch to the throw,
    // and a new term needs its own row here.
    switch (term) {
        case TermType::Contents: return {"Terms_Contents", "content"};
        case TermType::PrivacyPolicy: return {"Terms_PrivacyPolicy", "privacy"};
        case TermType::Shikin: return {"Terms_Shikin", "shikin"};
        case TermType::Tokusyou: return {"Terms_Tokusyou", "tokusyou"};
        case TermType::ExchangePrecaution: return {"Terms_Precautions", "exchange_precaution"};
    }
    throw lang::ArgumentOutOfRangeException("term");
}

std::optional<std::string> TermsPanel::LoadText(std::string_view fileName) {
    // The name is appended as it is, so "privacy" gives "Texts/Terms/privacy".
    std::string path(TextFolder);
    path += fileName;
    const auto* asset = engine::Resources::Current().LoadText(path);
    if (asset == nullptr) return std::nullopt;
    return asset->text;
}

void TermsPanel::StartPopup() {
    PopupContentsBase::StartPopup();
    OnEnterAsObservable().Subscribe([this](const TermType&) { PlaySe(*this, Se::Ok); }).AddTo(*this);
    OnCloseAsObservable().Subscribe([this](const rx::Unit&) { PlaySe(*this, Se::Cancel); }).AddTo(*this);
}

void TermsPanel::ShowValueContents(const TermType& term) {
    // Looked up first, so that an unknown term throws before either widget has changed.
    const Term shown = TermOf(term);
    if (auto* title = _txtTitle.Get()) title->Set(shown.TitleKey);
    // A missing text leaves the message empty; the panel still opens with its title.
    if (auto* message = _txtMessage.Get()) message->SetText(LoadText(shown.FileName).value_or(std::string()));
}

}  // namespace Selvora::Scripts::Ui
