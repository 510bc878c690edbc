#pragma once

#include <mutex>
#include <string>
#include <thread>

namespace qx::client {

// While it lives, what the process writes to its standard error still goes there and is also
// kept in memory, so that the play can search it at its end; nothing is written anywhere else.
// The copy is made on a thread of its own that reads a pipe put in place of descriptor 2; the
// destructor puts the old descriptor back and waits for the last bytes. Without a pipe (the
// system refused one) nothing is copied and `Text` stays empty.
class StderrCopy {
public:
    StderrCopy();
    ~StderrCopy();
    StderrCopy(const StderrCopy&) = delete;
    StderrCopy& operator=(const StderrCopy&) = delete;

    // What has come through so far.
    std::string Text() const;

private:
    void Pump(int from);

    int saved_ = -1;  // the original descriptor 2
    std::thread pump_;
    mutable std::mutex mutex_;
    std::string text_;
};

}  // namespace qx::client
