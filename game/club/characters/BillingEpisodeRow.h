/*
 * Keeps the episode of one row in a reactive property, so a value set from outside, before or
 * after Start, updates the title and is what the play button uses.
 */
#pragma once

#include "game/data/manager/Held.h"
#include "game/data/master/characters/BillingEpisode.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// A paid episode the player holds: its button replays the episode's own scenario label.
class BillingEpisodeRow : public engine::Component {
public:
    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::BillingEpisode>> BillingEpisodeProperty{nullptr};

    // Needed before Start, which subscribes to the play button only if it is already set.
    void SetWidgets(ui::RichText* title, ui::Button* play) {
        _txtTitle = title;
        _btnPlay = play;
    }

protected:
    void Start() override;

private:
    engine::Handle<ui::RichText> _txtTitle;
    engine::Handle<ui::Button> _btnPlay;
};

}  // namespace Selvora::Scripts::Ui
