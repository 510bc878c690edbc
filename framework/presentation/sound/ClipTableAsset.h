#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/presentation/sound/AudioInfo.h"

namespace Dravo::Audio {

// The clip table made by content: the effects and the music, each row addressed by its key.
class ClipTableAsset {
public:
    using Row = std::shared_ptr<AudioInfo>;
    // (found, row); the row is null when nothing was found.
    using Lookup = std::pair<bool, Row>;

    // The name the hook's messages give the type.
    static constexpr std::string_view FullName = "Dravo.Audio.ClipTableAsset";

    std::vector<Row> SeList;
    std::vector<Row> BgmList;

    Lookup GetSeAudioInfo(std::string_view key) const { return FetchAudioInfo(SeList, key); }
    Lookup GetBgmAudioInfo(std::string_view key) const { return FetchAudioInfo(BgmList, key); }
    // The first row whose key equals `key` exactly.
    static Lookup FetchAudioInfo(const std::vector<Row>& list, std::string_view key);

    // A table of copied rows, so that whoever holds the copy renting under its rows never shares
    // them with the asset.
    std::shared_ptr<ClipTableAsset> Clone() const;
};

}  // namespace Dravo::Audio
