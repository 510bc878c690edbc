#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace Selvora::VxModule::Network::Apis::detail {

// The one trace line of a call: its path, its attempts, the HTTP status and, where the answer
// was read into its response, the envelope's status and code. Nothing else of the exchange
// (no header, form, token or body) ever reaches it.
class CallTrace {
public:
    explicit CallTrace(std::string path) : path_(std::move(path)) {}

    void Attempted() { ++attempts_; }
    void Finished(std::int32_t status) { status_ = status; }

    int Attempts() const { return attempts_; }
    const std::string& Path() const { return path_; }

    // The post gave a body and nobody reads its envelope here.
    void Answered() const;
    void Read(const std::optional<std::string>& status, const std::optional<std::string>& code) const;
    void Unreadable(const std::exception_ptr& error) const;
    void Failed(const std::exception_ptr& error) const;

private:
    std::string Head() const;

    std::string path_;
    int attempts_ = 0;
    std::int32_t status_ = 0;
};

// One answer body on its way to its response, with the trace of its call.
struct Delivery {
    std::string Body;
    std::shared_ptr<const CallTrace> Trace;
};

}  // namespace Selvora::VxModule::Network::Apis::detail
