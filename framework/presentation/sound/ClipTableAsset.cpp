/*
 * Finds clip rows by key and copies whole tables into independent rows.
 */
#include "framework/presentation/sound/ClipTableAsset.h"

namespace Dravo::Audio {

ClipTableAsset::Lookup ClipTableAsset::FetchAudioInfo(const std::vector<Row>& list, std::string_view key) {
    for (const Row& row : list)
        if (row && row->IdentifierKey == key) return {true, row};
    return {false, nullptr};
}

std::shared_ptr<ClipTableAsset> ClipTableAsset::Clone() const {
    auto copy = std::make_shared<ClipTableAsset>();
    auto rows = [](const std::vector<Row>& from, std::vector<Row>& to) {
        // Null rows are kept, so indexes match the source; a copied row still shares its clip and
        // mixer group.
        for (const Row& row : from) to.push_back(row ? std::make_shared<AudioInfo>(*row) : nullptr);
    };
    rows(SeList, copy->SeList);
    rows(BgmList, copy->BgmList);
    return copy;
}

}  // namespace Dravo::Audio
