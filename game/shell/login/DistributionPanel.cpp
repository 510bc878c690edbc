/*
 * Fills a distribution popup by clearing the old rows, setting the texts and then making one row
 * per reward in the order of the list.
 */
#include "game/shell/login/DistributionPanel.h"

#include <memory>

#include "game/shell/login/DistributionItemListRow.h"
#include "game/shell/login/Rows.h"

namespace Selvora::Scripts::Ui::Bonus {

void DistributionPanel::SetIDistribution(const VxModule::Database::Distribution& distribution,
                                         const std::vector<VxModule::Database::DistributionItem>& items) {
    Rows::Clear(_contentsParent);
    if (auto* title = Title()) title->SetText(distribution.Title().value_or(""));
    if (auto* body = Body()) body->SetText(distribution.Contents().value_or(""));
    for (const auto& item : items) {
        auto* row = Rows::Make<DistributionItemListRow>(_distributionItemListRow, _contentsParent);
        // A row that could not be made is skipped. The reward is copied into a shared object of
        // its own, so the row does not depend on the caller's list.
        if (row != nullptr)
            row->DistributionItemProperty.SetValueAndForceNotify(
                std::make_shared<const VxModule::Database::DistributionItem>(item));
    }
}

}  // namespace Selvora::Scripts::Ui::Bonus
