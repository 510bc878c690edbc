#include "framework/core/json/JsonNode.h"

#include <algorithm>
#include <cstring>
#include <boost/json/basic_parser_impl.hpp>
#include <memory>
#include <string>

#include "platform/lang/Exceptions.h"

namespace Dravo::Json {

namespace {

using detail::Key;
using detail::Kind;
using detail::Member;
using detail::Value;

// Where the values, members and texts of one document live: a few large blocks, freed together.
class Arena {
public:
    // The first block takes `firstBlock` bytes, each later one `laterBlocks` (or what one request needs).
    Arena(std::size_t firstBlock, std::size_t laterBlocks) : nextBlock_(firstBlock), laterBlocks_(laterBlocks) {}

    void* Allocate(std::size_t bytes, std::size_t align) {
        std::size_t offset = (used_ + align - 1) & ~(align - 1);
        if (blocks_.empty() || offset + bytes > capacity_) {
            capacity_ = std::max(nextBlock_, bytes);
            blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(capacity_));
            nextBlock_ = laterBlocks_;
            offset = 0;
        }
        used_ = offset + bytes;
        return blocks_.back().get() + offset;
    }

    const char* Copy(std::string_view text) {
        if (text.empty()) return "";
        auto* copy = static_cast<char*>(Allocate(text.size(), 1));
        std::memcpy(copy, text.data(), text.size());
        return copy;
    }

    template <class T>
    T* CopyAll(const T* from, std::size_t count) {
        if (count == 0) return nullptr;
        auto* copy = static_cast<T*>(Allocate(sizeof(T) * count, alignof(T)));
        std::copy(from, from + count, copy);
        return copy;
    }

private:
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
    std::size_t nextBlock_;
    std::size_t laterBlocks_;
};

// Keys are short: their first and last eight bytes and their length spread well enough.
std::uint32_t KeyHash(std::string_view key) {
    std::uint64_t head = 0, tail = 0;
    if (key.size() >= 8) {
        std::memcpy(&head, key.data(), 8);
        std::memcpy(&tail, key.data() + key.size() - 8, 8);
    } else if (!key.empty()) {
        std::memcpy(&head, key.data(), key.size());
    }
    const std::uint64_t mixed =
        (head * 0x9E3779B97F4A7C15ULL) ^ (tail * 0xC2B2AE3D27D4EB4FULL) ^ (key.size() * 0x165667B19E3779F9ULL);
    return static_cast<std::uint32_t>(mixed >> 32) ^ static_cast<std::uint32_t>(mixed);
}

// The document's keys, each held once: rows of one table repeat the same few keys thousands of
// times. Open addressing over a power-of-two table.
class KeyTable {
public:
    const Key* Intern(std::string_view text, Arena& arena) {
        if (slots_.size() < 2 * (count_ + 1)) Grow();
        const std::uint32_t hash = KeyHash(text);
        std::size_t slot = hash & (slots_.size() - 1);
        while (const Key* held = slots_[slot]) {
            if (held->hash == hash && held->Is(text)) return held;
            slot = (slot + 1) & (slots_.size() - 1);
        }
        auto* key = static_cast<Key*>(arena.Allocate(sizeof(Key), alignof(Key)));
        key->size = static_cast<std::uint32_t>(text.size());
        key->hash = hash;
        key->text = arena.Copy(text);
        slots_[slot] = key;
        ++count_;
        return key;
    }

private:
    void Grow() {
        std::vector<const Key*> old(std::max<std::size_t>(64, slots_.size() * 2), nullptr);
        old.swap(slots_);
        for (const Key* key : old) {
            if (key == nullptr) continue;
            std::size_t slot = key->hash & (slots_.size() - 1);
            while (slots_[slot] != nullptr) slot = (slot + 1) & (slots_.size() - 1);
            slots_[slot] = key;
        }
    }

    std::vector<const Key*> slots_;
    std::size_t count_ = 0;
};

struct Document : detail::DocumentHolders {
    // The tree takes about twice its text: a first block of the text's size, then quarters of it, so
    // at most a quarter of the text's size is left unused.
    explicit Document(std::size_t textSize)
        : arena(std::max<std::size_t>(textSize, 256), std::max<std::size_t>(textSize / 4, 256)) {}

    Arena arena;
    Value root;
};

// Fills a Document from the streaming parser's events. Members and elements wait on one stack
// until their container ends, then move into the arena side by side, so a container's children are
// contiguous and the stack is the only scratch memory.
class Builder {
public:
    static constexpr std::size_t max_object_size = UINT32_MAX;
    static constexpr std::size_t max_array_size = UINT32_MAX;
    static constexpr std::size_t max_key_size = UINT32_MAX;
    static constexpr std::size_t max_string_size = UINT32_MAX;

    explicit Builder(Document& doc) : doc_(doc) {}

    bool on_document_begin(boost::system::error_code&) { return true; }
    bool on_document_end(boost::system::error_code&) { return true; }

    bool on_object_begin(boost::system::error_code&) {
        frames_.push_back({stack_.size(), true});
        return true;
    }
    bool on_object_end(std::size_t, boost::system::error_code&) {
        const std::size_t start = frames_.back().start;
        frames_.pop_back();
        const std::size_t kept = MergeDuplicates(start);
        Value object;
        object.kind = Kind::Object;
        object.size = static_cast<std::uint32_t>(kept);
        object.members = doc_.arena.CopyAll(stack_.data() + start, kept);
        stack_.resize(start);
        return Deliver(object);
    }

    bool on_array_begin(boost::system::error_code&) {
        frames_.push_back({stack_.size(), false});
        return true;
    }
    bool on_array_end(std::size_t count, boost::system::error_code&) {
        const std::size_t start = frames_.back().start;
        frames_.pop_back();
        count = stack_.size() - start;
        Value array;
        array.kind = Kind::Array;
        array.size = static_cast<std::uint32_t>(count);
        if (count > 0) {
            auto* elements = static_cast<Value*>(doc_.arena.Allocate(sizeof(Value) * count, alignof(Value)));
            for (std::size_t i = 0; i < count; ++i) elements[i] = stack_[start + i].value;
            array.elements = elements;
        }
        stack_.resize(start);
        return Deliver(array);
    }

    bool on_key_part(boost::json::string_view part, std::size_t, boost::system::error_code&) {
        partial_.append(part.data(), part.size());
        return true;
    }
    bool on_key(boost::json::string_view last, std::size_t, boost::system::error_code&) {
        Member member;
        member.key = keys_.Intern(Whole(last), doc_.arena);
        stack_.push_back(member);
        partial_.clear();
        return true;
    }

    bool on_string_part(boost::json::string_view part, std::size_t, boost::system::error_code&) {
        partial_.append(part.data(), part.size());
        return true;
    }
    bool on_string(boost::json::string_view last, std::size_t, boost::system::error_code&) {
        const std::string_view text = Whole(last);
        Value value;
        value.kind = Kind::String;
        value.size = static_cast<std::uint32_t>(text.size());
        value.text = doc_.arena.Copy(text);
        partial_.clear();
        return Deliver(value);
    }

    bool on_number_part(boost::json::string_view, boost::system::error_code&) { return true; }
    bool on_int64(std::int64_t number, boost::json::string_view, boost::system::error_code&) {
        Value value;
        value.kind = Kind::Int64;
        value.integer = number;
        return Deliver(value);
    }
    bool on_uint64(std::uint64_t number, boost::json::string_view, boost::system::error_code&) {
        Value value;
        value.kind = Kind::UInt64;
        value.unsignedInteger = number;
        return Deliver(value);
    }
    bool on_double(double number, boost::json::string_view, boost::system::error_code&) {
        Value value;
        value.kind = Kind::Double;
        value.real = number;
        return Deliver(value);
    }
    bool on_bool(bool flag, boost::system::error_code&) {
        Value value;
        value.kind = Kind::Bool;
        value.flag = flag;
        return Deliver(value);
    }
    bool on_null(boost::system::error_code&) { return Deliver(Value{}); }

    // Comments are refused by the parser's options; these only complete the handler.
    bool on_comment_part(boost::json::string_view, boost::system::error_code&) { return true; }
    bool on_comment(boost::json::string_view, boost::system::error_code&) { return true; }

private:
    struct Frame {
        std::size_t start;
        bool object;
    };

    std::string_view Whole(boost::json::string_view last) {
        if (partial_.empty()) return {last.data(), last.size()};
        partial_.append(last.data(), last.size());
        return partial_;
    }

    bool Deliver(const Value& value) {
        if (frames_.empty()) {
            doc_.root = value;
        } else if (frames_.back().object) {
            stack_.back().value = value;  // the member whose key came last
        } else {
            Member element;
            element.value = value;
            stack_.push_back(element);
        }
        return true;
    }

    // A key seen before in the same object keeps its first position and takes the later value.
    // Returns how many members remain, packed from `start`.
    std::size_t MergeDuplicates(std::size_t start) {
        std::uint64_t seen[2] = {0, 0};
        std::size_t kept = start;
        for (std::size_t i = start; i < stack_.size(); ++i) {
            const Member& member = stack_[i];
            // Keys are held once, so equal keys are the same pointer.
            const std::uint32_t bit = member.key->hash & 127U;
            std::uint64_t& word = seen[bit >> 6];
            const std::uint64_t mask = std::uint64_t{1} << (bit & 63U);
            if ((word & mask) != 0) {
                Member* earlier = nullptr;
                for (std::size_t j = start; j < kept; ++j) {
                    if (stack_[j].key == member.key) {
                        earlier = &stack_[j];
                        break;
                    }
                }
                if (earlier != nullptr) {
                    earlier->value = member.value;
                    continue;
                }
            }
            word |= mask;
            if (kept != i) stack_[kept] = member;
            ++kept;
        }
        return kept - start;
    }

    Document& doc_;
    KeyTable keys_;
    std::vector<Member> stack_;
    std::vector<Frame> frames_;
    std::string partial_;
};

}  // namespace

JsonNode JsonNode::Parse(std::string_view json) {
    auto doc = std::make_unique<Document>(json.size());
    boost::json::basic_parser<Builder> parser(boost::json::parse_options{}, *doc);
    boost::system::error_code error;
    const std::size_t read = parser.write_some(false, json.data(), json.size(), error);
    if (error || read != json.size() || !parser.done()) return JsonNode();
    Document* held = doc.release();
    return JsonNode(held, &held->root);
}

void JsonNode::Destroy(detail::DocumentHolders* doc) { delete static_cast<Document*>(doc); }

std::string_view JsonNode::TypeName() const {
    if (IsNull()) return {};
    switch (value_->kind) {
        case Kind::Object:
            return "Dictionary<String,Object>";
        case Kind::Array:
            return "List<Object>";
        case Kind::String:
            return "String";
        case Kind::Int64:
            return "Int64";
        case Kind::UInt64:
            return "UInt64";
        case Kind::Double:
            return "Double";
        case Kind::Bool:
            return "Boolean";
        case Kind::Null:
            break;
    }
    return {};
}

void JsonNode::ThrowNotDictionary() const {
    if (IsNull()) throw lang::NullReferenceException();
    throw lang::InvalidCastException("Object is not IDictionary : " + std::string(TypeName()));
}

void JsonNode::ThrowNullKey() const {
    if (value_ && value_->kind == Kind::Object) throw lang::ArgumentNullException("key");
    ThrowNotDictionary();
}

void JsonNode::ThrowNotList() const {
    if (IsNull()) throw lang::NullReferenceException();
    throw lang::InvalidCastException("Object is not IList : " + std::string(TypeName()));
}

void JsonNode::ThrowBadRead() const {
    if (IsNull()) throw lang::NullReferenceException();
    throw lang::InvalidCastException();
}

void JsonNode::ThrowOutOfRange() {
    throw lang::ArgumentOutOfRangeException(
        "Index was out of range. Must be non-negative and less than the size of the collection.");
}

std::optional<JsonNode::Dictionary> JsonNode::GetDictionary() const {
    if (IsNull()) return std::nullopt;
    if (value_->kind != Kind::Object) ThrowBadRead();
    Dictionary members;
    members.reserve(value_->size);
    for (std::uint32_t i = 0; i < value_->size; ++i) {
        const Member& member = value_->members[i];
        members.emplace_back(std::string(member.key->text, member.key->size), JsonNode(doc_, &member.value));
    }
    return members;
}

std::optional<JsonNode::List> JsonNode::GetList() const {
    if (IsNull()) return std::nullopt;
    if (value_->kind != Kind::Array) ThrowBadRead();
    List elements;
    elements.reserve(value_->size);
    for (std::uint32_t i = 0; i < value_->size; ++i) elements.push_back(JsonNode(doc_, &value_->elements[i]));
    return elements;
}

JsonNode::Iterator JsonNode::begin() const {
    Iterator it;
    it.owner_ = this;
    if (value_ && value_->kind == Kind::Array) {
        it.element_ = value_->elements;
    } else if (value_ && value_->kind == Kind::Object) {
        it.member_ = value_->members;
    } else {
        it.single_ = true;
    }
    return it;
}

JsonNode::Iterator JsonNode::end() const {
    Iterator it;
    it.owner_ = this;
    if (value_ && value_->kind == Kind::Array) {
        it.element_ = value_->elements == nullptr ? nullptr : value_->elements + value_->size;
    } else if (value_ && value_->kind == Kind::Object) {
        it.member_ = value_->members == nullptr ? nullptr : value_->members + value_->size;
    }
    return it;
}

}  // namespace Dravo::Json
