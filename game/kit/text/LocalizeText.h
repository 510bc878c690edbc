#pragma once

#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/Text.h"

namespace Selvora::Scripts::Ui {

// A label showing the text of a language-table key: the rich text label of its own object, or,
// only when there is none, its plain text.
class LocalizeText : public engine::Component {
public:
    // Stores the key and shows its text at once.
    void Set(std::string localizeKey);
    const std::string& LocalizeKey() const { return _localizeKey; }

    // Set by the template.
    void SetLocalizeKey(std::string key) { _localizeKey = std::move(key); }

protected:
    void Awake() override;
    void Start() override { Set(_localizeKey); }

private:
    std::string _localizeKey;
    engine::Handle<ui::RichText> _text;
    engine::Handle<ui::Text> _uguiText;
};

}  // namespace Selvora::Scripts::Ui
