// The cost of one frame with the HTTP layer idle, and with 10 posts in flight to a local socket
// that accepts and never answers (so the transfers stay open while each frame drives them).
// per_frame_us is the mean time of Engine::RunFrame.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/http/CurlHttpClient.h"

namespace {

// A listening socket on 127.0.0.1 with an ephemeral port; connections queue in its backlog.
class SilentListener {
public:
    SilentListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 64);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() { ::close(fd_); }
    int Port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

void RunFrames(benchmark::State& state, int posts) {
    engine::Engine engine;
    SilentListener listener;
    auto client = std::make_shared<http::CurlHttpClient>();
    std::vector<rx::Disposable> inFlight;
    for (int i = 0; i < posts; ++i) {
        http::PostRequest request{"https://127.0.0.1:" + std::to_string(listener.Port()) + "/api/test",
                                  {{"onetime_token", "t"}, {"user_id", "1"}, {"uid", "u"}},
                                  {{"Authorization", "Basic x"}}};
        inFlight.push_back(client->Start(request, [](http::PostResult) {}));
    }
    // Let the transfers connect and send their greeting (the first also loads the trust
    // anchors), so the measured frames are the steady state of posts waiting for an answer.
    using Clock = std::chrono::steady_clock;
    const auto warm = Clock::now() + std::chrono::milliseconds(500);
    while (Clock::now() < warm) engine.RunFrame();
    Clock::duration total{};
    for (auto _ : state) {
        const auto start = Clock::now();
        engine.RunFrame();
        total += Clock::now() - start;
    }
    state.counters["in_flight"] = static_cast<double>(client->InFlight());
    state.counters["per_frame_us"] =
        std::chrono::duration<double, std::micro>(total).count() / static_cast<double>(state.iterations());
}

void BM_FrameTransportIdle(benchmark::State& state) { RunFrames(state, 0); }
void BM_FrameTenPostsInFlight(benchmark::State& state) { RunFrames(state, 10); }

BENCHMARK(BM_FrameTransportIdle)->UseRealTime();
BENCHMARK(BM_FrameTenPostsInFlight)->UseRealTime();

}  // namespace
