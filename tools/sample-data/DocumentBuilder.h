#pragma once

#include <boost/json.hpp>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tools::SampleData {

// Builds a sample document as Boost.JSON values, written in document order (objects keep their
// members in the order written); Text() is Boost.JSON's compact serialization.
class DocumentBuilder {
public:
    DocumentBuilder& BeginObject() { return Open(boost::json::object()); }
    DocumentBuilder& EndObject() { return Close(); }
    DocumentBuilder& BeginArray() { return Open(boost::json::array()); }
    DocumentBuilder& EndArray() { return Close(); }
    // The key of the next value of the open object.
    DocumentBuilder& Key(std::string_view key) {
        key_ = std::string(key);
        return *this;
    }

    // Key and value in one call, for the flat rows that make up the documents.
    DocumentBuilder& Field(std::string_view key, std::int64_t value) { return Key(key).Put(value); }
    DocumentBuilder& Field(std::string_view key, int value) { return Key(key).Put(std::int64_t{value}); }
    DocumentBuilder& Field(std::string_view key, std::string_view value) {
        return Key(key).Put(boost::json::string(value));
    }
    DocumentBuilder& Field(std::string_view key, const char* value) {
        return Key(key).Put(boost::json::string(value));
    }
    DocumentBuilder& NullField(std::string_view key) { return Key(key).Put(nullptr); }

    std::string Text() const { return boost::json::serialize(root_); }

    // Puts the root object's members named in `keys` in that order after the ones named in `first`.
    // A member the lists do not name, or a name without its member, is a fault of the generator:
    // std::logic_error, so the build fails instead of writing a document the client reads otherwise.
    template <class First, class Keys>
    void OrderRoot(const First& first, const Keys& keys) {
        boost::json::object& written = root_.as_object();
        boost::json::object ordered;
        const auto take = [&](std::string_view key) {
            boost::json::value* member = written.if_contains(key);
            if (member == nullptr)
                throw std::logic_error("sample document: nothing written for " + std::string(key));
            ordered[key] = std::move(*member);
            written.erase(key);
        };
        for (std::string_view key : first) take(key);
        for (std::string_view key : keys) take(key);
        if (!written.empty()) {
            throw std::logic_error("sample document: " + std::string(written.begin()->key()) +
                                   " is in no list");
        }
        root_ = std::move(ordered);
    }

private:
    // An open container and the key it goes under in its parent (none in an array or at the root).
    struct Pending {
        boost::json::value value;
        std::optional<std::string> key;
    };

    DocumentBuilder& Open(boost::json::value container) {
        open_.push_back({std::move(container), std::exchange(key_, std::nullopt)});
        return *this;
    }
    DocumentBuilder& Close() {
        Pending done = std::move(open_.back());
        open_.pop_back();
        key_ = std::move(done.key);
        return Put(std::move(done.value));
    }
    DocumentBuilder& Put(boost::json::value value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (boost::json::object* object = open_.back().value.if_object()) {
            (*object)[*key_] = std::move(value);
        } else {
            open_.back().value.as_array().push_back(std::move(value));
        }
        key_.reset();
        return *this;
    }

    boost::json::value root_;
    std::vector<Pending> open_;
    std::optional<std::string> key_;
};

}  // namespace Tools::SampleData
