/*
 * Offers a connection check, a size query and a batch download as observables over the asset
 * catalogue. The size query and the download do their work on subscription, and neither consults
 * the connection check. A download first asks for the size, finishes at once when nothing is
 * needed, and otherwise runs a per-frame routine beside the catalogue operation until its
 * completion callback sends the last report. The callbacks and the disposal share one BatchRun per
 * subscription, and failures reach the observer as errors.
 */
#include "framework/core/assets/AssetPackPreloader.h"

#include <algorithm>
#include <exception>

#include "framework/core/assets/AssetPackDownloadException.h"
#include "framework/core/assets/NetworkDisconnectException.h"
#include "framework/core/download/DownloadProgress.h"
#include "platform/assets/Catalog.h"
#include "platform/engine/device/Application.h"
#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/observables/Throw.h"
#include "platform/rx/schedulers/FrameScheduler.h"

namespace Dravo::AssetCatalogSystem {
namespace {

using Utilities::Download::DownloadProgress;

std::string LabelText(const std::vector<std::string>& labels) {
    std::string text;
    // Labels "a" and "b" give "a, b"; the separator is left out while the text is still empty.
    for (const auto& label : labels) text += (text.empty() ? "" : ", ") + label;
    return text;
}

AssetPackPreloader::Progress Report(const std::string& label, float progress, std::int64_t size) {
    return std::make_shared<DownloadProgress>(label, progress, size);
}

// One subscription of a batch download: whether it has been disposed, and its progress routine.
struct BatchRun {
    // Read when the size query answers, so a subscription dropped before then starts no download.
    bool Disposed = false;
    rx::ScheduledWorkPtr Routine;
    void StopRoutine() {
        if (Routine) Routine->Cancel();
        // Dropping the handle makes a repeated stop harmless; the routine itself, the completion
        // callback and the disposal can each call this.
        Routine.reset();
    }
};

}  // namespace

rx::Observable<rx::Unit> AssetPackPreloader::NetworkConnectionCheckAsObservable() const {
    // Reachability is read when this method is called, not at subscription, so a retry needs a
    // fresh call to see a changed connection.
    if (engine::Application::Current().internetReachability() == engine::InternetReachability::NotReachable) {
        return rx::Throw<rx::Unit>(NetworkDisconnectException());
    }
    return rx::Return(rx::Unit{});
}

rx::Observable<AssetPackPreloader::DownloadSize> AssetPackPreloader::DownloadSizeAsObservable(
    std::vector<std::string> labels) const {
    return rx::Create<DownloadSize>([labels = std::move(labels)](rx::Observer<DownloadSize> observer) {
        try {
            auto query = assets::Catalog::Current().GetDownloadSize(labels);
            query.OnCompleted([observer](const assets::AsyncOperation<std::int64_t>& done) {
                if (done.status() != assets::AsyncOperationStatus::Succeeded) {
                    observer.OnError(std::make_exception_ptr(AssetPackDownloadException()));
                    return;
                }
                // The second value is true when there are no bytes left to fetch.
                observer.OnNext({done.result(), done.result() == 0});
                observer.OnCompleted();
            });
        } catch (...) {
            observer.OnError(std::current_exception());
        }
        return rx::Disposable::Empty();
    });
}

rx::Observable<AssetPackPreloader::Progress> AssetPackPreloader::BatchDownloadAsObservable(
    std::vector<std::string> labels) const {
    const std::string label = LabelText(labels);
    // A weak view of the tick field lets the routine follow later changes without keeping the
    // preloader alive; the value copied below serves if the preloader is gone before the first
    // report.
    const std::weak_ptr<const float> tick = life_.View(&WaitForProgressTick);
    const double tickAtCall = WaitForProgressTick;
    return rx::Create<Progress>([labels = std::move(labels), label, tick,
                                 tickAtCall](rx::Observer<Progress> observer) {
        auto run = std::make_shared<BatchRun>();
        try {
            auto& catalog = assets::Catalog::Current();
            auto query = catalog.GetDownloadSize(labels);
            query.OnCompleted([&catalog, labels, label, tick, tickAtCall, observer,
                               run](const assets::AsyncOperation<std::int64_t>& done) {
                if (run->Disposed) return;
                if (done.status() != assets::AsyncOperationStatus::Succeeded) {
                    observer.OnError(std::make_exception_ptr(AssetPackDownloadException()));
                    return;
                }
                const std::int64_t size = done.result();
                // Nothing to fetch: one report of full progress precedes completion, so the
                // observer still gets a value.
                if (size <= 0) {
                    observer.OnNext(Report(label, 1, size));
                    observer.OnCompleted();
                    return;
                }
                // Reached only with a positive size, so a request that needs no download leaves
                // the cache alone.
                catalog.ClearCache();
                auto download = catalog.Download(labels);

                // Reports at once, then whenever a tick of game time has passed, at most once a
                // frame, until the download is done. It steps after the download in each frame,
                // so it reads that frame's progress.
                auto& scheduler = *rx::FrameScheduler::Current();
                // Starting at the present time makes the first step report immediately. With a
                // tick of 0.5, a report at 10.0 sets the next for 10.5; if the next frame comes at
                // 10.6, it reports then and sets 11.1, so delays are not caught up.
                auto nextReport = std::make_shared<double>(scheduler.Now(rx::TimeKind::Scaled));
                auto lastTick = std::make_shared<double>(tickAtCall);
                auto step = [download, label, size, tick, lastTick, observer, nextReport, run]() {
                    // Validity is tested first because the completion callback releases the
                    // operation, after which its state must not be queried.
                    if (!download.IsValid() || download.isDone()) {
                        run->StopRoutine();
                        return;
                    }
                    const double now = rx::FrameScheduler::Current()->Now(rx::TimeKind::Scaled);
                    if (now < *nextReport) return;
                    observer.OnNext(Report(label, Correction(download.percentComplete()), size));
                    // A changed tick takes effect from the next report; once the preloader is
                    // gone, the last value read stays in use.
                    if (const auto current = tick.lock()) *lastTick = *current;
                    *nextReport = now + *lastTick;
                };
                step();
                run->Routine = scheduler.Every(rx::FramePhase::Update, step);

                download.OnCompleted(
                    [label, size, observer, run](const assets::AsyncOperation<rx::Unit>& ended) {
                        // Status and progress are taken before the release below, which gives up
                        // the operation they are read from.
                        const bool succeeded = ended.status() == assets::AsyncOperationStatus::Succeeded;
                        const float progress = ended.percentComplete();
                        // Nothing reads the operation after its end.
                        auto finished = ended;
                        finished.Release();
                        // Stopped before the final notifications, so no periodic report can follow
                        // completion or an error.
                        run->StopRoutine();
                        if (!succeeded) {
                            observer.OnError(std::make_exception_ptr(AssetPackDownloadException()));
                            return;
                        }
                        observer.OnNext(Report(label, progress, size));
                        observer.OnCompleted();
                    });
            });
        } catch (...) {
            // An exception thrown while starting the query becomes a stream error instead of
            // escaping from the subscription.
            observer.OnError(std::current_exception());
        }
        return rx::Disposable::Create([run] {
            // Ends the reports and bars a pending size query from going on; a download already
            // started is not cancelled here.
            run->Disposed = true;
            run->StopRoutine();
        });
    });
}

float AssetPackPreloader::Correction(float percentComplete) {
    // Stretches the span from 0.25 to 0.5 over the whole range: 0.25 or less gives 0, 0.375 gives
    // 0.5, and 0.5 or more gives 1.
    return std::clamp((percentComplete - 0.25f) / 0.25f, 0.0f, 1.0f);
}

}  // namespace Dravo::AssetCatalogSystem
