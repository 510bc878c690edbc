#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/push/Messaging.h"

namespace Common::Push {

// What the push service's thread hands to the main thread: the latest token, the log lines its
// handlers would write, and the handlers' subscriptions. Every member is guarded by one lock;
// the main thread drains it from the frame loop, so nothing the game reads is written off it.
class MessagingHandOff {
public:
    struct Line {
        bool error = false;
        std::string text;
    };
    struct Drained {
        std::optional<std::string> token;  // the latest since the last drain
        std::vector<Line> lines;
    };

    // Any thread.
    void PutToken(std::string token);
    void PutLine(bool error, std::string text);
    void Keep(push::Subscription tokens, push::Subscription messages);

    // The main thread.
    Drained Drain();
    // Ends the handlers' subscriptions; later ones are refused.
    void Close();

private:
    std::mutex mutex_;
    std::optional<std::string> token_;
    std::vector<Line> lines_;
    std::vector<push::Subscription> subscriptions_;
    bool closed_ = false;
};

}  // namespace Common::Push
