/*
 * Sends one form to an HTTPS server through libcurl and blocks until the answer is complete or the
 * timeout ends it. Post sets up a new handle for each call, sends the fields URL-encoded or as
 * multipart, and has Collect gather the body as it arrives. A transport failure is reported in
 * `code` and the server's verdict in `status`, so callers need to look at both.
 */
#include "tests/tools/standin/TlsClient.h"

#include <memory>

namespace qx::standin::test {

namespace {

// libcurl may deliver one body in several pieces, hence the append. Returning any other count than
// it passed in would abort the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

// Escaping keeps separators inside a value from splitting it: a = "b c" and d = "&" become
// a=b%20c&d=%26.
std::string Encoded(CURL* curl, const FormFields& form) {
    std::string text;
    for (const auto& [name, value] : form) {
        std::unique_ptr<char, decltype(&curl_free)> n(curl_easy_escape(curl, name.data(), static_cast<int>(name.size())),
                                                      curl_free);
        std::unique_ptr<char, decltype(&curl_free)> v(
            curl_easy_escape(curl, value.data(), static_cast<int>(value.size())), curl_free);
        text += (text.empty() ? "" : "&") + std::string(n.get()) + "=" + v.get();
    }
    return text;
}

}  // namespace

Posted Post(const std::string& url, const FormFields& form, const PostSettings& settings) {
    // Runs once per process, at the first post; later posts reuse its result, a failure included.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    Posted posted;
    if (initialised != CURLE_OK) {
        posted.code = initialised;
        return posted;
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime(nullptr, curl_mime_free);
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CAINFO, settings.caFile.c_str());
    // Drops a CA directory libcurl may have been built with, which would otherwise be trusted
    // beside the given file.
    curl_easy_setopt(c, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeout.count()));
    if (!settings.user.empty() || !settings.password.empty()) {
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
        curl_easy_setopt(c, CURLOPT_USERNAME, settings.user.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, settings.password.c_str());
    }
    const std::string encoded = Encoded(c, form);
    if (settings.multipart) {
        mime.reset(curl_mime_init(c));
        for (const auto& [name, value] : form) {
            curl_mimepart* part = curl_mime_addpart(mime.get());
            curl_mime_name(part, name.c_str());
            curl_mime_data(part, value.data(), value.size());
        }
        curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
    } else {
        // libcurl keeps only the pointer here, so `encoded` must outlive the perform call; that is
        // why it is declared outside the branch.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, encoded.c_str());
    }
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &posted.body);

    const auto start = std::chrono::steady_clock::now();
    posted.code = curl_easy_perform(c);
    posted.took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &posted.status);
    char* type = nullptr;
    // The string belongs to the handle and goes with it, so it is copied before the return.
    if (curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type != nullptr) posted.contentType = type;
    return posted;
}

}  // namespace qx::standin::test
