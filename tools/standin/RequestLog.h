#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace qx::standin {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// One request as the server saw it. The form holds the raw values, secrets included, for the
// tests that compare exact forms; anything printed goes through `Describe`.
struct LoggedRequest {
    std::chrono::steady_clock::time_point time;
    std::string path;       // without the base path, e.g. "api/items/buy"
    FormFields form;        // ordered fields (url-encoded or multipart)
    bool authorized = false;  // the Basic header matched
    bool acted = false;       // the world rule ran
    bool actedTwice = false;  // the same (path, token) was acted on before
    std::string outcome;      // "success", "answered: <status>", "refused: ...", "fault: ...", "replayed"
};

// Field names whose values never leave the process: tokens, uids, passwords, codes, receipts.
bool IsSecretField(const std::string& name);

// One line for a person: path, fields with secret values redacted, flags and outcome.
std::string Describe(const LoggedRequest& entry);

}  // namespace qx::standin
