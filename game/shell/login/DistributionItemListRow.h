#pragma once

#include <memory>

#include "game/data/answers/DistributionItem.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"

namespace Selvora::Scripts::Ui::Bonus {

// One reward of a distribution notice: its icon, the character's picture for costumes, stills and
// voices, and "name x value". Each value but null redraws the row.
class DistributionItemListRow : public engine::Component {
public:
    rx::ReactiveProperty<std::shared_ptr<const VxModule::Database::DistributionItem>> DistributionItemProperty{
        nullptr};

    // Set by the template.
    void SetWidgets(ui::Image* imgIcon, engine::GameObject* charaIcon, ui::Image* imgChara,
                    ui::RichText* txtNameValue);

protected:
    void Start() override;

private:
    void Show(const VxModule::Database::DistributionItem& item);

    engine::Handle<ui::Image> _imgIcon;
    engine::Handle<engine::GameObject> _charaIcon;
    engine::Handle<ui::Image> _imgChara;
    engine::Handle<ui::RichText> _txtNameValue;
};

}  // namespace Selvora::Scripts::Ui::Bonus
