#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/event/SubjectProperty.h"
#include "framework/core/hook/ActiveRecordHooker.h"
#include "framework/core/semantic/Handler.h"
#include "framework/core/semantic/IActiveRecord.h"
#include "framework/core/semantic/IHandler.h"
#include "framework/core/semantic/IValidation.h"
#include "framework/core/semantic/Serializer.h"
#include "framework/core/semantic/ValidationException.h"
#include "platform/lang/BinaryReader.h"
#include "platform/lang/BinaryWriter.h"
#include "platform/lang/LifeToken.h"
#include "platform/lang/Object.h"
#include "platform/rx/Unit.h"
#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/observables/Create.h"

namespace Dravo::Semantic {

// Base of a record that validates itself, announces each save and load on the record hooks and
// hands its subclass the action that writes or reads its serialised form: one container keyed
// "ActiveRecord" (the key itself is not written) with a block per serializer contributed through
// Handler(). T is the record type itself; validations receive the record as a T*.
//
// Save, on each subscription: SaveStart; then, when valid, Saving's stream. Its value reaches the
// subscriber, then SaveEnd, then completion. A failure, or a completion without a value, also
// publishes SaveEnd once, then fails or completes the subscriber. An invalid save publishes
// SaveEnd and fails with ValidationException without calling Saving. Validity is decided when
// SaveAsObservable is called. Disposing the subscription does not stop the save. Load is the
// same with its own hooks, except that LoadEnd goes out before the subscriber's value.
//
// The streams call back into the record: subscribe them while it lives.
template <class T>
class ActiveRecord : public IActiveRecord<T> {
public:
    static constexpr std::string_view SerializeKey = "ActiveRecord";

    std::vector<std::shared_ptr<IValidation>> SaveValidations;
    std::vector<std::shared_ptr<IValidation>> LoadValidations;
    // Released by Dispose.
    rx::CompositeDisposable Disposables;

    ActiveRecord(const ActiveRecord&) = delete;
    ActiveRecord& operator=(const ActiveRecord&) = delete;

    const IHandler& Handler() const { return _handler; }

    rx::Observable<rx::Unit> SaveAsObservable() override {
        return Run(AllValid(SaveValidations), Hook::ActiveRecordHooker::SaveStart(),
                   Hook::ActiveRecordHooker::SaveEnd(), false,
                   [this] { return Saving([this](lang::BinaryWriter& writer) { DebugSaving(writer); }); });
    }

    rx::Observable<rx::Unit> LoadAsObservable() override {
        return Run(AllValid(LoadValidations), Hook::ActiveRecordHooker::LoadStart(),
                   Hook::ActiveRecordHooker::LoadEnd(), true,
                   [this] { return Loading([this](lang::BinaryReader& reader) { DebugLoading(reader); }); });
    }

    virtual void Dispose() { Disposables.Dispose(); }

    // The serialised form straight to or from a stream: no validations, hooks or streams.
    void DebugSaving(lang::BinaryWriter& writer) {
        Serializer serializer{std::string(SerializeKey)};
        serializer.Serializers = _handler.Serializables();
        serializer.Write();
        serializer.Export(writer);
    }
    void DebugLoading(lang::BinaryReader& reader) {
        Serializer serializer(std::string(SerializeKey), reader, _handler.Serializables());
        serializer.Serializers = _handler.Serializables();
        serializer.Read();
    }

    // Disposes the record with its owner (a component, an object, a CompositeDisposable); nothing
    // happens when the record has gone first.
    template <class Owner>
    void AddTo(Owner& owner) {
        owner.AddDisposable(rx::Disposable::Create([this, alive = life_.Watch()] {
            if (!alive.expired()) Dispose();
        }));
    }

protected:
    ActiveRecord() = default;

    // Makes a writer over the record's storage, runs the action with it, stores the bytes and
    // gives one unit when done, or fails. May store the record in a form of its own instead.
    virtual rx::Observable<rx::Unit> Saving(std::function<void(lang::BinaryWriter&)> action) = 0;
    // The mirror of Saving: runs the action with a reader over the stored bytes.
    virtual rx::Observable<rx::Unit> Loading(std::function<void(lang::BinaryReader&)> action) = 0;

private:
    using HookProperty = Event::SubjectProperty<rx::Unit>;

    bool AllValid(const std::vector<std::shared_ptr<IValidation>>& validations) {
        const lang::Object self = lang::Object::Make(static_cast<T*>(this));
        for (const auto& validation : validations)
            if (!validation->Valid(self)) return false;
        return true;
    }

    static rx::Observable<rx::Unit> Run(bool valid, HookProperty& start, HookProperty& end,
                                        bool endBeforeValue, std::function<rx::Observable<rx::Unit>()> work) {
        return rx::Create<rx::Unit>(
            [valid, &start, &end, endBeforeValue, work = std::move(work)](rx::Observer<rx::Unit> observer) {
                start.Observer().OnNext(rx::Unit{});
                if (!valid) {
                    end.Observer().OnNext(rx::Unit{});
                    observer.OnError(std::make_exception_ptr(ValidationException()));
                    return rx::Disposable::Empty();
                }
                // The end notice goes out once, whichever way the work ends first.
                auto settled = std::make_shared<bool>(false);
                auto settle = [settled, &end] {
                    if (*settled) return false;
                    *settled = true;
                    end.Observer().OnNext(rx::Unit{});
                    return true;
                };
                try {
                    work()
                        .Subscribe(
                            [observer, settled, &end, endBeforeValue](rx::Unit) {
                                if (*settled) return;
                                *settled = true;
                                if (endBeforeValue) end.Observer().OnNext(rx::Unit{});
                                observer.OnNext(rx::Unit{});
                                if (!endBeforeValue) end.Observer().OnNext(rx::Unit{});
                                observer.OnCompleted();
                            },
                            [observer, settle](std::exception_ptr error) {
                                if (settle()) observer.OnError(std::move(error));
                            },
                            [observer, settle] {
                                if (settle()) observer.OnCompleted();
                            })
                        .Detach();  // the work goes on after the subscriber leaves
                } catch (...) {
                    if (*settled) throw;  // the subscriber's own handler failed
                    settle();
                    observer.OnError(std::current_exception());
                }
                return rx::Disposable::Empty();
            });
    }

    Dravo::Semantic::Handler _handler;
    lang::LifeToken life_;
};

}  // namespace Dravo::Semantic
