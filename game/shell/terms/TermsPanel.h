#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/data/utility/Nuvela.h"
#include "game/kit/text/LocalizeText.h"
#include "game/kit/panels/PopupContentsBase.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/graphics/RichText.h"

namespace Selvora::Scripts::Ui {

// One legal text: its title key and the text shipped under "Texts/Terms/". The title's consent
// uses its enter; the list and the shop screens open it with only its close button.
class TermsPanel : public PopupContentsBase<Utility::Nuvela::TermType> {
public:
    using TermType = Utility::Nuvela::TermType;

    static constexpr std::string_view TextFolder = "Texts/Terms/";

    struct Term {
        const char* TitleKey;
        const char* FileName;
    };
    // Throws lang::ArgumentOutOfRangeException naming "term" for a value outside the table.
    static Term TermOf(TermType term);

    // The text of "Texts/Terms/" + fileName; none when content ships no such text.
    static std::optional<std::string> LoadText(std::string_view fileName);

    // Set by the template.
    void SetWidgets(LocalizeText* title, ui::RichText* message) {
        _txtTitle = title;
        _txtMessage = message;
    }

protected:
    void StartPopup() override;
    void ShowValueContents(const TermType& term) override;

private:
    engine::Handle<LocalizeText> _txtTitle;
    engine::Handle<ui::RichText> _txtMessage;
};

}  // namespace Selvora::Scripts::Ui
