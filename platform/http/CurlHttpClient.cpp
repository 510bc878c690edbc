#include "platform/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/lang/Exceptions.h"
#include "platform/rx/schedulers/FrameScheduler.h"
#include "platform/rx/schedulers/ScheduledDisposable.h"

namespace http {

namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

FailureKind KindOf(CURLcode code) {
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
            return FailureKind::NoConnection;
        case CURLE_OPERATION_TIMEDOUT:
            return FailureKind::TimedOut;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
            return FailureKind::TlsRefused;
        default:
            return FailureKind::ConnectionLost;
    }
}

// One easy handle with everything it points at.
struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::string answer;
    std::size_t maxAnswer = 0;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
    IHttpClient::Done done;

    ~Transfer() {
        if (easy != nullptr) curl_easy_cleanup(easy);
        if (headers != nullptr) curl_slist_free_all(headers);
    }
};

// A short count makes libcurl end the transfer with a write error.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* target) {
    auto& transfer = *static_cast<Transfer*>(target);
    const std::size_t bytes = size * count;
    if (bytes > transfer.maxAnswer - transfer.answer.size()) {
        transfer.tooLarge = true;
        return 0;
    }
    transfer.answer.append(data, bytes);
    return bytes;
}

}  // namespace

struct CurlHttpClient::Core {
    ClientSettings settings;
    CURLM* multi = nullptr;
    // A fresh easy handle per post would start without the TLS sessions of the posts before it,
    // so every reconnection (the server ends a keep-alive connection after a few requests) would
    // be a full handshake: the sessions and the name lookups are shared by all of them instead.
    CURLSH* share = nullptr;
    // Keyed by a number of our own, never reused, so that a late abandon cannot hit a newer
    // transfer that got the same handle address.
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers;
    std::uint64_t nextId = 0;
    rx::ScheduledWorkPtr driver;

    ~Core() {
        if (driver) driver->Cancel();
        for (auto& [id, transfer] : transfers) curl_multi_remove_handle(multi, transfer->easy);
        transfers.clear();
        for (CURL* easy : idle) curl_easy_cleanup(easy);
        if (multi != nullptr) curl_multi_cleanup(multi);
        if (share != nullptr) curl_share_cleanup(share);
    }

    // Finished handles, reset, for the next posts: a fresh handle per post costs its set-up.
    std::vector<CURL*> idle;
    static constexpr std::size_t MostIdle = 16;

    CURL* Take() {
        if (idle.empty()) return curl_easy_init();
        CURL* easy = idle.back();
        idle.pop_back();
        return easy;
    }

    void Remove(std::uint64_t id) {
        auto found = transfers.find(id);
        if (found == transfers.end()) return;
        Transfer& transfer = *found->second;
        curl_multi_remove_handle(multi, transfer.easy);
        if (idle.size() < MostIdle) {
            // Every option is set again at the next post; the handle keeps only its caches.
            curl_easy_reset(transfer.easy);
            idle.push_back(std::exchange(transfer.easy, nullptr));
        }
        transfers.erase(found);
        std::erase_if(finished, [id](const auto& ended) { return ended.first == id; });
        if (transfers.empty() && driver) {
            driver->Cancel();
            driver.reset();
        }
    }

    static PostResult ResultOf(CURL* easy, CURLcode code, const Transfer& transfer) {
        PostResult result;
        curl_off_t uploaded = 0;
        long requestSize = 0;
        curl_easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &uploaded);
        curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &requestSize);
        result.RequestSent =
            requestSize > 0 && uploaded >= static_cast<curl_off_t>(transfer.body.size());
        if (code != CURLE_OK) {
            result.Failure = KindOf(code);
            if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
                result.Reason = "the answer is longer than " + std::to_string(transfer.maxAnswer) + " bytes";
            else
                result.Reason = transfer.error[0] != '\0' ? transfer.error : curl_easy_strerror(code);
            return result;
        }
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        result.Status = static_cast<std::int32_t>(status);
        result.Body = transfer.answer;
        return result;
    }

    // Transfers that have ended and wait for a drive to hand them over, in the order they ended.
    std::vector<std::pair<std::uint64_t, CURLcode>> finished;

    // Moves every transfer on as far as it goes without waiting and keeps the ended ones.
    void Perform() {
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            char* id = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &id);
            finished.emplace_back(reinterpret_cast<std::uintptr_t>(id), message->data.result);
        }
    }

    // One frame's share: move every transfer on, then hand the ended ones over (those a
    // `Perform` between frames kept as well). Callbacks run after curl is done with this pass,
    // so a caller may start (a repeat) or abandon posts from inside them.
    // Set by a loop that holds its frames on Perform: the frame then only hands over.
    bool standstill = false;

    void Drive() {
        if (!standstill) Perform();
        const auto ended = std::exchange(finished, {});
        for (const auto& [id, code] : ended) {
            auto found = transfers.find(id);
            if (found == transfers.end()) continue;
            PostResult result = ResultOf(found->second->easy, code, *found->second);
            Done done = std::move(found->second->done);
            Remove(id);
            if (done) done(std::move(result));
        }
    }
};

CurlHttpClient::CurlHttpClient(ClientSettings settings) : core_(std::make_shared<Core>()) {
    GlobalInit();
    core_->settings = std::move(settings);
    core_->multi = curl_multi_init();
    if (core_->multi == nullptr) throw lang::InvalidOperationException("libcurl: no multi handle");
    core_->share = curl_share_init();
    if (core_->share != nullptr) {
        curl_share_setopt(core_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
        curl_share_setopt(core_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    }
}

CurlHttpClient::~CurlHttpClient() = default;

std::size_t CurlHttpClient::InFlight() const { return core_->transfers.size(); }

void CurlHttpClient::WaitForActivity(std::chrono::milliseconds limit) const {
    if (core_->transfers.empty() || limit.count() <= 0) return;
    // Waits on the sockets and the timeout libcurl asked for at its last drive, never longer.
    curl_multi_poll(core_->multi, nullptr, 0, static_cast<int>(std::min<std::int64_t>(limit.count(), 60'000)), nullptr);
}

void CurlHttpClient::SetStandstill(bool on) const { core_->standstill = on; }

std::size_t CurlHttpClient::Perform() const {
    core_->Perform();
    return core_->finished.size();
}

rx::Disposable CurlHttpClient::Start(PostRequest request, Done done) {
    rx::FrameScheduler& scheduler = rx::detail::RequireScheduler("CurlHttpClient");
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = core_->Take();
    if (transfer->easy == nullptr) throw lang::InvalidOperationException("libcurl: no easy handle");
    transfer->body = UrlEncode(request.Form);
    transfer->done = std::move(done);
    transfer->maxAnswer = core_->settings.MaxAnswerBytes;

    CURL* easy = transfer->easy;
    const ClientSettings& settings = core_->settings;
    curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (core_->share != nullptr) curl_easy_setopt(easy, CURLOPT_SHARE, core_->share);
    // Verification is not a setting: it stays on for every connection.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.CaPath.empty()) curl_easy_setopt(easy, CURLOPT_CAPATH, settings.CaPath.c_str());
    // A CA file holds the only anchors: the system's folder (libcurl's built-in one or the
    // setting's) would otherwise stay trusted beside it.
    if (!settings.CaFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, settings.CaFile.c_str());
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.ConnectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.Timeout.count()));
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    // Refuses early an answer that announces its length; the write callback catches the rest.
    const auto announced = std::min<std::size_t>(transfer->maxAnswer, std::numeric_limits<curl_off_t>::max());
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(announced));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);

    for (const auto& [name, value] : request.Headers)
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    transfer->headers =
        curl_slist_append(transfer->headers, "Content-Type: application/x-www-form-urlencoded; charset=utf-8");
    // No waiting for a 100-continue that some servers never send.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    const std::uint64_t id = ++core_->nextId;
    curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<char*>(static_cast<std::uintptr_t>(id)));
    if (curl_multi_add_handle(core_->multi, easy) != CURLM_OK)
        throw lang::InvalidOperationException("libcurl: the transfer could not be added");
    core_->transfers.emplace(id, std::move(transfer));
    if (!core_->driver) {
        const std::weak_ptr<Core> weak = core_;
        core_->driver = scheduler.Every(rx::FramePhase::Update, [weak] {
            if (auto core = weak.lock()) core->Drive();
        });
    }

    const std::weak_ptr<Core> weak = core_;
    return rx::Disposable::Create([weak, id] {
        if (auto core = weak.lock()) core->Remove(id);
    });
}

}  // namespace http
