#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rx/Unit.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observers/Observer.h"
#include "platform/rx/schedulers/FrameScheduler.h"
#include "platform/rx/subjects/Subject.h"

// Test helpers: a recorder that writes what a subscriber saw as a marble-like text
// ("1,2,|" or "1,#message"), and a frame driver standing in for the engine's frame loop.
namespace rx::testing {

template <class T>
void WriteValue(std::ostream& out, const T& value) {
    out << value;
}
inline void WriteValue(std::ostream& out, const Unit&) { out << 'u'; }
inline void WriteValue(std::ostream& out, const bool& value) { out << (value ? "true" : "false"); }
template <class T>
void WriteValue(std::ostream& out, const std::vector<T>& values) {
    out << '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out << ' ';
        WriteValue(out, values[i]);
    }
    out << ']';
}

inline std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "?";
    }
}

template <class T>
class Recorder {
public:
    Observer<T> AsObserver() const {
        auto events = events_;
        return Observer<T>::Make(
            [events](const T& value) {
                std::ostringstream out;
                WriteValue(out, value);
                events->push_back(out.str());
            },
            [events](std::exception_ptr error) { events->push_back("#" + Describe(error)); },
            [events] { events->push_back("|"); });
    }
    operator Observer<T>() const { return AsObserver(); }

    std::string Text() const {
        std::string text;
        for (std::size_t i = 0; i < events_->size(); ++i) text += (i ? "," : "") + (*events_)[i];
        return text;
    }
    std::size_t Count() const { return events_->size(); }
    bool Ended() const {
        return !events_->empty() && (events_->back() == "|" || events_->back().starts_with("#"));
    }

private:
    std::shared_ptr<std::vector<std::string>> events_ = std::make_shared<std::vector<std::string>>();
};

// Plays a script ("1,2,|" or "1,#boom"; "#x" fails with InvalidOperationException("x")) into
// an observer.
inline void Play(const Observer<int>& observer, std::string_view script) {
    while (!script.empty()) {
        const auto comma = script.find(',');
        const std::string_view item = script.substr(0, comma);
        script = comma == std::string_view::npos ? std::string_view() : script.substr(comma + 1);
        if (item == "|")
            observer.OnCompleted();
        else if (item.starts_with("#"))
            observer.OnError(
                std::make_exception_ptr(lang::InvalidOperationException(std::string(item.substr(1)))));
        else
            observer.OnNext(std::stoi(std::string(item)));
    }
}
inline void Play(Subject<int>& subject, std::string_view script) { Play(subject.AsObserver(), script); }

// A cold source playing the script inside Subscribe; `subscriptions` counts its runs.
inline Observable<int> Cold(std::string script, std::shared_ptr<int> subscriptions = nullptr) {
    return Create<int>([script, subscriptions](Observer<int> observer) {
        if (subscriptions) ++*subscriptions;
        Play(observer, script);
        return Disposable::Empty();
    });
}

// What a subscriber sees of a synchronous stream.
template <class T>
std::string Record(const Observable<T>& source) {
    Recorder<T> seen;
    source.Subscribe(seen.AsObserver()).Detach();
    return seen.Text();
}

// Frames of a fixed 1/60 s, as the engine runs them; scaled time follows a settable time scale
// (times are frame counts times the delta, so whole frames give exact clock values). Installs
// its scheduler for its lifetime.
class FrameDriver {
public:
    static constexpr double Delta = 1.0 / 60.0;

    FrameDriver() : installation_(scheduler_) {}

    FrameScheduler& Scheduler() { return scheduler_; }
    const FrameClock& Clock() const { return scheduler_.Clock(); }
    std::int64_t Frame() const { return scheduler_.Clock().FrameCount; }
    void SetTimeScale(double scale) { timeScale_ = scale; }

    // One engine frame: begin, `update` (the components' Update), the Update phase, LateUpdate
    // phase and end of frame.
    void RunFrame(const std::function<void()>& update = {}) {
        ++frame_;
        scaledFrames_ += timeScale_;
        FrameClock clock;
        clock.FrameCount = frame_;
        clock.Time = scaledFrames_ * Delta;
        clock.UnscaledTime = static_cast<double>(frame_) * Delta;
        clock.DeltaTime = Delta * timeScale_;
        clock.UnscaledDeltaTime = Delta;
        scheduler_.BeginFrame(clock);
        if (update) update();
        scheduler_.RunPhase(FramePhase::Update);
        scheduler_.RunPhase(FramePhase::LateUpdate);
        scheduler_.RunPhase(FramePhase::EndOfFrame);
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) RunFrame();
    }

private:
    FrameScheduler scheduler_;
    FrameScheduler::Installation installation_;
    std::int64_t frame_ = 0;
    double scaledFrames_ = 0;
    double timeScale_ = 1;
};

// Records "frame:value" (and "frame:|", "frame:#message") as a subscriber sees them.
template <class T>
class FrameRecorder {
public:
    explicit FrameRecorder(const FrameDriver& driver) : driver_(&driver) {}
    Observer<T> AsObserver() const {
        auto events = events_;
        const FrameDriver* driver = driver_;
        auto stamp = [driver] { return std::to_string(driver->Frame()) + ":"; };
        return Observer<T>::Make(
            [events, stamp](const T& value) {
                std::ostringstream out;
                WriteValue(out, value);
                events->push_back(stamp() + out.str());
            },
            [events, stamp](std::exception_ptr error) { events->push_back(stamp() + "#" + Describe(error)); },
            [events, stamp] { events->push_back(stamp() + "|"); });
    }
    operator Observer<T>() const { return AsObserver(); }
    std::string Text() const {
        std::string text;
        for (std::size_t i = 0; i < events_->size(); ++i) text += (i ? "," : "") + (*events_)[i];
        return text;
    }
    std::size_t Count() const { return events_->size(); }

private:
    const FrameDriver* driver_;
    std::shared_ptr<std::vector<std::string>> events_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace rx::testing
