#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Dravo::Json {

namespace detail {

enum class Kind : std::uint8_t { Null, Object, Array, String, Int64, UInt64, Double, Bool };

struct Member;

// One value of a parsed document. Texts, elements and members live in the document's arena.
struct Value {
    Kind kind = Kind::Null;
    std::uint32_t size = 0;  // bytes of a text, members of an object, elements of an array
    union {
        std::int64_t integer = 0;
        std::uint64_t unsignedInteger;
        double real;
        bool flag;
        const char* text;
        const Value* elements;
        const Member* members;
    };
};

// Equal bytes; keys are short, so up to 32 bytes compare in overlapping loads, no call.
inline bool SameText(const char* a, const char* b, std::size_t size) {
    if (size > 16 && size <= 32) {
        std::uint64_t a0, a1, a2, a3, b0, b1, b2, b3;
        std::memcpy(&a0, a, 8);
        std::memcpy(&b0, b, 8);
        std::memcpy(&a1, a + 8, 8);
        std::memcpy(&b1, b + 8, 8);
        std::memcpy(&a2, a + size - 16, 8);
        std::memcpy(&b2, b + size - 16, 8);
        std::memcpy(&a3, a + size - 8, 8);
        std::memcpy(&b3, b + size - 8, 8);
        return ((a0 ^ b0) | (a1 ^ b1) | (a2 ^ b2) | (a3 ^ b3)) == 0;
    }
    if (size >= 8 && size <= 16) {
        std::uint64_t a0, a1, b0, b1;
        std::memcpy(&a0, a, 8);
        std::memcpy(&b0, b, 8);
        std::memcpy(&a1, a + size - 8, 8);
        std::memcpy(&b1, b + size - 8, 8);
        return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    }
    if (size >= 4 && size < 8) {
        std::uint32_t a0, a1, b0, b1;
        std::memcpy(&a0, a, 4);
        std::memcpy(&b0, b, 4);
        std::memcpy(&a1, a + size - 4, 4);
        std::memcpy(&b1, b + size - 4, 4);
        return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    }
    if (size < 4) {
        for (std::size_t i = 0; i < size; ++i) {
            if (a[i] != b[i]) return false;
        }
        return true;
    }
    return std::memcmp(a, b, size) == 0;
}

// A key text, held once per document however many objects use it.
struct Key {
    std::uint32_t size = 0;
    std::uint32_t hash = 0;
    const char* text = nullptr;

    bool Is(std::string_view name) const { return size == name.size() && SameText(text, name.data(), size); }
};

struct Member {
    const Key* key = nullptr;
    Value value;
};

// Keys are short: their first and last eight bytes and their length spread well enough.
inline std::uint32_t KeyHash(std::string_view key) {
    std::uint64_t head = 0, tail = 0;
    const char* text = key.data();
    const std::size_t size = key.size();
    // Fixed-width loads only: a copy of a variable width would be a call per key.
    if (size >= 8) {
        std::memcpy(&head, text, 8);
        std::memcpy(&tail, text + size - 8, 8);
    } else if (size >= 4) {
        std::uint32_t low, high;
        std::memcpy(&low, text, 4);
        std::memcpy(&high, text + size - 4, 4);
        head = low;
        tail = high;
    } else if (size > 0) {
        const auto byte = [text](std::size_t i) {
            return std::uint64_t{static_cast<unsigned char>(text[i])};
        };
        head = byte(0) | byte(size / 2) << 8 | byte(size - 1) << 16;
    }
    const std::uint64_t mixed = (head * 0x9E3779B97F4A7C15ULL) ^ (tail * 0xC2B2AE3D27D4EB4FULL) ^
                                (key.size() * 0x165667B19E3779F9ULL);
    return static_cast<std::uint32_t>(mixed >> 32) ^ static_cast<std::uint32_t>(mixed);
}

// A key's bit of an object's key mask: the hash's top six bits (the key table uses its low ones).
inline std::uint64_t HashBit(std::uint32_t hash) { return std::uint64_t{1} << (hash >> 26); }

// The keys an object has, the HashBit of each, held just before its members: a key whose bit is
// clear is none of them, so a lookup of a key the object leaves out mostly ends without a walk.
inline std::uint64_t KeyMask(const Member* members, std::uint32_t count) {
    std::uint64_t keys = 0;
    if (count > 0) std::memcpy(&keys, reinterpret_cast<const std::byte*>(members) - sizeof keys, sizeof keys);
    return keys;
}

// The parsed document's holders are counted without atomics: nodes are main-thread only.
struct DocumentHolders {
    std::size_t holders = 0;
};

}  // namespace detail

class JsonNode;

namespace detail {
// The value a node holds, null for nothing: for benchmarks that walk the tree beside the node.
const Value* ValueOf(const JsonNode& node);
}  // namespace detail

// Read-only view of one value inside a JSON document. The document is parsed once and shared by
// every node taken from it; a node is a counted document handle plus a pointer to its value, so
// navigating never copies values.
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
// A key lookup starts after the member the node found last and wraps round: a record reading its
// keys in the order the text holds them costs one compare per key; a key may still stand anywhere.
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
    JsonNode(const JsonNode& other) : doc_(other.doc_), value_(other.value_), next_(other.next_) { Hold(); }
    JsonNode(JsonNode&& other) noexcept : doc_(other.doc_), value_(other.value_), next_(other.next_) {
        other.doc_ = nullptr;
        other.value_ = nullptr;
    }
    JsonNode& operator=(const JsonNode& other) {
        if (this != &other) {
            JsonNode copy(other);
            Swap(copy);
        }
        return *this;
    }
    JsonNode& operator=(JsonNode&& other) noexcept {
        JsonNode taken(std::move(other));
        Swap(taken);
        return *this;
    }
    ~JsonNode() { Release(); }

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
        if (value_ && value_->kind == detail::Kind::Object) {
            const detail::Value* child = Find(key);
            return child ? JsonNode(doc_, child) : JsonNode();
        }
        ThrowNotDictionary();
    }
    // Whether an object has the key, a null member included; false for anything that is no object.
    // The key just read is compared first: a container asks whether its key was sent after it has
    // read the key's value.
    bool ContainsKey(std::string_view key) const noexcept {
        if (value_ == nullptr || value_->kind != detail::Kind::Object) return false;
        const std::uint32_t last = next_ - 1;
        if (last < value_->size && value_->members[last].key->Is(key)) return true;
        return Find(key) != nullptr;
    }
    // A null key on an object raises lang::ArgumentNullException.
    JsonNode operator[](const char* key) const {
        if (key == nullptr) ThrowNullKey();
        return (*this)[std::string_view(key)];
    }

    // Element of an array, from 0.
    JsonNode operator[](int index) const {
        if (value_ && value_->kind == detail::Kind::Array) {
            if (index >= 0 && static_cast<std::uint32_t>(index) < value_->size) {
                return JsonNode(doc_, &value_->elements[index]);
            }
            ThrowOutOfRange();
        }
        ThrowNotList();
    }

    // Members of an object or elements of an array; 0 for every other node.
    int Count() const {
        if (value_ && (value_->kind == detail::Kind::Array || value_->kind == detail::Kind::Object)) {
            return static_cast<int>(value_->size);
        }
        return 0;
    }

    bool IsNull() const { return value_ == nullptr || value_->kind == detail::Kind::Null; }

    // Typed reads:
    //   std::int64_t, bool, double: exactly that kind; nothing raises NullReferenceException.
    //   std::optional<std::int64_t>: nullopt for nothing, otherwise as std::int64_t.
    //   std::optional<std::string>, std::optional<Dictionary>, std::optional<List>: nullopt for nothing.
    //   std::optional<std::string_view>: as the text, without a copy; the view lives as long as the
    //   document does (as long as some node of it is held).
    template <class T>
    T Get() const {
        if constexpr (std::is_same_v<T, std::optional<Dictionary>>) {
            return GetDictionary();
        } else if constexpr (std::is_same_v<T, std::optional<List>>) {
            return GetList();
        } else {
            return ValueAs<T>(value_);
        }
    }

    // (*this)[key].Get<T>() for the scalar and text kinds without making the member's node: the same
    // value, the same failures, the same place for the next key lookup to start from.
    template <class T>
    T Get(std::string_view key) const {
        if (value_ && value_->kind == detail::Kind::Object) return ValueAs<T>(Find(key));
        ThrowNotDictionary();
    }

    // Drops this node's hold on the document; the node then holds nothing. Other nodes are unaffected.
    void Dispose() {
        Release();
        doc_ = nullptr;
        value_ = nullptr;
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
    friend const detail::Value* detail::ValueOf(const JsonNode& node);
    friend class JsonFields;

    JsonNode(detail::DocumentHolders* doc, const detail::Value* value) : doc_(doc), value_(value) { Hold(); }

    void Hold() const {
        if (doc_) ++doc_->holders;
    }
    void Release() {
        if (doc_ && --doc_->holders == 0) Destroy(doc_);
    }
    void Swap(JsonNode& other) noexcept {
        std::swap(doc_, other.doc_);
        std::swap(value_, other.value_);
        std::swap(next_, other.next_);
    }
    static void Destroy(detail::DocumentHolders* doc);

    // The member's value, searching from the member after the last one found, then from the start.
    // That member is the likely one and is compared here, and so is the object's key mask, which
    // tells most keys the object leaves out (a key known where it is read hashes as it compiles);
    // the search is out of line.
    const detail::Value* Find(std::string_view key) const {
        const std::uint32_t at = next_;
        if (at < value_->size && value_->members[at].key->Is(key)) {
            next_ = at + 1;
            return &value_->members[at].value;
        }
        const std::uint32_t hash = detail::KeyHash(key);
        if ((detail::KeyMask(value_->members, value_->size) & detail::HashBit(hash)) == 0) return nullptr;
        return Search(key, hash);
    }
    const detail::Value* Search(std::string_view key, std::uint32_t hash) const;
    // The search behind Search, on values only, so a caller's cursor need not leave its registers:
    // the member's value (null for none) and where the next lookup starts. `hash` is the key's
    // KeyHash, and its bit is in the object's key mask.
    struct Found {
        const detail::Value* value;
        std::uint32_t next;
    };
    static Found SearchIn(const detail::DocumentHolders* doc, const detail::Member* members,
                          std::uint32_t count, std::uint32_t next, std::string_view key, std::uint32_t hash);

    // One value read as T (see Get); null for nothing.
    template <class T>
    static T ValueAs(const detail::Value* value) {
        const bool nothing = value == nullptr || value->kind == detail::Kind::Null;
        if constexpr (std::is_same_v<T, std::int64_t>) {
            if (value && value->kind == detail::Kind::Int64) return value->integer;
        } else if constexpr (std::is_same_v<T, std::optional<std::int64_t>>) {
            if (nothing) return std::nullopt;
            if (value->kind == detail::Kind::Int64) return value->integer;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (value && value->kind == detail::Kind::Bool) return value->flag;
        } else if constexpr (std::is_same_v<T, double>) {
            if (value && value->kind == detail::Kind::Double) return value->real;
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            if (nothing) return std::nullopt;
            if (value->kind == detail::Kind::String) return std::string(value->text, value->size);
        } else if constexpr (std::is_same_v<T, std::optional<std::string_view>>) {
            if (nothing) return std::nullopt;
            if (value->kind == detail::Kind::String) return std::string_view(value->text, value->size);
        } else {
            static_assert(!sizeof(T*),
                          "JsonNode::Get reads int64, bool, double, or optional int64/text/Dictionary/List");
        }
        ThrowBadRead(nothing);
    }

    [[noreturn]] void ThrowNotDictionary() const;
    [[noreturn]] void ThrowNotList() const;
    // NullReferenceException for nothing, InvalidCastException for a value of another kind.
    [[noreturn]] static void ThrowBadRead(bool nothing);
    [[noreturn]] static void ThrowOutOfRange();
    [[noreturn]] void ThrowNullKey() const;
    std::optional<Dictionary> GetDictionary() const;
    std::optional<List> GetList() const;

    detail::DocumentHolders* doc_ = nullptr;
    const detail::Value* value_ = nullptr;
    mutable std::uint32_t next_ = 0;  // where the next key lookup starts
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
        if (member_) return JsonNode(owner_->doc_, &member_->value);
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
    const detail::Value* element_ = nullptr;
    const detail::Member* member_ = nullptr;
    bool single_ = false;  // the one absent element of a node that is neither list nor object
};

inline const detail::Value* detail::ValueOf(const JsonNode& node) { return node.value_; }

// A record's reads of one object's fields, one after another: Get(key) gives what the node's
// Get<T>(key) gives, with the same failures and the same search, but the object and the place the
// next lookup starts from are held here by value, so a row's reads keep them in registers instead
// of reloading the node after every field stored. Lives no longer than the node it reads.
class JsonFields {
public:
    explicit JsonFields(const JsonNode& node) : node_(node), next_(node.next_) {
        if (node.value_ && node.value_->kind == detail::Kind::Object) {
            members_ = node.value_->members;
            count_ = node.value_->size;
            object_ = true;
        }
    }
    // The node's next lookup starts where the cursor's would: reads on after it cost what they
    // would have after the node's own keyed reads.
    ~JsonFields() { node_.next_ = next_; }
    JsonFields(const JsonFields&) = delete;
    JsonFields& operator=(const JsonFields&) = delete;

    // As JsonNode::Get<T>(key) for the scalar and text kinds. In line wherever it is read, or the
    // cursor would leave its registers.
    template <class T>
    [[gnu::always_inline]] T Get(std::string_view key) {
        if (object_) return JsonNode::ValueAs<T>(Find(key));
        node_.ThrowNotDictionary();
    }

private:
    [[gnu::always_inline]] const detail::Value* Find(std::string_view key) {
        const std::uint32_t at = next_;
        if (at < count_ && members_[at].key->Is(key)) [[likely]] {
            next_ = at + 1;
            return &members_[at].value;
        }
        const std::uint32_t hash = detail::KeyHash(key);
        if ((detail::KeyMask(members_, count_) & detail::HashBit(hash)) == 0) return nullptr;
        const JsonNode::Found found = JsonNode::SearchIn(node_.doc_, members_, count_, at, key, hash);
        next_ = found.next;
        return found.value;
    }

    const JsonNode& node_;
    const detail::Member* members_ = nullptr;
    std::uint32_t count_ = 0;
    std::uint32_t next_;
    bool object_ = false;
};

}  // namespace Dravo::Json
