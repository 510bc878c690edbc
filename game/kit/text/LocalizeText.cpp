/*
 * Writes a language key's text to the label found in Awake, which must run before Set for the text
 * to appear.
 */
#include "game/kit/text/LocalizeText.h"

#include "game/kit/text/TextLabelExtends.h"

namespace Selvora::Scripts::Ui {

void LocalizeText::Awake() {
    _text = GetComponent<ui::RichText>();
    // At most one of the two handles is filled, so Set writes one label or none.
    if (!_text) _uguiText = GetComponent<ui::Text>();
}

void LocalizeText::Set(std::string localizeKey) {
    _localizeKey = std::move(localizeKey);
    if (auto* text = _text.Get()) Settings::TextLabelExtends::SetTextKey(*text, _localizeKey);
    if (auto* text = _uguiText.Get()) Settings::TextLabelExtends::SetTextKey(*text, _localizeKey);
}

}  // namespace Selvora::Scripts::Ui
