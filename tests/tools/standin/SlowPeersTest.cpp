/*
 * Holds connections to the server open in awkward states and checks that it goes on serving
 * others, drops the laggards and refuses a request without waiting for its body. Socket opens a
 * raw loopback connection and Tls puts an OpenSSL session on top of one, so a test can stop half
 * way through a request; an ordinary libcurl post plays the well-behaved client beside them. SetUp
 * restarts the server with a short request limit and a small body limit, and the waiting times,
 * statuses and log texts expected below rest on those two values.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/ssl.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/standin/StandinFixture.h"
#include "tests/tools/standin/TlsClient.h"
#include "tools/standin/Secrets.h"

namespace qx::standin {
namespace {

using namespace std::chrono_literals;

// A loopback TCP connection of the test's own, closed with it.
struct Socket {
    int fd = -1;
    // A failed connect does not throw; it leaves fd at -1, which a test that depends on the
    // connection has to check.
    explicit Socket(int port) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ~Socket() {
        if (fd >= 0) ::close(fd);
    }
    // A copy would close the same descriptor a second time.
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    // Whether the server closed it within `limit` (reads it dry meanwhile).
    bool ClosedWithin(std::chrono::milliseconds limit) const {
        const auto end = std::chrono::steady_clock::now() + limit;
        char buffer[4096];
        // Polling in slices of 50 ms brings the loop back to its deadline even when the server
        // sends nothing.
        while (std::chrono::steady_clock::now() < end) {
            pollfd one{fd, POLLIN, 0};
            if (::poll(&one, 1, 50) > 0) {
                const auto got = ::recv(fd, buffer, sizeof buffer, 0);
                // Zero is an orderly close and -1 an error such as a reset; both count as closed.
                // Anything else is thrown away, so a Tls session on this socket cannot be read
                // properly afterwards.
                if (got <= 0) return true;
            }
        }
        return false;
    }
};

// A TLS session over a Socket, without checking the server (these tests are about its doors).
struct Tls {
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context{SSL_CTX_new(TLS_client_method()), &SSL_CTX_free};
    std::unique_ptr<SSL, decltype(&SSL_free)> ssl{nullptr, &SSL_free};
    Socket socket;

    explicit Tls(int port) : socket(port) {
        ssl.reset(SSL_new(context.get()));
        // SSL_set_fd does not hand over ownership of the descriptor: Socket alone closes it, and
        // SSL_free leaves it be.
        SSL_set_fd(ssl.get(), socket.fd);
    }
    bool Handshake() { return SSL_connect(ssl.get()) == 1; }
    bool Send(const std::string& text) { return SSL_write(ssl.get(), text.data(), static_cast<int>(text.size())) > 0; }
    // What arrives within `limit`, up to the end of the headers.
    std::string ReadHead(std::chrono::milliseconds limit) {
        std::string got;
        const auto end = std::chrono::steady_clock::now() + limit;
        while (got.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < end) {
            pollfd one{socket.fd, POLLIN, 0};
            // Bytes OpenSSL has already decrypted no longer make the socket readable, so polling
            // while some are pending could wait for data that is already here. The poll is skipped
            // in that case.
            if (SSL_pending(ssl.get()) == 0 && ::poll(&one, 1, 50) <= 0) continue;
            char buffer[4096];
            const int read = SSL_read(ssl.get(), buffer, sizeof buffer);
            // A close or an error ends the reading early, and the caller gets whatever came before
            // it, possibly nothing.
            if (read <= 0) break;
            got.append(buffer, static_cast<std::size_t>(read));
        }
        return got;
    }
};

class SlowPeersTest : public testing::StandinFixture {
protected:
    void SetUp() override {
        Options options = DefaultOptions();
        // Well below the 5000 ms the tests wait for a close, so a cut at this limit falls inside
        // their wait.
        options.requestLimit = 1000ms;
        options.maxBodyBytes = 64 * 1024;
        Restart(options);
    }
    // A real post by another client must still be answered promptly.
    void ExpectServed(const char* while_) {
        test::PostSettings settings{server->CaFile(), server->User(), server->Password()};
        // Bounds the wait: a post starved by the slow peers fails with a curl error instead of
        // holding up the test.
        settings.timeout = 3000ms;
        const test::Posted posted =
            test::Post(server->BaseUrl() + "api/masters/download", {{"version", "1.0.0"}, {"model", "All"}}, settings);
        EXPECT_EQ(posted.code, CURLE_OK) << while_;
        EXPECT_EQ(posted.status, 200) << while_;
    }
    // Each line in `extra` must bring its own CRLF; the last CRLF added here is then the blank
    // line that ends the headers.
    std::string Head(const std::string& path, const std::string& extra) const {
        return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
               "Content-Type: application/x-www-form-urlencoded\r\n" + extra + "\r\n";
    }
};

TEST_F(SlowPeersTest, TwoHundredPeersThatNeverHandshakeNeitherStopItNorStay) {
    std::vector<std::unique_ptr<Socket>> silent;
    for (int i = 0; i < 200; ++i) {
        silent.push_back(std::make_unique<Socket>(server->Port()));
        ASSERT_GE(silent.back()->fd, 0);
    }
    ExpectServed("200 peers without a handshake are open");
    // The first peer has been waiting longest, so it stands for the rest.
    EXPECT_TRUE(silent.front()->ClosedWithin(5000ms)) << "a peer that never handshakes is let go";
}

TEST_F(SlowPeersTest, TwentyPeersSendingHeadersSlowlyNeitherStopItNorStay) {
    std::vector<std::unique_ptr<Tls>> slow;
    for (int i = 0; i < 20; ++i) {
        slow.push_back(std::make_unique<Tls>(server->Port()));
        ASSERT_TRUE(slow.back()->Handshake());
        // Without the closing blank line the request stays unfinished, and the server has nothing
        // to answer yet.
        ASSERT_TRUE(slow.back()->Send("POST /api/masters/download HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
    }
    ExpectServed("20 peers are half way through their headers");
    // A byte now and then keeps a read timeout at bay, not the whole request's limit.
    Tls& dribbler = *slow.front();
    const auto end = std::chrono::steady_clock::now() + 5000ms;
    bool cut = false;
    while (!cut && std::chrono::steady_clock::now() < end) {
        cut = !dribbler.Send("X");
        // A write can still succeed locally after the server has closed, so the socket is watched
        // too. The 300 ms watch also spaces the bytes, giving about three of them within the 1000
        // ms limit.
        if (!cut) cut = dribbler.socket.ClosedWithin(300ms);
    }
    EXPECT_TRUE(cut) << "a header sent a byte at a time is cut at the request limit";
}

// The first case is both unauthorized and far over the length limit; expecting 401 and not 413
// pins the order of the two checks. The last has valid credentials and announces 65537 bytes, one
// more than the 65536 allowed.
TEST_F(SlowPeersTest, CredentialsAreCheckedAndTheLengthLimitedBeforeAnyOfTheBodyIsRead) {
    const std::string basic = "Authorization: " + BasicAuthorization(server->User(), server->Password()) + "\r\n";
    const struct {
        const char* name;
        std::string head;
        const char* status;
    } cases[] = {
        {"a stranger announcing 256 MiB", Head("/api/test/any", "Content-Length: 268435456\r\n"), "HTTP/1.1 401"},
        {"wrong credentials", Head("/api/test/any", "Authorization: Basic eDp5\r\nContent-Length: 1000\r\n"),
         "HTTP/1.1 401"},
        {"a player announcing more than the limit", Head("/api/test/any", basic + "Content-Length: 65537\r\n"),
         "HTTP/1.1 413"},
    };
    for (const auto& c : cases) {
        Tls peer(server->Port());
        ASSERT_TRUE(peer.Handshake()) << c.name;
        ASSERT_TRUE(peer.Send(c.head)) << c.name;
        // No byte of the body is sent: the answer must not wait for it.
        const std::string head = peer.ReadHead(2000ms);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(head.rfind(c.status, 0), 0u) << c.name << ": " << head;
    }
    const auto log = server->RequestLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].outcome, "refused: unauthorized");
    EXPECT_EQ(log[2].outcome, "refused: a form over 65536 bytes");
    for (const auto& entry : log) EXPECT_FALSE(entry.acted);
}

TEST_F(SlowPeersTest, AChunkedFormOverTheLimitIsRefusedOnceItPassesIt) {
    const std::string basic = "Authorization: " + BasicAuthorization(server->User(), server->Password()) + "\r\n";
    Tls peer(server->Port());
    ASSERT_TRUE(peer.Handshake());
    ASSERT_TRUE(peer.Send(Head("/api/test/any", basic + "Transfer-Encoding: chunked\r\n")));
    const std::string chunk(16 * 1024, 'a');
    char size[16];
    std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
    // The size line is hexadecimal, "4000" for 16384 bytes. Four chunks make exactly 65536 and the
    // fifth brings 81920, over the limit. The closing zero-length chunk is never sent, so the
    // refusal cannot be waiting for the end of the form.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(peer.Send(size + chunk + "\r\n"));
    const std::string head = peer.ReadHead(2000ms);
    EXPECT_EQ(head.rfind("HTTP/1.1 413", 0), 0u) << head;
}

TEST_F(SlowPeersTest, EveryAcceptedSocketSendsWithoutNaglesDelay) {
    // Held open by a session that is half way through a request, so the sockets stay to be read.
    std::vector<std::unique_ptr<Tls>> peers;
    for (int i = 0; i < 3; ++i) {
        peers.push_back(std::make_unique<Tls>(server->Port()));
        ASSERT_TRUE(peers.back()->Handshake());
    }
    int accepted = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        int fd = -1;
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (const std::exception&) {
            continue;
        }
        sockaddr_in local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        // The server runs in this process, so its sockets are among these descriptors. Its port as
        // the local one rules out the clients' ends, and asking for a peer rules out the listening
        // socket; files and other descriptors fail the first call.
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 || local.sin_family != AF_INET ||
            ntohs(local.sin_port) != server->Port() || getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0)
            continue;
        int noDelay = 0;
        socklen_t size = sizeof noDelay;
        ASSERT_EQ(getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, &size), 0);
        EXPECT_NE(noDelay, 0) << "socket " << fd;
        ++accepted;
    }
    // Without this count the test would pass even if the loop had found no socket to look at.
    EXPECT_EQ(accepted, 3);
}

}  // namespace
}  // namespace qx::standin
