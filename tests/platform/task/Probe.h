#pragma once

namespace tasktest {

// Counts the coroutine frames alive: a test coroutine holds one as a local.
struct Probe {
    explicit Probe(int& alive) : Alive(alive) { ++Alive; }
    ~Probe() { --Alive; }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;
    int& Alive;
};

}  // namespace tasktest
