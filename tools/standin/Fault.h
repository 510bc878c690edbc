#pragma once

#include <chrono>
#include <string>
#include <utility>

namespace qx::standin {

// One scripted misbehaviour, consumed by one attempt at a path (`Server::Script`).
//
// Http500, CloseBeforeAnswer: the attempt fails before anything is acted on.
// Code503Success, Code503Error: a maintenance envelope (code "503") with that status; nothing acted on.
// Body*, WrongTypeAtKey: the call is acted on as usual (token rotated), then its answer is damaged
//   on the way out: {}, [], a bare value, an HTML page, the first half of the text, or the root
//   value at `key` replaced by one of another JSON type. A replay later gives the undamaged answer.
// Delay: the answer leaves after `delay`, otherwise unchanged.
// ActThenDrop: acted on (token rotated, answer kept for replay), then the connection is closed
//   without an answer.
struct Fault {
    enum class Kind {
        None, Http500, CloseBeforeAnswer, Code503Success, Code503Error,
        BodyEmptyObject, BodyArray, BodyBareValue, BodyHtml, BodyCutShort, WrongTypeAtKey,
        Delay, ActThenDrop
    };
    Kind kind = Kind::None;
    std::string key;                     // WrongTypeAtKey: the root key whose value gets a wrong type
    std::chrono::milliseconds delay{0};  // Delay: answer after this long

    Fault() = default;
    // Not explicit, so a script reads {Kind::Http500, Kind::CloseBeforeAnswer}.
    Fault(Kind kind, std::string key = {}, std::chrono::milliseconds delay = {})
        : kind(kind), key(std::move(key)), delay(delay) {}
    static Fault WrongType(std::string key) { return {Kind::WrongTypeAtKey, std::move(key)}; }
    static Fault Delayed(std::chrono::milliseconds delay) { return {Kind::Delay, {}, delay}; }
};

const char* FaultName(Fault::Kind kind);

}  // namespace qx::standin
