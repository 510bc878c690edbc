#pragma once

#include "game/data/manager/Held.h"
#include "game/data/master/characters/BillingEpisode.h"
#include "game/data/master/characters/StillVoiceSetting.h"
#include "game/kit/faces/ResultRow.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"

namespace Selvora::Scripts::Exchange {

struct ExchangeDetailRowProperties {
    using Episode = VxModule::Database::Held<VxModule::Database::BillingEpisode>;
    using Setting = VxModule::Database::Held<VxModule::Database::StillVoiceSetting>;

    rx::ReactiveProperty<Episode> BillingEpisodeProperty{nullptr};
    rx::ReactiveProperty<Setting> StillVoiceProperty{nullptr};
};

// The face of one of the row's properties, so the row answers IResultRow for both records.
template <class T>
class ExchangeDetailRowSlot : public Ui::IResultRow<T> {
public:
    explicit ExchangeDetailRowSlot(rx::ReactiveProperty<T>& property) : property_(property) {}
    rx::ReactiveProperty<T>& ResultRowProperty() final { return property_; }

private:
    rx::ReactiveProperty<T>& property_;
};

// One line of what an exchange or a gacha prize holds: an extra episode (its title) or a voice
// (its contents), each title shortened past 20 units. The gacha prize detail hands it its record
// through IResultRow.
class ExchangeDetailRow : public engine::Component,
                          public ExchangeDetailRowProperties,
                          public ExchangeDetailRowSlot<ExchangeDetailRowProperties::Episode>,
                          public ExchangeDetailRowSlot<ExchangeDetailRowProperties::Setting> {
public:
    ExchangeDetailRow()
        : ExchangeDetailRowSlot<Episode>(BillingEpisodeProperty), ExchangeDetailRowSlot<Setting>(StillVoiceProperty) {}

    void SetWidgets(ui::Image* icon, ui::RichText* title);

protected:
    void Start() override;

private:
    void Show(const char* icon, const std::optional<std::string>& title);

    engine::Handle<ui::Image> _imgIcon;
    engine::Handle<ui::RichText> _txtTitle;
};

}  // namespace Selvora::Scripts::Exchange
