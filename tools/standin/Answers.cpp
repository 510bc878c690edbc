/*
 * Builds the JSON result envelope and derives broken variants of a finished body for a chosen
 * fault. Faults that alter the body return it with the content type to send; the remaining kinds
 * pass through here untouched. A separate lookup turns each kind into readable text.
 */
#include "tools/standin/Answers.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace qx::standin {

namespace {

constexpr const char* kJson = "application/json; charset=utf-8";

// A value of another JSON type than `value`: a text becomes a number, anything else a text.
boost::json::value WrongType(const boost::json::value* value) {
    // A null pointer means the key is absent, which falls through to the text.
    if (value != nullptr && value->is_string()) return 12345;
    return "wrong type";
}

}  // namespace

// Returned as an object so that a caller can add keys beside "Result" before serializing. Code is
// stored as text, so "200" keeps its quotes.
boost::json::object EnvelopeObject(const std::string& status, const std::string& message, const std::string& code) {
    boost::json::object result;
    result["Status"] = status;
    result["Message"] = message;
    result["Code"] = code;
    boost::json::object root;
    root["Result"] = std::move(result);
    return root;
}

std::string Envelope(const std::string& status, const std::string& message, const std::string& code) {
    return boost::json::serialize(EnvelopeObject(status, message, code));
}

DamagedBody Damage(const std::string& body, const Fault& fault) {
    using Kind = Fault::Kind;
    switch (fault.kind) {
        case Kind::BodyEmptyObject: return {boost::json::serialize(boost::json::object()), kJson};
        case Kind::BodyArray: return {boost::json::serialize(boost::json::array{1, 2, 3}), kJson};
        case Kind::BodyBareValue: return {boost::json::serialize(boost::json::value(42)), kJson};
        case Kind::BodyHtml:
            // What a proxy in front of a dead server sends.
            return {"<!DOCTYPE html><html><head><title>502 Bad Gateway</title></head>"
                    "<body><h1>Bad Gateway</h1></body></html>",
                    "text/html; charset=utf-8"};
        // Cuts by bytes, so 101 bytes leave 50 and a multibyte character may be split. The type
        // still claims JSON.
        case Kind::BodyCutShort: return {body.substr(0, body.size() / 2), kJson};
        case Kind::WrongTypeAtKey: {
            boost::json::error_code error;
            boost::json::value root = boost::json::parse(body, error);
            // A body that does not parse, or whose root is not an object, goes back unchanged.
            if (error || !root.is_object()) return {body, kJson};
            boost::json::object& object = root.as_object();
            // Only a top-level key is reached. An object under "Result" becomes the text "wrong
            // type", a string becomes 12345, and a missing key is added with the text.
            object[fault.key] = WrongType(object.if_contains(fault.key));
            return {boost::json::serialize(root), kJson};
        }
        default: return {body, kJson};
    }
}

const char* FaultName(Fault::Kind kind) {
    using Kind = Fault::Kind;
    switch (kind) {
        case Kind::None: return "none";
        case Kind::Http500: return "http 500";
        case Kind::CloseBeforeAnswer: return "closed before answer";
        case Kind::Code503Success: return "code 503 with Success";
        case Kind::Code503Error: return "code 503 with Error";
        case Kind::BodyEmptyObject: return "body {}";
        case Kind::BodyArray: return "body []";
        case Kind::BodyBareValue: return "bare value";
        case Kind::BodyHtml: return "html page";
        case Kind::BodyCutShort: return "body cut short";
        case Kind::WrongTypeAtKey: return "wrong type at key";
        case Kind::Delay: return "delay";
        case Kind::ActThenDrop: return "act then drop";
    }
    // Reached only by a value outside the cases above. Without a default label, compilers can warn
    // when a new kind has no name.
    return "unknown";
}

}  // namespace qx::standin
