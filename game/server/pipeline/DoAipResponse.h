#pragma once

#include <exception>
#include <utility>

#include "game/data/rules/NuvelaExtensions.h"
#include "game/server/exceptions/ResponseStateErrorException.h"
#include "game/server/pipeline/AnswerDialogs.h"
#include "game/server/response/ResultResponse.h"
#include "platform/rx/operators/Catch.h"
#include "platform/rx/operators/Do.h"
#include "platform/rx/operators/Select.h"

// The answer pipeline's operations of NuvelaExtensions (declared with the class in game/data).
namespace Selvora::Scripts::Utility {

// source (answer)         : --a|
// OnMaintenanceCheck      : --#     code "503" exactly: the maintenance dialog, then the error
//                                   ResponseStateErrorException(a); any other code: --a|
// Cost: one comparison per answer.
template <class T>
rx::Observable<T> NuvelaExtensions::OnMaintenanceCheck(const rx::Observable<T>& source) {
    return source.Do([](const T& answer) {
        if (answer.Code() != "503") return;
        VxModule::Network::Pipeline::AnswerDialogs::ShowMaintenance(answer.Message());
        throw ::VxModule::Network::Exceptions::ResponseStateErrorException(answer);
    });
}

// No answer is ever a response error (IsError is always false): the step passes everything on.
template <class T>
rx::Observable<T> NuvelaExtensions::OnResponseError(const rx::Observable<T>& source,
                                                    AnswerAction<T> onResponseError) {
    return source.Do([onResponseError](const T& answer) {
        if (answer.IsError() && onResponseError) onResponseError(answer);
    });
}

// source (status Error)   : --a|    the error dialog opens and a passes on at once;
// OnResultError(f)        : --a|    f(a) runs later, once the dialog has closed
template <class T>
rx::Observable<T> NuvelaExtensions::OnResultError(const rx::Observable<T>& source, AnswerAction<T> onResultError) {
    return source.Do([onResultError](const T& answer) {
        if (!answer.IsResultError()) return;
        std::function<void()> onClosed;
        if (onResultError) onClosed = [onResultError, answer] { onResultError(answer); };
        VxModule::Network::Pipeline::AnswerDialogs::ShowResultError(answer.Message(), std::move(onClosed));
    });
}

// source (status Success) : --a|
// OnResultSuccess(f)      : --a|    f(a) runs before a passes on; an f that throws fails the stream
template <class T>
rx::Observable<T> NuvelaExtensions::OnResultSuccess(const rx::Observable<T>& source, AnswerAction<T> onSuccess) {
    return source.Do([onSuccess](const T& answer) {
        if (answer.IsSuccess() && onSuccess) onSuccess(answer);
    });
}

// source                  : --a--#  (any failure: transport, unreadable answer, maintenance, onSuccess)
// DoAipResponse           : --a--|  each failure ends in a plain completion, written to the log
// The caller still tests IsSuccess in its own subscription: every answer but maintenance reaches it.
template <class T>
rx::Observable<T> NuvelaExtensions::DoAipResponse(const rx::Observable<T>& source, AnswerAction<T> onSuccess,
                                                  AnswerAction<T> onResultError, AnswerAction<T> onResponseError) {
    auto checked = OnMaintenanceCheck(source);
    auto responded = OnResponseError(checked, std::move(onResponseError));
    auto refused = OnResultError(responded, std::move(onResultError));
    auto succeeded = OnResultSuccess(refused, std::move(onSuccess));
    return succeeded.CatchIgnore(
        [](std::exception_ptr error) { VxModule::Network::Pipeline::AnswerDialogs::LogSwallowed(error); });
}

// The same answers seen as their envelope.
template <class T>
auto NuvelaExtensions::AsResultResponse(const rx::Observable<T>& source) {
    return source.Select(
        [](const T& answer) { return static_cast<const VxModule::Network::Response::ResultResponse&>(answer); });
}

}  // namespace Selvora::Scripts::Utility
