// Form posts over loopback TLS to the stand-in server: N posts one after another, and N posts
// kept ten in flight, through the client's HTTP layer driven by engine frames (waiting on the
// transfers between frames, as the game's loop does), and through plain
// libcurl (one reused easy handle; a multi handle waiting in curl_multi_poll) to the same server.
// ratio = the client's time over plain libcurl's for the same N posts (1.0 is par; the goal is
// at most 1/0.9). posts_per_s counts the client's posts. An attempt that fails is repeated on
// both sides, as the transport repeats it, and counted.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/Baseline.h"
#include "platform/engine/Engine.h"
#include "platform/http/CurlHttpClient.h"
#include "tools/standin/Secrets.h"
#include "tools/standin/Server.h"

namespace {

constexpr int kPosts = 200;
constexpr int kInFlight = 10;
const std::string kForm = "onetime_token=t&user_id=1&uid=u&item_id=3";

// The stand-in with a catch-all that answers every post at once with a small envelope.
class Target {
public:
    Target() : server_(Options()) {
        server_.SetCatchAll([](const qx::standin::Request&) {
            return qx::standin::Answer{200, R"({"Result":{"Status":"Success","Message":"","Code":"200"}})"};
        });
        server_.Start();
        url_ = server_.BaseUrl() + "api/bench/post";
        authorization_ = qx::standin::BasicAuthorization(server_.User(), server_.Password());
    }
    const std::string& Url() const { return url_; }
    std::string CaFile() const { return server_.CaFile(); }
    const std::string& Authorization() const { return authorization_; }

private:
    static qx::standin::Options Options() {
        qx::standin::Options options;
        options.checkForms = false;
        return options;
    }
    qx::standin::Server server_;
    std::string url_, authorization_;
};

Target& SharedTarget() {
    static Target target;
    return target;
}

// The client's way: posts started from the frame loop, finished in later frames.
class ClientPoster {
public:
    explicit ClientPoster(const Target& target) : target_(target) {
        http::ClientSettings settings;
        settings.CaFile = target.CaFile();
        client_ = std::make_shared<http::CurlHttpClient>(settings);
    }
    // Posts `total` forms, at most `width` at a time; false when one failed.
    bool Run(int total, int width) {
        int started = 0, finished = 0, repeats = 0;
        bool ok = true;
        std::vector<rx::Disposable> posts;
        posts.reserve(static_cast<std::size_t>(total));
        auto start = [&] {
            http::PostRequest request{target_.Url(),
                                      {{"onetime_token", "t"}, {"user_id", "1"}, {"uid", "u"}, {"item_id", "3"}},
                                      {{"Authorization", target_.Authorization()}}};
            ++started;
            posts.push_back(client_->Start(std::move(request), [&](http::PostResult result) {
                if (result.Succeeded()) {
                    ++finished;
                } else if (++repeats > total) {
                    ok = false;
                    ++finished;
                } else {
                    --started;  // repeated, as the transport repeats a failed attempt
                }
            }));
        };
        while (started < width && started < total) start();
        while (finished < total) {
            engine_.RunFrame();
            while (started - finished < width && started < total) start();
            // As the road's loop does: between frames, wait on the transfers rather than spin.
            if (finished < total) client_->WaitForActivity(std::chrono::milliseconds(1));
        }
        repeats_ += repeats;
        return ok;
    }
    int repeats_ = 0;

private:
    const Target& target_;
    engine::Engine engine_;
    std::shared_ptr<http::CurlHttpClient> client_;
};

// Plain libcurl with the same verification and the same headers.
class PlainPoster {
public:
    explicit PlainPoster(const Target& target) : target_(target), caFile_(target.CaFile()) {
        headers_ = curl_slist_append(headers_, ("Authorization: " + target.Authorization()).c_str());
        headers_ = curl_slist_append(headers_, "Content-Type: application/x-www-form-urlencoded; charset=utf-8");
        headers_ = curl_slist_append(headers_, "Expect:");
        multi_ = curl_multi_init();
    }
    ~PlainPoster() {
        for (CURL* easy : pool_) curl_easy_cleanup(easy);
        curl_multi_cleanup(multi_);
        curl_slist_free_all(headers_);
    }

    bool Sequential(int total) {
        CURL* easy = Easy(0);
        for (int i = 0, repeats = 0; i < total; ++i) {
            if (curl_easy_perform(easy) == CURLE_OK) continue;
            if (++repeats > total) return false;
            ++repeats_;
            --i;
        }
        return true;
    }

    int repeats_ = 0;

    bool InFlight(int total, int width) {
        int started = 0, finished = 0, repeats = 0;
        bool ok = true;
        std::vector<CURL*> idle;
        for (int i = 0; i < width; ++i) idle.push_back(Easy(static_cast<std::size_t>(i) + 1));
        auto start = [&] {
            CURL* easy = idle.back();
            idle.pop_back();
            curl_multi_add_handle(multi_, easy);
            ++started;
        };
        while (!idle.empty() && started < total) start();
        while (finished < total) {
            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                CURL* easy = message->easy_handle;
                curl_multi_remove_handle(multi_, easy);
                idle.push_back(easy);
                if (message->data.result == CURLE_OK) {
                    ++finished;
                } else if (++repeats > total) {
                    ok = false;
                    ++finished;
                } else {
                    --started;
                }
            }
            while (!idle.empty() && started < total) start();
            if (finished < total) curl_multi_poll(multi_, nullptr, 0, 100, nullptr);
        }
        repeats_ += repeats;
        return ok;
    }

private:
    static std::size_t Discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

    CURL* Easy(std::size_t slot) {
        while (pool_.size() <= slot) {
            CURL* easy = curl_easy_init();
            curl_easy_setopt(easy, CURLOPT_URL, target_.Url().c_str());
            curl_easy_setopt(easy, CURLOPT_CAINFO, caFile_.c_str());
            curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, kForm.c_str());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(kForm.size()));
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_);
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
            pool_.push_back(easy);
        }
        return pool_[slot];
    }

    const Target& target_;
    std::string caFile_;
    curl_slist* headers_ = nullptr;
    CURLM* multi_ = nullptr;
    std::vector<CURL*> pool_;
};

void Report(benchmark::State& state, const Bench::SpanClock& client, const Bench::SpanClock& plain, int clientRepeats,
            int plainRepeats) {
    // Attempts the server dropped (its keep-alive closing a connection as the next post went out), repeated.
    state.counters["client_repeats"] = clientRepeats;
    state.counters["plain_repeats"] = plainRepeats;
    state.counters["client_ms"] = client.MillisPer(state);
    state.counters["plain_ms"] = plain.MillisPer(state);
    state.counters["ratio"] = client.MillisPer(state) / plain.MillisPer(state);
    state.counters["posts_per_s"] = kPosts * 1000.0 / client.MillisPer(state);
}

void BM_PostsSequential(benchmark::State& state) {
    Target& target = SharedTarget();
    ClientPoster client(target);
    PlainPoster plain(target);
    client.Run(kInFlight, 1);  // connect and load the anchors outside the timing
    plain.Sequential(1);
    Bench::SpanClock clientClock, plainClock;
    for (auto _ : state) {
        bool ok = true;
        clientClock.Time([&] { ok = client.Run(kPosts, 1) && ok; });
        plainClock.Time([&] { ok = plain.Sequential(kPosts) && ok; });
        if (!ok) state.SkipWithError("posts kept failing");
    }
    Report(state, clientClock, plainClock, client.repeats_, plain.repeats_);
}

void BM_PostsTenInFlight(benchmark::State& state) {
    Target& target = SharedTarget();
    ClientPoster client(target);
    PlainPoster plain(target);
    client.Run(kInFlight, kInFlight);
    plain.InFlight(kInFlight, kInFlight);
    Bench::SpanClock clientClock, plainClock;
    for (auto _ : state) {
        bool ok = true;
        clientClock.Time([&] { ok = client.Run(kPosts, kInFlight) && ok; });
        plainClock.Time([&] { ok = plain.InFlight(kPosts, kInFlight) && ok; });
        if (!ok) state.SkipWithError("posts kept failing");
    }
    Report(state, clientClock, plainClock, client.repeats_, plain.repeats_);
}

BENCHMARK(BM_PostsSequential)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PostsTenInFlight)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
