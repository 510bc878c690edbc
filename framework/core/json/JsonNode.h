#pragma once

#include <boost/json/value.hpp>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Dravo::Json {

// Read-only view of one value inside a JSON document. The document is parsed once and shared by
// every node taken from it; a node is a document handle plus a pointer to its value, so navigating
// never copies values.
//
// Value kinds: object, array, string, integer (a number without point or exponent that fits a signed
// 64-bit integer), double (a number with a point or an exponent), bool, and "nothing" (JSON null, a
// missing key, a failed parse, a disposed node). An integer above the signed 64-bit range is kept as
// an unsigned integer and is neither an int64 nor a double for Get.
//
// Misuse raises (never logs):
//   key on nothing / position on nothing / Get<int64|bool|double> on nothing -> lang::NullReferenceException
//   key on a non-object        -> lang::InvalidCastException "Object is not IDictionary : " + TypeName()
//   position on a non-array    -> lang::InvalidCastException "Object is not IList : " + TypeName()
//   position outside the array -> lang::ArgumentOutOfRangeException
//   Get of the wrong kind      -> lang::InvalidCastException (no conversion between number kinds)
//
// Main thread only: nodes of one document are not shared between threads.
class JsonNode {
public:
    // An object's members in the text's order (the reference read for objects whose keys vary).
    using Dictionary = std::vector<std::pair<std::string, JsonNode>>;
    // An array's elements in order.
    using List = std::vector<JsonNode>;

    class Iterator;

    // A node holding nothing.
    JsonNode() = default;

    // A text that is not JSON, or no text at all, gives a node holding nothing.
    static JsonNode Parse(std::string_view json);
    static JsonNode Parse(const std::string& json) { return Parse(std::string_view(json)); }
    static JsonNode Parse(const char* json) { return json ? Parse(std::string_view(json)) : JsonNode(); }
    static JsonNode Parse(const std::optional<std::string>& json) {
        return json ? Parse(std::string_view(*json)) : JsonNode();
    }

    // Member of an object; a missing key gives a node holding nothing. Duplicate keys in the text keep
    // the first key's position and the last value.
    JsonNode operator[](std::string_view key) const {
        if (value_ && value_->is_object()) {
            const boost::json::value* child = value_->get_object().if_contains(key);
            return child ? JsonNode(doc_, child) : JsonNode();
        }
        ThrowNotDictionary();
    }
    // A null key on an object raises lang::ArgumentNullException.
    JsonNode operator[](const char* key) const {
        if (key == nullptr) ThrowNullKey();
        return (*this)[std::string_view(key)];
    }

    // Element of an array, from 0.
    JsonNode operator[](int index) const {
        if (value_ && value_->is_array()) {
            const boost::json::array& array = value_->get_array();
            if (index >= 0 && static_cast<std::size_t>(index) < array.size()) {
                return JsonNode(doc_, &array[static_cast<std::size_t>(index)]);
            }
            ThrowOutOfRange();
        }
        ThrowNotList();
    }

    // Members of an object or elements of an array; 0 for every other node.
    int Count() const {
        if (!value_) return 0;
        if (value_->is_array()) return static_cast<int>(value_->get_array().size());
        if (value_->is_object()) return static_cast<int>(value_->get_object().size());
        return 0;
    }

    bool IsNull() const { return value_ == nullptr || value_->is_null(); }

    // Typed reads:
    //   std::int64_t, bool, double: exactly that kind; nothing raises NullReferenceException.
    //   std::optional<std::string>, std::optional<Dictionary>, std::optional<List>: nullopt for nothing.
    template <class T>
    T Get() const {
        if constexpr (std::is_same_v<T, std::int64_t>) {
            if (value_ && value_->is_int64()) return value_->get_int64();
            ThrowBadRead();
        } else if constexpr (std::is_same_v<T, bool>) {
            if (value_ && value_->is_bool()) return value_->get_bool();
            ThrowBadRead();
        } else if constexpr (std::is_same_v<T, double>) {
            if (value_ && value_->is_double()) return value_->get_double();
            ThrowBadRead();
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            if (IsNull()) return std::nullopt;
            if (value_->is_string()) return std::string(value_->get_string());
            ThrowBadRead();
        } else if constexpr (std::is_same_v<T, std::optional<Dictionary>>) {
            return GetDictionary();
        } else if constexpr (std::is_same_v<T, std::optional<List>>) {
            return GetList();
        } else {
            static_assert(!sizeof(T*),
                          "JsonNode::Get reads int64, bool, double, or optional text/Dictionary/List");
        }
    }

    // Drops this node's hold on the document; the node then holds nothing. Other nodes are unaffected.
    void Dispose() {
        value_ = nullptr;
        doc_.reset();
    }

    // The name of the held kind used in the misuse messages: "Dictionary<String,Object>",
    // "List<Object>", "String", "Int64", "UInt64", "Double", "Boolean"; empty for nothing.
    std::string_view TypeName() const;

    // A list yields one node per element, an object one node per member holding the member's value,
    // anything else (nothing included) exactly one node holding nothing. Iterators are valid while
    // this node is alive and not disposed.
    Iterator begin() const;
    Iterator end() const;

private:
    struct Document;

    JsonNode(std::shared_ptr<const Document> doc, const boost::json::value* value)
        : doc_(std::move(doc)), value_(value) {}

    [[noreturn]] void ThrowNotDictionary() const;
    [[noreturn]] void ThrowNotList() const;
    [[noreturn]] void ThrowBadRead() const;
    [[noreturn]] static void ThrowOutOfRange();
    [[noreturn]] void ThrowNullKey() const;
    std::optional<Dictionary> GetDictionary() const;
    std::optional<List> GetList() const;

    std::shared_ptr<const Document> doc_;
    const boost::json::value* value_ = nullptr;
};

class JsonNode::Iterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = JsonNode;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = JsonNode;

    Iterator() = default;

    JsonNode operator*() const {
        if (element_) return JsonNode(owner_->doc_, element_);
        if (member_) return JsonNode(owner_->doc_, &member_->value());
        return JsonNode();
    }
    Iterator& operator++() {
        if (element_)
            ++element_;
        else if (member_)
            ++member_;
        else
            single_ = false;
        return *this;
    }
    Iterator operator++(int) {
        Iterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const Iterator& other) const {
        return element_ == other.element_ && member_ == other.member_ && single_ == other.single_;
    }

private:
    friend class JsonNode;

    const JsonNode* owner_ = nullptr;
    const boost::json::value* element_ = nullptr;
    const boost::json::key_value_pair* member_ = nullptr;
    bool single_ = false;  // the one absent element of a node that is neither list nor object
};

}  // namespace Dravo::Json
