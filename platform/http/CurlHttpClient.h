#pragma once

#include <memory>

#include "platform/http/IHttpClient.h"

namespace http {

// HTTPS form posts on libcurl's multi interface. While posts are in flight, one piece of
// every-frame work in the scheduler's Update phase drives every transfer without blocking and
// hands the finished ones to their callers; with none in flight it costs nothing. No thread of
// ours, no blocking wait. `Perform` moves them on between frames and keeps what has finished for
// the next frame's drive.
//
// Only https is spoken; peer and host-name verification are always on, against the settings'
// trust anchors: a CA file is the only one, otherwise the system's store. The connect and total
// limits of the settings end an attempt as timed out; an answer longer than the size limit ends
// it as lost. A failure carries libcurl's own reason.
class CurlHttpClient final : public IHttpClient {
public:
    explicit CurlHttpClient(ClientSettings settings = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    rx::Disposable Start(PostRequest request, Done done) override;
    std::size_t InFlight() const override;
    void WaitForActivity(std::chrono::milliseconds limit) const override;
    std::size_t Perform() const override;
    void SetStandstill(bool on) const override;

private:
    struct Core;
    std::shared_ptr<Core> core_;
};

}  // namespace http
