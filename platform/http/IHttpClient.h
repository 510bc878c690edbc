#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

#include "platform/http/HttpTypes.h"
#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/observables/Observable.h"

namespace http {

// The HTTP layer as the transport sees it. Posts run on the frame loop: a started post finishes
// in the Update phase of a later frame, on the main thread, never inside Start. The real client
// drives its transfers once per frame; a scripted one answers by exact frames in tests.
class IHttpClient {
public:
    using Done = std::function<void(PostResult)>;

    virtual ~IHttpClient() = default;

    // Starts one post; `done` runs once when it has finished. Disposing the handle before then
    // abandons the transfer and `done` never runs. Needs an installed rx::FrameScheduler.
    virtual rx::Disposable Start(PostRequest request, Done done) = 0;
    // Posts started and not yet finished or abandoned.
    virtual std::size_t InFlight() const = 0;
    // For a loop with nothing else to do between frames: returns once a post in flight has
    // something for the next frame's drive (bytes, a connection, a timer of its own), or after
    // `limit`, or at once with none in flight. One that answers by frames waits for nothing.
    virtual void WaitForActivity(std::chrono::milliseconds limit) const { (void)limit; }
    // Moves the posts in flight on as far as they go without waiting, and hands nothing over:
    // the next frame's drive does that. Returns how many of them have their outcome in (an
    // answer, or a failure such as a time-out), so that a loop can hold its frames until every
    // one is in. One that answers by frames needs the frames: it counts every post as in.
    virtual std::size_t Perform() const { return InFlight(); }
    // For such a loop: while on, a frame's drive moves no post on itself and hands over only what
    // a `Perform` between frames brought in, so the frame an answer reaches does not depend on how
    // fast the server answered while the frame ran.
    virtual void SetStandstill(bool on) const { (void)on; }
};

// --+------------R|   cold: each subscription starts one post; its one result, then completion.
// A failed post is a value too (PostResult::Failure); the stream itself never fails.
// Disposing abandons the post. Cost: one post per subscription.
rx::Observable<PostResult> PostAsObservable(std::shared_ptr<IHttpClient> client, PostRequest request);

}  // namespace http
