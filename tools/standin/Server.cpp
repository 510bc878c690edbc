#include "tools/standin/Server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <pthread.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <cctype>
#include <set>
#include <vector>
#include <stdexcept>
#include <thread>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <httplib.h>

#include "tools/standin/Answers.h"
#include "tools/standin/Routes.h"
#include "tools/standin/Secrets.h"
#include "tools/standin/TestCertificates.h"
#include "tools/standin/UrlEncoded.h"
#include "tools/standin/routes/TakeOver.h"

namespace qx::standin {

namespace {

constexpr std::size_t kCredentialBytes = 12;
constexpr const char* kJson = "application/json; charset=utf-8";
constexpr const char* kText = "text/plain; charset=utf-8";

// What leaves for one request.
struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = kJson;
    bool drop = false;  // close the connection instead of answering
};

std::string NormalisedBasePath(std::string path) {
    if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
    if (path.back() != '/') path += '/';
    return path;
}

std::optional<std::string> FieldValue(const FormFields& form, const std::string& name) {
    for (const auto& [field, value] : form) {
        if (field == name) return value;
    }
    return std::nullopt;
}

std::optional<std::int64_t> ParseId(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    std::size_t used = 0;
    try {
        const long long id = std::stoll(*text, &used);
        if (used == text->size()) return id;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::string ReplayKey(const std::string& path, const FormFields& form) {
    std::string key = path;
    for (const auto& [name, value] : form) key += '\x1e' + name + '\x1f' + value;
    return key;
}

// The envelope's status of an answer text, or the empty text when it has none.
std::string StatusOf(const boost::json::value& root) {
    const auto* object = root.if_object();
    const auto* result = object ? object->if_contains("Result") : nullptr;
    const auto* status = result && result->is_object() ? result->as_object().if_contains("Status") : nullptr;
    return status && status->is_string() ? std::string(status->as_string()) : std::string();
}

std::string StatusOf(const std::string& body) {
    boost::json::error_code error;
    const boost::json::value root = boost::json::parse(body, error);
    return error ? std::string() : StatusOf(root);
}

// httplib gives a handler no way to drop its connection, so the handler finds the socket by its
// two ports and shuts it down; httplib's own write then fails and it closes the socket itself.
void DropConnection(int localPort, int remotePort) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        int fd = -1;
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (const std::exception&) {
            continue;
        }
        sockaddr_in local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 || local.sin_family != AF_INET ||
            ntohs(local.sin_port) != localPort) {
            continue;
        }
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) == 0 && ntohs(peer.sin_port) == remotePort) {
            ::shutdown(fd, SHUT_RDWR);
            return;
        }
    }
}

bool IsBodyFault(Fault::Kind kind) {
    using Kind = Fault::Kind;
    return kind == Kind::BodyEmptyObject || kind == Kind::BodyArray || kind == Kind::BodyBareValue ||
           kind == Kind::BodyHtml || kind == Kind::BodyCutShort || kind == Kind::WrongTypeAtKey;
}

// The accepted sockets of the server's own port: (descriptor, peer port). The listening socket
// has no peer and is left out; so are the process's client sockets, whose local port differs.
std::vector<std::pair<int, int>> AcceptedSockets(int localPort) {
    std::vector<std::pair<int, int>> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        int fd = -1;
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (const std::exception&) {
            continue;
        }
        sockaddr_in local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 || local.sin_family != AF_INET ||
            ntohs(local.sin_port) != localPort)
            continue;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) == 0) found.emplace_back(fd, ntohs(peer.sin_port));
    }
    return found;
}

// httplib listens with a queue of five: ten clients connecting at once overflow it, and each
// dropped connection request is resent only a second later. The listening socket of the port is
// found among the process's descriptors and given the system's largest queue.
void WidenListenQueue(int localPort) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        int fd = -1;
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (const std::exception&) {
            continue;
        }
        sockaddr_in local{};
        socklen_t localSize = sizeof local;
        int listening = 0;
        socklen_t flagSize = sizeof listening;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 || local.sin_family != AF_INET ||
            ntohs(local.sin_port) != localPort)
            continue;
        if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &flagSize) == 0 && listening != 0)
            listen(fd, SOMAXCONN);
    }
}

// A thread per connection, made when none is idle, up to a bound. httplib's fixed pool of about
// one thread a core lets a handful of peers that never finish a handshake or a header queue
// every later connection behind them.
class ConnectionThreads final : public httplib::TaskQueue {
public:
    explicit ConnectionThreads(std::size_t most) : most_(most) {}
    ~ConnectionThreads() override { shutdown(); }

    void enqueue(std::function<void()> fn) override {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(fn));
        if (idle_ < jobs_.size() && threads_.size() < most_) threads_.emplace_back([this] { Work(); });
        wake_.notify_one();
    }
    void shutdown() override {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& thread : threads_) thread.join();
    }

private:
    void Work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            --idle_;
            if (jobs_.empty()) return;  // stopping, nothing left
            auto job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    const std::size_t most_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

// Closes a connection that has not delivered a whole request within the limit of its opening or
// its last answer: a handshake never finished, a header or a form sent a byte at a time. A
// request being acted on is never cut. Connections are told apart by the peer's port.
class ConnectionWatch {
public:
    void Start(int port, std::chrono::milliseconds limit) {
        port_ = port;
        limit_ = limit;
        stopping_ = false;
        thread_ = std::thread([this] { Run(); });
    }
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    // The request of this peer has arrived whole; it is being acted on.
    void Busy(int peerPort) {
        std::lock_guard lock(mutex_);
        connections_[peerPort] = {std::chrono::steady_clock::now(), true};
    }
    // Its answer is on the way: the next request gets a limit of its own.
    void Idle(int peerPort) {
        std::lock_guard lock(mutex_);
        connections_[peerPort] = {std::chrono::steady_clock::now(), false};
    }

private:
    struct Seen {
        std::chrono::steady_clock::time_point since;
        bool busy = false;
    };

    void Run() {
        const auto tick = std::clamp(limit_ / 4, std::chrono::milliseconds(10), std::chrono::milliseconds(250));
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, tick, [this] { return stopping_; })) {
            lock.unlock();
            const auto sockets = AcceptedSockets(port_);
            lock.lock();
            Sweep(sockets);
        }
    }

    void Sweep(const std::vector<std::pair<int, int>>& sockets) {
        const auto now = std::chrono::steady_clock::now();
        std::map<int, Seen> kept;
        for (const auto& [fd, peerPort] : sockets) {
            auto found = connections_.find(peerPort);
            if (found == connections_.end()) {
                // Answers go out at once, not after Nagle's wait for more to send.
                const int on = 1;
                setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
                kept[peerPort] = {now, false};
                continue;
            }
            if (!found->second.busy && now - found->second.since > limit_) {
                ::shutdown(fd, SHUT_RDWR);  // httplib's next read fails and it closes the socket
                continue;
            }
            kept[peerPort] = found->second;
        }
        connections_ = std::move(kept);
    }

    int port_ = 0;
    std::chrono::milliseconds limit_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::map<int, Seen> connections_;
    std::thread thread_;
};

// Enough for hundreds of stuck peers beside the real clients.
constexpr std::size_t kMostConnectionThreads = 512;

}  // namespace

struct Server::Impl {
    Options options;
    std::string basePath;
    std::string authorization;  // the header value a client must send

    std::unique_ptr<httplib::SSLServer> http;
    std::thread listener;
    std::atomic<bool> listenerEnded{false};
    int port = 0;
    ConnectionWatch watch;
    std::filesystem::path workDir;
    bool ownsWorkDir = false;

    // One request acts at a time: token check, world rule and rotation happen under `serve`.
    std::mutex serve;
    // Everything below; never held while the test's catch-all handler or `onRequest` runs.
    mutable std::mutex state;
    std::condition_variable wake;  // cuts scripted delays short at Stop
    bool stopping = false;
    World world;
    std::map<std::string, FormShape> shapes = KnownFormShapes();
    std::map<std::string, std::deque<Fault>> scripts;
    Handler catchAll;
    std::map<std::string, Reply> answered;              // first answer per (path, form) with a token
    std::set<std::pair<std::string, std::string>> acted;  // (path, token) acted on
    // The player named by the latest request that was acted on: the one a play's queries read.
    std::optional<std::int64_t> latestPlayer;
    std::vector<LoggedRequest> log;

    void Serve(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader);
    Reply Handle(LoggedRequest& entry);
    Reply Act(LoggedRequest& entry);
    Reply Refuse(LoggedRequest& entry, const std::string& message, const char* code) const;
    bool WithUser(std::string& body, std::optional<std::int64_t> userId);
    Fault NextFault(const std::string& path);
};

namespace {

// A form as read: whole, or cut off past `most` bytes (reading stops there), or broken off.
struct ReadBody {
    FormFields form;
    bool whole = false;
    bool tooLong = false;
};

ReadBody ReadForm(const httplib::Request& request, const httplib::ContentReader& reader, std::size_t most) {
    ReadBody read;
    std::size_t bytes = 0;
    const auto count = [&](std::size_t size) {
        bytes += size;
        read.tooLong = read.tooLong || bytes > most;
        return !read.tooLong;
    };
    if (request.is_multipart_form_data()) {
        read.whole = reader(
            [&](const httplib::MultipartFormData& part) {
                read.form.emplace_back(part.name, "");
                return true;
            },
            [&](const char* data, std::size_t size) {
                if (!count(size)) return false;
                read.form.back().second.append(data, size);
                return true;
            });
    } else {
        std::string body;
        read.whole = reader([&](const char* data, std::size_t size) {
            if (!count(size)) return false;
            body.append(data, size);
            return true;
        });
        read.form = ParseUrlEncoded(body);
    }
    read.whole = read.whole && !read.tooLong;
    return read;
}

// The announced length of the body, when the request has one.
std::optional<std::uint64_t> ContentLength(const httplib::Request& request) {
    if (!request.has_header("Content-Length")) return std::nullopt;
    try {
        return std::stoull(request.get_header_value("Content-Length"));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void Server::Impl::Serve(const httplib::Request& request, httplib::Response& response,
                         const httplib::ContentReader& reader) {
    if (!request.path.starts_with(basePath)) {
        response.status = 404;
        return;
    }
    LoggedRequest entry;
    entry.time = std::chrono::steady_clock::now();
    entry.path = request.path.substr(basePath.size());
    // The headers decide before any of the body is read: a stranger's form costs nothing.
    entry.authorized = SameSecret(request.get_header_value("Authorization"), authorization);
    const auto refuseUnread = [&](int status, std::string outcome, const char* text) {
        entry.outcome = std::move(outcome);
        {
            std::lock_guard lock(state);
            log.push_back(entry);
        }
        if (options.onRequest) options.onRequest(entry);
        response.status = status;
        // The unread body must not be taken for the next request.
        response.set_header("Connection", "close");
        if (status == 401) response.set_header("WWW-Authenticate", "Basic realm=\"qx-standin\"");
        response.set_content(text, kText);
    };
    const std::string tooLong = "refused: a form over " + std::to_string(options.maxBodyBytes) + " bytes";
    if (!entry.authorized) return refuseUnread(401, "refused: unauthorized", "Unauthorized");
    if (const auto length = ContentLength(request); length && *length > options.maxBodyBytes)
        return refuseUnread(413, tooLong, "Payload Too Large");
    ReadBody body = ReadForm(request, reader, options.maxBodyBytes);
    if (body.tooLong) return refuseUnread(413, tooLong, "Payload Too Large");
    if (!body.whole) return refuseUnread(400, "refused: the form did not arrive whole", "Bad Request");
    entry.form = std::move(body.form);
    watch.Busy(request.remote_port);
    struct Answered {
        ConnectionWatch& watch;
        int peer;
        ~Answered() { watch.Idle(peer); }
    } answered{watch, request.remote_port};

    Reply reply;
    try {
        reply = Handle(entry);
    } catch (const std::exception& error) {
        entry.outcome = std::string("refused: the server failed: ") + error.what();
        reply = {500, "Internal Server Error", kText, false};
    }
    {
        std::lock_guard lock(state);
        log.push_back(entry);
    }
    if (options.onRequest) options.onRequest(entry);

    if (reply.drop) {
        DropConnection(port, request.remote_port);
        return;
    }
    response.status = reply.status;
    if (reply.status == 401) response.set_header("WWW-Authenticate", "Basic realm=\"qx-standin\"");
    response.set_content(reply.body, reply.contentType.c_str());
}

Fault Server::Impl::NextFault(const std::string& path) {
    std::lock_guard lock(state);
    auto found = scripts.find(path);
    if (found == scripts.end() || found->second.empty()) return {};
    Fault fault = found->second.front();
    found->second.pop_front();
    return fault;
}

Reply Server::Impl::Handle(LoggedRequest& entry) {
    using Kind = Fault::Kind;
    if (!entry.authorized) {
        entry.outcome = "refused: unauthorized";
        return {401, "Unauthorized", kText, false};
    }
    const Fault fault = NextFault(entry.path);
    const std::string faultText = std::string("fault: ") + FaultName(fault.kind);
    switch (fault.kind) {
        case Kind::Http500:
            entry.outcome = faultText;
            return {500, "Internal Server Error", kText, false};
        case Kind::CloseBeforeAnswer:
            entry.outcome = faultText;
            return {200, "", kText, true};
        case Kind::Code503Success:
        case Kind::Code503Error:
            entry.outcome = faultText;
            return {200, Envelope(fault.kind == Kind::Code503Success ? "Success" : "Error", "メンテナンス中です",
                                  Codes::Maintenance)};
        case Kind::Delay: {
            std::unique_lock lock(state);
            wake.wait_for(lock, fault.delay, [this] { return stopping; });
            break;
        }
        default: break;
    }

    std::lock_guard acting(serve);
    Reply reply = Act(entry);
    if (fault.kind == Kind::Delay) {
        entry.outcome += ", after " + faultText + " of " + std::to_string(fault.delay.count()) + " ms";
    } else if (IsBodyFault(fault.kind)) {
        DamagedBody damaged = Damage(reply.body, fault);
        reply.body = std::move(damaged.body);
        reply.contentType = std::move(damaged.contentType);
        entry.outcome += ", then " + faultText;
    } else if (fault.kind == Kind::ActThenDrop) {
        reply.drop = true;
        entry.outcome += ", then " + faultText;
    }
    return reply;
}

Reply Server::Impl::Refuse(LoggedRequest& entry, const std::string& message, const char* code) const {
    entry.outcome = "refused: " + message;
    return {200, Envelope("Error", message, code)};
}

Reply Server::Impl::Act(LoggedRequest& entry) {
    const Request request{entry.path, entry.form};
    const std::optional<std::string> token = FieldValue(entry.form, "onetime_token");
    const std::optional<std::int64_t> userId = ParseId(FieldValue(entry.form, "user_id"));
    const std::string replayKey = ReplayKey(entry.path, entry.form);

    Answer answer;
    Handler handler;
    {
        std::lock_guard lock(state);
        if (options.checkForms) {
            if (auto shape = shapes.find(entry.path); shape != shapes.end()) {
                if (auto difference = CheckForm(entry.path, shape->second, entry.form)) {
                    return Refuse(entry, *difference, Codes::BadForm);
                }
            }
        }
        if (token) {
            if (auto first = answered.find(replayKey); options.replay && first != answered.end()) {
                entry.outcome = "replayed";
                return first->second;
            }
            // The new device of a take-over has no account whose token it could show.
            if (!rules::IsTakeOverWithoutAccount(entry.path, entry.form)) {
                Account* account = userId ? world.Find(*userId) : nullptr;
                if (account == nullptr) return Refuse(entry, "one-time token of an unknown player", Codes::BadToken);
                const bool current = SameSecret(*token, account->Token());
                const bool previous = options.tokens == TokenMode::Lenient && !account->previousToken.empty() &&
                                      SameSecret(*token, account->previousToken);
                if (!current && !previous) return Refuse(entry, "the one-time token is not valid", Codes::BadToken);
            }
        }
        if (auto route = KnownRoutes().find(entry.path); route != KnownRoutes().end()) {
            answer = route->second(world, request);
        } else if (catchAll) {
            handler = catchAll;
        } else {
            entry.outcome = "refused: unknown path";
            return {404, Envelope("Error", "unknown path " + entry.path, Codes::UnknownPath)};
        }
    }
    // The test's handler runs without the state lock, so it may call back into the server.
    if (handler) answer = handler(request);

    std::lock_guard lock(state);
    entry.acted = true;
    if (userId && world.Find(*userId) != nullptr) latestPlayer = userId;
    Reply reply{answer.httpStatus, std::move(answer.body)};
    const bool spent = answer.carriesUser && WithUser(reply.body, userId);
    // Only a call whose answer hands out the next token spends the one it carried: an answer
    // without a profile (the message list, the day check) leaves that token current, so asking
    // again with it is a fresh call, not the same one acted on twice. An empty token (a take-over
    // by a device without an account) spends nothing.
    if (token && !token->empty() && spent) entry.actedTwice = !acted.emplace(entry.path, *token).second;
    const std::string status = StatusOf(reply.body);
    entry.outcome = status == "Success" ? "success" : "answered: " + (status.empty() ? "no status" : status);
    // Only a spent token is replayed: one that is still valid makes a fresh call of its own.
    if (token && spent) answered.emplace(replayKey, reply);
    return reply;
}

// Puts the player's profile with a new token into a success answer; whether it did. Called under
// the state lock.
bool Server::Impl::WithUser(std::string& body, std::optional<std::int64_t> userId) {
    boost::json::error_code error;
    boost::json::value root = boost::json::parse(body, error);
    Account* account = userId ? world.Find(*userId) : world.First();
    if (error || !root.is_object() || StatusOf(root) != "Success" || account == nullptr) return false;
    account->RotateToken();
    boost::json::object& object = root.as_object();
    if (auto* user = object.if_contains("User"); user != nullptr && user->is_object()) {
        user->as_object()["OnetimeToken"] = account->Token();
    } else if (user != nullptr && user->is_array() && !user->as_array().empty() &&
               user->as_array()[0].is_object()) {
        // The costume purchase carries the profile as a one-element array.
        user->as_array()[0].as_object()["OnetimeToken"] = account->Token();
    } else {
        object["User"] = account->Profile();
    }
    body = boost::json::serialize(root);
    return true;
}

Server::Server(Options options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    Options& own = impl_->options;
    if (own.user.empty()) own.user = "standin-" + RandomText(4);
    if (own.password.empty()) own.password = RandomText(kCredentialBytes);
    impl_->basePath = NormalisedBasePath(own.basePath);
    impl_->authorization = BasicAuthorization(own.user, own.password);
}

Server::~Server() { Stop(); }

void Server::Start() {
    Impl& impl = *impl_;
    if (impl.http) return;
    const TestCertificates certificates = TestCertificates::Make(impl.options.certificate);
    World world = World::Load(impl.options.masterJsonPath, impl.options.playerJsonPath);
    {
        std::lock_guard lock(impl.state);
        impl.world = std::move(world);
        impl.stopping = false;
    }

    namespace fs = std::filesystem;
    if (impl.options.workDir.empty()) {
        std::string pattern = (fs::temp_directory_path() / "qx-standin-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        impl.workDir = pattern;
        impl.ownsWorkDir = true;
    } else {
        impl.workDir = impl.options.workDir;
        fs::create_directories(impl.workDir);
    }
    {
        std::ofstream out(impl.workDir / "ca.pem", std::ios::binary | std::ios::trunc);
        out << certificates.CaPem();
        if (!out) throw std::runtime_error("cannot write " + (impl.workDir / "ca.pem").string());
    }

    // httplib takes its own references to the certificate and key.
    impl.http = std::make_unique<httplib::SSLServer>(certificates.server.get(), certificates.serverKey.get());
    if (!impl.http->is_valid()) throw std::runtime_error("the TLS server cannot be set up");
    // Short idle keep-alive, so Stop does not wait long for a client that keeps a connection open.
    impl.http->set_keep_alive_timeout(1);
    impl.http->set_tcp_nodelay(true);
    // httplib ends a connection after five requests by default: each post of five would pay a
    // new connection and its handshake.
    impl.http->set_keep_alive_max_count(1000);
    impl.http->new_task_queue = [] { return new ConnectionThreads(kMostConnectionThreads); };
    impl.http->Post(".*", [&impl](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& reader) { impl.Serve(request, response, reader); });
    impl.port = impl.options.port == 0 ? impl.http->bind_to_any_port("127.0.0.1")
                                       : (impl.http->bind_to_port("127.0.0.1", impl.options.port) ? impl.options.port
                                                                                                  : -1);
    if (impl.port <= 0) {
        impl.http.reset();
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    WidenListenQueue(impl.port);
    impl.listenerEnded = false;
    impl.watch.Start(impl.port, impl.options.requestLimit);
    impl.listener = std::thread([&impl] {
        // A peer that is gone makes a write raise SIGPIPE; blocked here, every thread of the
        // server inherits the mask and sees EPIPE instead, and the process is not touched.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        impl.http->listen_after_bind();
        impl.listenerEnded = true;
    });
    // Stop must find the server running, or its stop would be lost and the join hang.
    while (!impl.http->is_running() && !impl.listenerEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void Server::Stop() {
    Impl& impl = *impl_;
    if (!impl.http) return;
    {
        std::lock_guard lock(impl.state);
        impl.stopping = true;
    }
    impl.wake.notify_all();
    impl.http->stop();
    if (impl.listener.joinable()) impl.listener.join();
    impl.watch.Stop();
    impl.http.reset();
    if (impl.ownsWorkDir) {
        std::error_code error;
        std::filesystem::remove_all(impl.workDir, error);
    }
}

int Server::Port() const { return impl_->port; }

std::string Server::BaseUrl() const { return "https://127.0.0.1:" + std::to_string(impl_->port) + impl_->basePath; }

std::string Server::CaFile() const { return (impl_->workDir / "ca.pem").string(); }

const std::string& Server::User() const { return impl_->options.user; }

const std::string& Server::Password() const { return impl_->options.password; }

void Server::Script(const std::string& path, std::vector<Fault> perAttempt) {
    std::lock_guard lock(impl_->state);
    impl_->scripts[path] = std::deque<Fault>(perAttempt.begin(), perAttempt.end());
}

void Server::SetCatchAll(Handler handler) {
    std::lock_guard lock(impl_->state);
    impl_->catchAll = std::move(handler);
}

void Server::SetTokenMode(TokenMode mode) {
    std::lock_guard lock(impl_->state);
    impl_->options.tokens = mode;
}

void Server::SetReplay(bool on) {
    std::lock_guard lock(impl_->state);
    impl_->options.replay = on;
}

void Server::SetFormShape(const std::string& path, FormShape shape) {
    std::lock_guard lock(impl_->state);
    impl_->shapes[path] = std::move(shape);
}

std::vector<LoggedRequest> Server::RequestLog() const {
    std::lock_guard lock(impl_->state);
    return impl_->log;
}

void Server::ClearRequestLog() {
    std::lock_guard lock(impl_->state);
    impl_->log.clear();
}

std::string Server::IssueTokenFor(std::int64_t userId) {
    std::lock_guard lock(impl_->state);
    Account* account = impl_->world.Find(userId);
    if (account == nullptr) throw std::invalid_argument("no player " + std::to_string(userId));
    return account->Token();
}

void Server::WithWorld(const std::function<void(World&)>& visit) {
    std::lock_guard lock(impl_->state);
    visit(impl_->world);
}

void Server::SetUtcNow(std::int64_t utcSeconds) {
    std::lock_guard lock(impl_->state);
    impl_->world.utcNowSeconds = utcSeconds;
}

std::optional<std::string> Server::Query(const std::string& jsonPointer) const {
    std::lock_guard lock(impl_->state);
    Account* account = impl_->latestPlayer ? impl_->world.Find(*impl_->latestPlayer) : impl_->world.First();
    if (account == nullptr) return std::nullopt;
    boost::system::error_code ec;
    const boost::json::value data(account->data);
    const boost::json::value* found = data.find_pointer(jsonPointer, ec);
    if (found == nullptr || ec) return std::nullopt;
    return boost::json::serialize(*found);
}

std::vector<std::string> Server::SecretsHandedOut() const {
    std::set<std::string> found;
    auto add = [&found](const std::string& value) {
        if (value.size() >= ShortestSecret) found.insert(value);
    };
    add(impl_->options.password);
    std::lock_guard lock(impl_->state);
    for (const auto& account : impl_->world.accounts) {
        const Account& held = account.second;
        add(held.previousToken);
        add(held.takeoverCode);
        add(held.takeoverPass);
        if (const auto* profile = held.data.if_contains("User"); profile && profile->is_object())
            for (const char* key : {"OnetimeToken", "Uid"})
                if (const auto* value = profile->as_object().if_contains(key); value && value->is_string())
                    add(std::string(value->as_string()));
    }
    // Every token, uid, take-over password and credited receipt the world ever handed out.
    for (const std::string& value : impl_->world.SecretsHandedOut()) add(value);
    for (const LoggedRequest& entry : impl_->log)
        for (const auto& [name, value] : entry.form) {
            if (!IsSecretField(name)) continue;
            add(value);
            // A receipt is a JSON document: its payload and purchase token count too (its product
            // id is no secret and shows on screen).
            boost::system::error_code ec;
            const boost::json::value inner = boost::json::parse(value, ec);
            if (!ec && inner.is_object())
                for (const auto& field : inner.as_object()) {
                    std::string key(field.key());
                    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                    if (field.value().is_string() && (key.find("token") != std::string::npos || key == "payload"))
                        add(std::string(field.value().as_string()));
                }
        }
    return {found.begin(), found.end()};
}

}  // namespace qx::standin
