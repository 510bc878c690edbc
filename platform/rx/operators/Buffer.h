#pragma once

#include <deque>
#include <exception>
#include <memory>
#include <vector>

#include "platform/rx/observables/Create.h"

namespace rx::detail {

// source         : --1--2--3--4--5--|
// Buffer(2)      : -----[1,2]-[3,4]-([5]|)
// Buffer(3, 1)   : --------[1,2,3]-[2,3,4]-[3,4,5]-([4,5],[5]|)
// A buffer starts at every `skip`-th value and is sent when it holds `count` values; at the
// completion the unfinished buffers are sent, oldest first; an error drops them.
// Cost: each value is copied into every open buffer (count / skip of them, rounded up).
// A count or skip below 1 throws ArgumentOutOfRangeException.
template <class T>
struct BufferOp {
    class Node final : public ObserverNode<T> {
    public:
        Node(Observer<std::vector<T>> down, int count, int skip)
            : down_(std::move(down)), count_(count), skip_(skip) {}
        void OnNext(const T& value) override {
            if (index_++ % skip_ == 0) open_.emplace_back();
            for (auto& buffer : open_) buffer.push_back(value);
            if (!open_.empty() && static_cast<int>(open_.front().size()) == count_) {
                auto full = std::move(open_.front());
                open_.pop_front();
                down_.OnNext(full);
            }
        }
        void OnError(std::exception_ptr error) override {
            open_.clear();
            down_.OnError(std::move(error));
        }
        void OnCompleted() override {
            auto rest = std::move(open_);
            open_.clear();
            for (const auto& buffer : rest)
                if (!buffer.empty()) down_.OnNext(buffer);
            down_.OnCompleted();
        }

    private:
        Observer<std::vector<T>> down_;
        int count_;
        int skip_;
        long long index_ = 0;
        std::deque<std::vector<T>> open_;
    };

    static Observable<std::vector<T>> Apply(const Observable<T>& source, int count, int skip) {
        if (count < 1 || skip < 1)
            throw lang::ArgumentOutOfRangeException("rx: Buffer count and skip must be at least 1");
        return Create<std::vector<T>>([source, count, skip](Observer<std::vector<T>> down) {
            return source.Subscribe(Observer<T>(std::make_shared<Node>(std::move(down), count, skip)));
        });
    }
};

}  // namespace rx::detail
