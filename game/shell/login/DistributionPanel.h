#pragma once

#include <vector>

#include "framework/presentation/dialog/screens/Confirm.h"
#include "game/data/answers/Distribution.h"
#include "game/data/answers/DistributionItem.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"

namespace Selvora::Scripts::Ui::Bonus {

// A distribution notice: its title, its body and one row per reward.
class DistributionPanel : public Dravo::URP::DIalog::Confirm {
public:
    // Set by the template.
    void SetWidgets(engine::Transform* contentsParent, const engine::Template* distributionItemListRow) {
        _contentsParent = contentsParent;
        _distributionItemListRow = distributionItemListRow;
    }

    // Replaces the rows; a missing title or body shows as the empty text.
    void SetIDistribution(const VxModule::Database::Distribution& distribution,
                          const std::vector<VxModule::Database::DistributionItem>& items);

private:
    engine::Handle<engine::Transform> _contentsParent;
    const engine::Template* _distributionItemListRow = nullptr;
};

}  // namespace Selvora::Scripts::Ui::Bonus
