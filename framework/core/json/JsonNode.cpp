/*
 * Parses JSON text into one shared document and serves lookups, copies and iteration over it.
 * Parse hands the document to a first node; each node made from it adds to a plain holder count,
 * and the last one to let go destroys the tree. Key lookups that miss the inline checks arrive at
 * Search, which moves the node's cursor even though the node is const. The Throw methods hold the
 * failure paths shared by the header's inline reads.
 */
#include "framework/core/json/JsonNode.h"

#include <memory>
#include <string>

#include "framework/core/json/JsonDocument.h"
#include "platform/lang/Exceptions.h"

namespace Dravo::Json {

using detail::Kind;
using detail::Member;

JsonNode JsonNode::Parse(std::string_view json) {
    std::unique_ptr<detail::Document> doc = detail::Read(json);
    if (!doc) return JsonNode();
    // The count starts at 0 and the node's constructor raises it to 1, so from here the nodes own
    // the document.
    detail::Document* held = doc.release();
    return JsonNode(held, &held->root);
}

// DocumentHolders has no virtual destructor; deleting through the base pointer would not run the
// Document's own.
void JsonNode::Destroy(detail::DocumentHolders* doc) { delete static_cast<detail::Document*>(doc); }

const detail::Value* JsonNode::Search(std::string_view key, std::uint32_t hash) const {
    const Found found = SearchIn(doc_, value_->members, value_->size, next_, key, hash);
    next_ = found.next;
    return found.value;
}

JsonNode::Found JsonNode::SearchIn(const detail::DocumentHolders* doc, const Member* members,
                                   std::uint32_t count, std::uint32_t next, std::string_view key,
                                   std::uint32_t hash) {
    // The member found last, asked for again (whether a key is there, then its value): no change
    // to where the next lookup starts.
    if (next > 0 && next <= count && members[next - 1].key->Is(key)) return {&members[next - 1].value, next};
    // A record that reads its keys again from the first (a base record's, then its own) wraps here.
    if (count > 0 && members[0].key->Is(key)) return {&members[0].value, 1};
    // The mask lies in the eight bytes before the members; an empty object has none and gives 0,
    // which ends the search below.
    const std::uint64_t keys = detail::KeyMask(members, count);
    // Keys are held once per document: a key no object has is absent here without a walk, and one
    // it has is found by its address.
    const detail::Key* held = static_cast<const detail::Document*>(doc)->keys.Find(key, hash);
    // A clear bit proves absence, but a set bit does not: there are 64 bits, so different keys can
    // share one and the walk must decide.
    if (held == nullptr || (keys & detail::KeyBit(held)) == 0) return {nullptr, next};
    // With 5 members and next 3 the walk visits 3, 4, then 0, 1, 2; next 5 starts at 0.
    const std::uint32_t start = next < count ? next : 0;
    for (std::uint32_t i = start; i < count; ++i) {
        if (members[i].key == held) return {&members[i].value, i + 1};
    }
    for (std::uint32_t i = 0; i < start; ++i) {
        if (members[i].key == held) return {&members[i].value, i + 1};
    }
    // A miss leaves the cursor where it was, so an absent optional key does not cost a record its
    // place.
    return {nullptr, next};
}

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

// Only an object reports the null key itself; other nodes fail as they would for any key.
void JsonNode::ThrowNullKey() const {
    if (value_ && value_->kind == Kind::Object) throw lang::ArgumentNullException("key");
    ThrowNotDictionary();
}

void JsonNode::ThrowNotList() const {
    if (IsNull()) throw lang::NullReferenceException();
    throw lang::InvalidCastException("Object is not IList : " + std::string(TypeName()));
}

void JsonNode::ThrowBadRead(bool nothing) {
    if (nothing) throw lang::NullReferenceException();
    throw lang::InvalidCastException();
}

void JsonNode::ThrowOutOfRange() {
    throw lang::ArgumentOutOfRangeException(
        "Index was out of range. Must be non-negative and less than the size of the collection.");
}

std::optional<JsonNode::Dictionary> JsonNode::GetDictionary() const {
    if (IsNull()) return std::nullopt;
    if (value_->kind != Kind::Object) ThrowBadRead(false);
    Dictionary members;
    members.reserve(value_->size);
    for (std::uint32_t i = 0; i < value_->size; ++i) {
        const Member& member = value_->members[i];
        // The key is copied, while the node holds the document, so the result outlives this node.
        members.emplace_back(std::string(member.key->text, member.key->size), JsonNode(doc_, &member.value));
    }
    return members;
}

std::optional<JsonNode::List> JsonNode::GetList() const {
    if (IsNull()) return std::nullopt;
    if (value_->kind != Kind::Array) ThrowBadRead(false);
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
        // Set here and clear in end(), so one increment makes the two equal and the loop runs
        // once.
        it.single_ = true;
    }
    return it;
}

JsonNode::Iterator JsonNode::end() const {
    Iterator it;
    it.owner_ = this;
    if (value_ && value_->kind == Kind::Array) {
        // An empty array may have no elements pointer; null then equals begin() and the loop never
        // runs.
        it.element_ = value_->elements == nullptr ? nullptr : value_->elements + value_->size;
    } else if (value_ && value_->kind == Kind::Object) {
        it.member_ = value_->members == nullptr ? nullptr : value_->members + value_->size;
    }
    return it;
}

}  // namespace Dravo::Json
