/*
 * Puts a pipe in place of descriptor 2 and lets a thread pass each chunk on to the saved
 * descriptor before appending it to the text under the mutex. `saved_` stays -1 when the setup
 * fails, which makes the destructor do nothing.
 */
#include "app/StderrCopy.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace qx::client {

StderrCopy::StderrCopy() {
    int ends[2];
    if (pipe(ends) != 0) return;
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    if (saved_ < 0 || dup2(ends[1], STDERR_FILENO) < 0) {
        if (saved_ >= 0) close(saved_);
        saved_ = -1;
        close(ends[0]);
        close(ends[1]);
        return;
    }
    // Descriptor 2 must be the pipe's only writer left here, otherwise the pump would never see
    // the end and the destructor's join would hang.
    close(ends[1]);
    pump_ = std::thread([this, from = ends[0]] { Pump(from); });
}

StderrCopy::~StderrCopy() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    // The pipe's last writer goes: the pump reads to its end and stops.
    dup2(saved_, STDERR_FILENO);
    pump_.join();
    // Closed only after the join, as the pump writes to it until its last byte.
    close(saved_);
}

void StderrCopy::Pump(int from) {
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = write(saved_, buffer + done, static_cast<std::size_t>(got - done));
            if (put < 0 && errno == EINTR) continue;
            // A failed write gives up passing this chunk on; the chunk is still kept in the text.
            if (put <= 0) break;
            done += put;
        }
        std::lock_guard lock(mutex_);
        text_.append(buffer, static_cast<std::size_t>(got));
    }
    close(from);
}

std::string StderrCopy::Text() const {
    std::lock_guard lock(mutex_);
    return text_;
}

}  // namespace qx::client
