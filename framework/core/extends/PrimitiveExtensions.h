#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/engine/log/Debug.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/Observable.h"

namespace Dravo::Utilities::Extends {

// Number formats and counted repetition, under the invariant culture (',' groups, '.' decimals).
struct PrimitiveExtensions {
    // Calls action(1), action(2), ..., action(count); nothing when count < 1.
    template <class Action>
    static void Times(std::int32_t count, Action&& action) {
        for (std::int32_t i = 1; i <= count; ++i) action(i);
    }

    // Starts factory(1), waits for its stream to complete, then factory(2), ... up to count, and
    // returns at once. A stream that completes while it is being subscribed is not waited on. A
    // stream that fails or completes without a value, or a factory that throws, ends the
    // repetition; nobody waits on it, so the error goes to the engine log.
    template <class Factory>
    static void TimesAsync(std::int32_t count, Factory factory) {
        std::make_shared<TimesLoop<Factory>>(count, std::move(factory))->Run();
    }

    // The number of decimal digits; 0 gives 1. A negative value counts the digits of its magnitude.
    static std::int32_t Digit(std::int32_t value);

    // "#,0": ',' every three digits, no decimals ("1,234,567", "-1,234"). A float is taken to seven
    // significant digits, then to the nearest whole number, halves away from zero.
    static std::string Numbers(std::int32_t value);
    static std::string Numbers(std::int64_t value);
    static std::string Numbers(float value);

    // "yyyyMMddHHmmss".
    static std::string TimeStamp(const lang::DateTime& time);

    // "P0": the value times 100 as a whole number (seven significant digits first, halves away from
    // zero) in the invariant percent pattern "n %" / "-n %": 0.5 gives "50 %".
    static std::string Percent(float value);

private:
    template <class Factory>
    class TimesLoop : public std::enable_shared_from_this<TimesLoop<Factory>> {
    public:
        TimesLoop(std::int32_t count, Factory factory) : count_(count), factory_(std::move(factory)) {}

        void Run() {
            while (index_ <= count_) {
                using Stream = std::invoke_result_t<Factory&, std::int32_t>;
                Stream stream;
                try {
                    stream = factory_(index_);
                } catch (...) {
                    Report(std::current_exception());
                    return;
                }
                auto step = std::make_shared<Step>();
                auto self = this->shared_from_this();
                // Kept alive by the subscription, which lives until the stream ends.
                stream
                    .Subscribe([step](const auto&) { step->hasValue = true; },
                               [step](std::exception_ptr error) { Report(error); },
                               [self, step] {
                                   if (!step->hasValue) {
                                       Report(std::make_exception_ptr(lang::InvalidOperationException(
                                           "Sequence contains no elements.")));
                                       return;
                                   }
                                   step->completed = true;
                                   if (!step->subscribing) {
                                       ++self->index_;
                                       self->Run();
                                   }
                               })
                    .Detach();
                step->subscribing = false;
                if (!step->completed) return;  // waiting, or ended by a failure
                ++index_;
            }
        }

    private:
        struct Step {
            bool subscribing = true;
            bool hasValue = false;
            bool completed = false;
        };

        static void Report(const std::exception_ptr& error) { engine::Debug::LogException(error); }

        std::int32_t count_;
        std::int32_t index_ = 1;
        Factory factory_;
    };
};

}  // namespace Dravo::Utilities::Extends
