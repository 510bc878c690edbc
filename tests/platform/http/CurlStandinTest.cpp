#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/http/CurlHttpClient.h"
#include "tests/support/EngineHarness.h"
#include "tools/standin/Secrets.h"
#include "tools/standin/Server.h"

namespace qx::testing {
namespace {

using http::FailureKind;
using http::PostResult;
namespace fs = std::filesystem;

// A folder of the test's own, removed at the end.
struct TempFolder {
    fs::path path;
    TempFolder() {
        // mkdtemp replaces the X characters in place, so it needs a writable string, which
        // afterwards holds the path of the new folder.
        std::string pattern = (fs::temp_directory_path() / "qx-http-XXXXXX").string();
        // Throwing from the constructor means the destructor will not run, which fits as no folder
        // was made.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TempFolder() {
        // The overload taking an error code reports failure without throwing, as an exception
        // leaving a destructor would end the program.
        std::error_code error;
        fs::remove_all(path, error);
    }
};

// Reads the bytes unchanged; a file that cannot be opened gives an empty string and no error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lays `pem` out as OpenSSL's hashed anchor folder expects ("<subject hash>.0"), as the system's
// own store is laid out: the folder then stands for the system's anchors.
void AddHashedAnchor(const fs::path& folder, const std::string& pem) {
    // The BIO reads straight from the string's memory without copying, so the string must outlive
    // it.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())),
                                                  &BIO_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr),
                                                     &X509_free);
    // This returns from the helper alone, which is why it has to be void; the calling test goes on
    // with the failure recorded.
    ASSERT_NE(cert, nullptr);
    char name[16];
    // Eight hex digits, the suffix and the closing zero make 11 characters, within the 16 of the
    // buffer.
    std::snprintf(name, sizeof name, "%08lx.0", X509_subject_name_hash(cert.get()));
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // client reads the folder.
    std::ofstream(folder / name, std::ios::binary) << pem;
}

// A self-signed CA of another name than the stand-in's (one of the same name would be found
// first and fail the chain by its key alone), as PEM.
std::string OtherCaPem() {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), &X509_free);
    // The version field counts from zero, so 2 means X.509 version 3.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 7);
    // Validity starts a minute in the past, so the certificate is already valid when used, and
    // ends an hour ahead.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("qx http test, another CA"), -1, -1, 0);
    // Using the subject as issuer and signing with the certificate's own key makes it self-signed.
    // The signature covers the fields, so signing has to come after all of them are set.
    X509_set_issuer_name(cert.get(), name);
    X509_set_pubkey(cert.get(), key.get());
    X509_sign(cert.get(), key.get(), EVP_sha256());
    std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_X509(out.get(), cert.get());
    char* data = nullptr;
    // The pointer leads into the BIO's own buffer, so the bytes are copied into the returned
    // string before the BIO is freed.
    const long size = BIO_get_mem_data(out.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

// The real client against a stand-in server of the test's own, on loopback. Unknown paths go to
// the test's catch-all, so the answers are whatever a case needs.
class CurlStandinTest : public EngineTest {
protected:
    void StartServer(qx::standin::CertificateMode mode = qx::standin::CertificateMode::Valid) {
        qx::standin::Options options;
        options.certificate = mode;
        options.checkForms = false;
        server_ = std::make_unique<qx::standin::Server>(options);
        server_->Start();
    }
    void TearDown() override {
        // The server goes before the base tears down; resetting is harmless if a test never
        // started one.
        server_.reset();
        EngineTest::TearDown();
    }

    qx::standin::Server& Server() { return *server_; }

    // Needs a started server, as the CA file comes from it. The whole-post limit of 10 s is
    // shorter than the 15 s that PostOnce waits, so a hanging post ends as a client failure before
    // the wait gives up.
    http::ClientSettings Trusting() const {
        http::ClientSettings settings;
        settings.CaFile = server_->CaFile();
        settings.ConnectTimeout = std::chrono::seconds(5);
        settings.Timeout = std::chrono::seconds(10);
        return settings;
    }

    // Sends one post and runs frames until its callback has filled the result. If time runs out it
    // records a test failure and returns a default result, so callers can go on without checking
    // for absence.
    PostResult PostOnce(const http::ClientSettings& settings, const std::string& path = "probe") {
        http::CurlHttpClient client(settings);
        std::optional<PostResult> result;
        http::PostRequest request{server_->BaseUrl() + path, {{"a", "1"}},
                                  {{"Authorization", qx::standin::BasicAuthorization(server_->User(), server_->Password())}}};
        auto post = client.Start(request, [&](PostResult r) { result = std::move(r); });
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!result && std::chrono::steady_clock::now() < end) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!result) ADD_FAILURE() << "the post did not finish";
        return result.value_or(PostResult{});
    }

private:
    std::unique_ptr<qx::standin::Server> server_;
};

TEST_F(CurlStandinTest, AGivenCaFileIsTheOnlyAnchorAndTheSystemFolderIsDroppedWithIt) {
    StartServer();
    Server().SetCatchAll([](const qx::standin::Request&) { return qx::standin::Answer{200, "{}"}; });
    TempFolder system;
    // The folder holds the CA of the running server, so trust through the folder alone is enough
    // for the first post.
    AddHashedAnchor(system.path, ReadFile(Server().CaFile()));
    TempFolder other;
    const fs::path otherCa = other.path / "other.pem";
    std::ofstream(otherCa, std::ios::binary) << OtherCaPem();

    http::ClientSettings systemOnly = Trusting();
    systemOnly.CaFile.clear();
    systemOnly.CaPath = system.path.string();
    // This post has to succeed first: it proves that the folder works, so the refusal below cannot
    // come from a badly laid out folder.
    const PostResult viaSystem = PostOnce(systemOnly);
    EXPECT_TRUE(viaSystem.Succeeded()) << "the folder stands for a system anchor: " << viaSystem.Reason;

    http::ClientSettings replaced = systemOnly;
    // The folder setting is still in place here; the added file names an unrelated CA, and the
    // server's certificate must now be refused.
    replaced.CaFile = otherCa.string();
    const PostResult refused = PostOnce(replaced);
    EXPECT_EQ(refused.Failure, FailureKind::TlsRefused) << "the system anchor stayed trusted beside the CA file";
    EXPECT_NE(refused.Reason.find("certificate"), std::string::npos) << refused.Reason;
}

TEST_F(CurlStandinTest, AnAnswerPastTheSizeLimitFailsTheAttempt) {
    StartServer();
    Server().SetCatchAll([](const qx::standin::Request& request) {
        // The two paths sit on either side of the limit: 1024 bytes must pass whole and 1025 must
        // fail.
        return qx::standin::Answer{200, std::string(request.path == "big" ? 1025 : 1024, 'x')};
    });
    http::ClientSettings settings = Trusting();
    settings.MaxAnswerBytes = 1024;
    const PostResult whole = PostOnce(settings, "fits");
    EXPECT_TRUE(whole.Succeeded());
    EXPECT_EQ(whole.Body.size(), 1024u);
    const PostResult big = PostOnce(settings, "big");
    ASSERT_TRUE(big.Failure.has_value());
    // None of the bytes received before the limit was passed are handed over.
    EXPECT_TRUE(big.Body.empty());
    EXPECT_EQ(big.Reason, "the answer is longer than 1024 bytes");
    // Shifting 256 left by 20 gives 268435456 bytes, or 256 MiB, as the default.
    EXPECT_EQ(http::ClientSettings{}.MaxAnswerBytes, std::size_t{256} << 20);
}

TEST_F(CurlStandinTest, AFailureCarriesLibcurlsReasonBesideItsKind) {
    // In this mode the certificate does not pass against the CA file that Trusting hands to the
    // client.
    StartServer(qx::standin::CertificateMode::OtherCa);
    const PostResult refused = PostOnce(Trusting());
    EXPECT_EQ(refused.Failure, FailureKind::TlsRefused);
    EXPECT_NE(refused.Reason.find("certificate"), std::string::npos) << refused.Reason;
}

TEST_F(CurlStandinTest, ARedirectIsAFailedAttempt) {
    StartServer();
    Server().SetCatchAll([](const qx::standin::Request&) { return qx::standin::Answer{302, "{}"}; });
    const PostResult moved = PostOnce(Trusting());
    // The server did answer, so the status is there to read, yet a 302 does not count as success.
    EXPECT_TRUE(moved.Answered());
    EXPECT_EQ(moved.Status, 302);
    EXPECT_FALSE(moved.Succeeded());
}

// Between frames the transfers move on to their end, but what ended waits for the next frame to
// be handed over; one abandoned meanwhile is never handed over and no longer counts as in.
TEST_F(CurlStandinTest, PerformBetweenFramesKeepsTheAnswersForTheNextFrame) {
    StartServer();
    Server().SetCatchAll([](const qx::standin::Request&) { return qx::standin::Answer{200, "{}"}; });
    http::CurlHttpClient client(Trusting());
    const http::PostRequest request{Server().BaseUrl() + "probe", {{"a", "1"}},
                                    {{"Authorization", qx::standin::BasicAuthorization(Server().User(), Server().Password())}}};
    std::optional<PostResult> kept, dropped;
    auto keptPost = client.Start(request, [&](PostResult r) { kept = std::move(r); });
    auto droppedPost = client.Start(request, [&](PostResult r) { dropped = std::move(r); });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    // Perform returns how many posts have ended and still wait for a frame, so the loop goes on
    // until both have. WaitForActivity keeps it from spinning.
    while (client.Perform() < 2 && std::chrono::steady_clock::now() < end)
        client.WaitForActivity(std::chrono::milliseconds(50));
    // Asking again gives the same 2, since counting does not hand anything over.
    ASSERT_EQ(client.Perform(), 2u);
    EXPECT_EQ(client.InFlight(), 2u);
    EXPECT_FALSE(kept || dropped) << "handed over without a frame";

    // Abandoned after its answer came in but before a frame: both counts drop from 2 to 1 at once,
    // without waiting for a frame.
    droppedPost.Dispose();
    EXPECT_EQ(client.Perform(), 1u);
    EXPECT_EQ(client.InFlight(), 1u);
    RunFrames(1);
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(kept->Succeeded()) << kept->Reason;
    EXPECT_FALSE(dropped.has_value());
    EXPECT_EQ(client.InFlight(), 0u);
    EXPECT_EQ(client.Perform(), 0u);
}

// A loop that holds its frames on Perform: frames alone move nothing on, however long the server
// has had, so an answer reaches the same frame on a fast machine and a loaded one.
TEST_F(CurlStandinTest, InAStandstillOnlyPerformMovesAPostAndTheNextFrameHandsItOver) {
    StartServer();
    Server().SetCatchAll([](const qx::standin::Request&) { return qx::standin::Answer{200, "{}"}; });
    http::CurlHttpClient client(Trusting());
    // Set before Start, so no frame gets the chance to move the post on.
    client.SetStandstill(true);
    const http::PostRequest request{Server().BaseUrl() + "probe", {{"a", "1"}},
                                    {{"Authorization", qx::standin::BasicAuthorization(Server().User(), Server().Password())}}};
    std::optional<PostResult> result;
    auto post = client.Start(request, [&](PostResult r) { result = std::move(r); });
    // Twenty frames with 5 ms pauses give at least 100 ms of real time, in which a post driven by
    // frames could have reached the server.
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(result.has_value()) << "a frame moved the post on by itself";
    EXPECT_TRUE(Server().RequestLog().empty()) << "the post left without a Perform";
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (client.Perform() < 1 && std::chrono::steady_clock::now() < end)
        client.WaitForActivity(std::chrono::milliseconds(50));
    ASSERT_EQ(client.Perform(), 1u);
    // The transfer has ended but the callback still waits; Perform itself does not call it.
    EXPECT_FALSE(result.has_value());
    RunFrames(1);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->Succeeded()) << result->Reason;
    EXPECT_EQ(client.InFlight(), 0u);
}

}  // namespace
}  // namespace qx::testing
