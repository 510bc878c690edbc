#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/download/IDownloadProgress.h"
#include "platform/lang/LifeToken.h"
#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"

namespace Dravo::AssetCatalogSystem {

// Network check, size query and labelled download over the current asset catalogue, each an
// independent stream. Failures arrive as NetworkDisconnectException and
// AssetPackDownloadException in the stream.
class AssetPackPreloader {
public:
    using Progress = std::shared_ptr<Utilities::Download::IDownloadProgress>;
    // (bytes still to download, nothing to download)
    using DownloadSize = std::pair<std::int64_t, bool>;

    // Seconds of game time between progress reports, read at each wait of a running download.
    float WaitForProgressTick = 0.01f;

    AssetPackPreloader() = default;
    // A copy is a preloader of its own: downloads started by one never read the other's tick.
    AssetPackPreloader(const AssetPackPreloader& other) : WaitForProgressTick(other.WaitForProgressTick) {}
    AssetPackPreloader& operator=(const AssetPackPreloader& other) {
        WaitForProgressTick = other.WaitForProgressTick;
        return *this;
    }

    // One unit when the device reports any internet reachability at the call, else the failure.
    rx::Observable<rx::Unit> NetworkConnectionCheckAsObservable() const;
    // On subscription asks the size of the labels' content; one pair, then completion. Disposing
    // drops the answer; the query itself runs on.
    rx::Observable<DownloadSize> DownloadSizeAsObservable(std::vector<std::string> labels) const;
    rx::Observable<Progress> LoadAssetPackAsObservable(std::vector<std::string> labels) const {
        return BatchDownloadAsObservable(std::move(labels));
    }
    // On subscription asks the size; nothing to download gives one report at 1. Otherwise clears
    // the whole cache of downloaded content, downloads the labels and reports the corrected
    // progress every WaitForProgressTick seconds (as it stands at each wait), then a last report of the raw progress and
    // completion. The download's operation is released when it ends. Disposing stops the
    // reports; a download that has started runs on (a subscription disposed before the size
    // answer starts none).
    rx::Observable<Progress> BatchDownloadAsObservable(std::vector<std::string> labels) const;

    // (p - 0.25) / 0.25, limited to 0..1: a raw 0.375 shows as 0.5.
    static float Correction(float percentComplete);

private:
    // A download reads the tick through a weak view tied to this token, so one that outlives
    // the preloader keeps the last tick it read instead of reading freed memory.
    lang::LifeToken life_;
};

}  // namespace Dravo::AssetCatalogSystem
