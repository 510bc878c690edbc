#pragma once

// The parsed document behind JsonNode: its arena and its key table. Internal to framework/core/json
// (the reader, the reference reader and the node); nothing outside includes it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"

namespace Dravo::Json::detail {

// Where the values, members and texts of one document live: a few large blocks, freed together.
class Arena {
public:
    // The first block takes `firstBlock` bytes, each later one `laterBlocks` (or what one request needs).
    Arena(std::size_t firstBlock, std::size_t laterBlocks)
        : nextBlock_(firstBlock), laterBlocks_(laterBlocks) {}

    void* Allocate(std::size_t bytes, std::size_t align) {
        std::size_t offset = (used_ + align - 1) & ~(align - 1);
        if (offset + bytes > capacity_) [[unlikely]] {
            return AllocateInNewBlock(bytes);
        }
        used_ = offset + bytes;
        return block_ + offset;
    }

    const char* Copy(std::string_view text) {
        const std::size_t size = text.size();
        if (size == 0) return "";
        auto* copy = static_cast<char*>(Allocate(size, 1));
        const char* from = text.data();
        // Most texts are short: two overlapping moves instead of a call (a time text takes 19 bytes).
        if (size > 16 && size <= 32) {
            char head[16], tail[16];
            std::memcpy(head, from, 16);
            std::memcpy(tail, from + size - 16, 16);
            std::memcpy(copy, head, 16);
            std::memcpy(copy + size - 16, tail, 16);
        } else if (size >= 8 && size <= 16) {
            std::uint64_t head, tail;
            std::memcpy(&head, from, 8);
            std::memcpy(&tail, from + size - 8, 8);
            std::memcpy(copy, &head, 8);
            std::memcpy(copy + size - 8, &tail, 8);
        } else if (size >= 4 && size < 8) {
            std::uint32_t head, tail;
            std::memcpy(&head, from, 4);
            std::memcpy(&tail, from + size - 4, 4);
            std::memcpy(copy, &head, 4);
            std::memcpy(copy + size - 4, &tail, 4);
        } else if (size < 4) {
            copy[0] = from[0];
            copy[size / 2] = from[size / 2];
            copy[size - 1] = from[size - 1];
        } else {
            std::memcpy(copy, from, size);
        }
        return copy;
    }

    // An object's members behind the mask of its keys (KeyMask).
    Member* CopyMembers(const Member* from, std::size_t count, std::uint64_t keys) {
        if (count == 0) return nullptr;
        auto* block =
            static_cast<std::byte*>(Allocate(sizeof keys + sizeof(Member) * count, alignof(Member)));
        std::memcpy(block, &keys, sizeof keys);
        auto* copy = reinterpret_cast<Member*>(block + sizeof keys);
        std::memcpy(static_cast<void*>(copy), from, sizeof(Member) * (count - 1));
        copy[count - 1].key = from[count - 1].key;
        CopyRecent(copy[count - 1].value, from[count - 1].value);
        return copy;
    }

    Value* CopyAll(const Value* from, std::size_t count) {
        if (count == 0) return nullptr;
        auto* copy = static_cast<Value*>(Allocate(sizeof(Value) * count, alignof(Value)));
        std::memcpy(static_cast<void*>(copy), from, sizeof(Value) * (count - 1));
        CopyRecent(copy[count - 1], from[count - 1]);
        return copy;
    }

    // A value written just before it is copied, field by field as it was written: a wide load
    // over stores that narrow and that recent waits for them to reach the cache. The containers'
    // copies take their last value so.
    static void CopyRecent(Value& to, const Value& from) {
        to.kind = from.kind;
        to.size = from.size;
        to.unsignedInteger = from.unsignedInteger;
    }

private:
    void* AllocateInNewBlock(std::size_t bytes) {
        capacity_ = std::max(nextBlock_, bytes);
        blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(capacity_));
        block_ = blocks_.back().get();
        nextBlock_ = laterBlocks_;
        used_ = bytes;
        return block_;
    }

    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::byte* block_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
    std::size_t nextBlock_;
    std::size_t laterBlocks_;
};

// A key as the key table holds it: with its bit of the key mask (HashBit), worked out once as the
// key is first held.
struct HeldKey : Key {
    std::uint64_t bit = 0;
    // Where MergeDuplicates last kept the key: in which object, at which place.
    mutable std::uint64_t mergedIn = 0;
    mutable std::size_t keptAt = 0;
};

// Every key of a document is a HeldKey (KeyTable::Intern makes them all).
inline std::uint64_t KeyBit(const Key* key) { return static_cast<const HeldKey*>(key)->bit; }

// An object's key mask (KeyMask, JsonNode.h).
inline std::uint64_t KeyMask(const Value& object) { return KeyMask(object.members, object.size); }

// The document's keys, each held once: rows of one table repeat the same few keys thousands of
// times. Open addressing over a power-of-two table.
class KeyTable {
public:
    // The held key with this text; a key met for the first time takes a copy of the text.
    const Key* Intern(std::string_view text, Arena& arena) { return Hold(text, arena, Text::Copied); }
    // As Intern, for a text that lives as long as the document (the reader's own copy of the
    // document's text): a key met for the first time keeps the text where it is.
    const Key* InternInPlace(std::string_view text, Arena& arena) { return Hold(text, arena, Text::InPlace); }
    // As Intern, the copy followed by a quote and 32 zero bytes, as a key read in place is
    // followed in the reader's padded copy of the text: the reader compares keys 32 bytes wide.
    const Key* InternQuoted(std::string_view text, Arena& arena) { return Hold(text, arena, Text::Quoted); }

    // The document's key with this text, null when no object of the document has it.
    const Key* Find(std::string_view text) const { return Find(text, KeyHash(text)); }
    // As Find, with the text's KeyHash already worked out.
    const Key* Find(std::string_view text, std::uint32_t hash) const {
        if (slots_.empty()) return nullptr;
        std::size_t slot = hash & (slots_.size() - 1);
        while (const Key* held = slots_[slot]) {
            if (held->hash == hash && held->Is(text)) return held;
            slot = (slot + 1) & (slots_.size() - 1);
        }
        return nullptr;
    }

private:
    enum class Text { Copied, InPlace, Quoted };

    [[gnu::always_inline]] const Key* Hold(std::string_view text, Arena& arena, Text held) {
        if (slots_.size() < 2 * (count_ + 1)) Grow();
        const std::uint32_t hash = KeyHash(text);
        std::size_t slot = hash & (slots_.size() - 1);
        while (const Key* held = slots_[slot]) {
            if (held->hash == hash && held->Is(text)) return held;
            slot = (slot + 1) & (slots_.size() - 1);
        }
        auto* key = ::new (arena.Allocate(sizeof(HeldKey), alignof(HeldKey))) HeldKey;
        key->size = static_cast<std::uint32_t>(text.size());
        key->hash = hash;
        if (held == Text::Copied) {
            key->text = arena.Copy(text);
        } else if (held == Text::InPlace) {
            key->text = text.data();
        } else {
            auto* quoted = static_cast<char*>(arena.Allocate(text.size() + 1 + 32, 1));
            if (!text.empty()) std::memcpy(quoted, text.data(), text.size());
            quoted[text.size()] = '"';
            std::memset(quoted + text.size() + 1, 0, 32);
            key->text = quoted;
        }
        key->bit = HashBit(hash);
        slots_[slot] = key;
        ++count_;
        return key;
    }

    // 256 slots from the start: an answer's keys (about a hundred in the all-data answer) then
    // never grow the table.
    void Grow() {
        std::vector<const Key*> old(std::max<std::size_t>(256, slots_.size() * 2), nullptr);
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

// The zero bytes after the reader's copy of a text (Read): they end every scan of digits, blanks
// and string bytes, so the reader tests for the end only where a step has stopped, and wide loads
// may reach past the text's last byte.
inline constexpr std::size_t TextPadding = 64;

struct Document : DocumentHolders {
    // A tree of rows of short numbers and times takes two to three times its text: a first block of
    // three times the text holds it whole (one allocation, not seven), later blocks of half the
    // text take what a denser text needs. The unused rest of a block is never touched.
    explicit Document(std::size_t textSize)
        : arena(std::max<std::size_t>(3 * textSize, 256), std::max<std::size_t>(textSize / 2, 256)) {}

    // The reader's copy of the text and its padding (Read), apart from the arena: a block the
    // size of both would pass the size up to which the allocator keeps freed blocks for reuse,
    // and a large document's every page would then be mapped afresh on each reading. Kept only
    // by a small document, whose texts and keys point into it (InPlaceLimit).
    std::unique_ptr<char[]> text;
    Arena arena;
    std::uint64_t merged = 0;  // objects MergeDuplicates has seen (their stamps)
    // Kept with the tree: a lookup of a key no member has then ends without a walk of the members.
    KeyTable keys;
    Value root;
};

// A key seen before in one object keeps its first position and takes the later value. Compacts
// members[0, count) in place and returns how many remain. `stamp` is new for every object merged
// (never 0): a key marked with it was kept earlier in this object, at the place it notes, so each
// member costs one compare whatever the object's size.
inline std::size_t MergeDuplicates(Member* members, std::size_t count, std::uint64_t stamp) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Member& member = members[i];
        const HeldKey& key = *static_cast<const HeldKey*>(member.key);
        if (key.mergedIn == stamp) {
            members[key.keptAt].value = member.value;
            continue;
        }
        key.mergedIn = stamp;
        key.keptAt = kept;
        if (kept != i) members[kept] = member;
        ++kept;
    }
    return kept;
}

// The reader behind JsonNode::Parse: the document, or null for a text that is not JSON. The
// document holds a copy of the text, and its texts and keys written without escapes point into it.
std::unique_ptr<Document> Read(std::string_view json);

// Boost.JSON's streaming parser filling the same tree: the reference the reader is checked against
// (the differential test and the fuzz target), never used to read.
std::unique_ptr<Document> ReadWithBoost(std::string_view json);

// Whether two trees hold the same: kinds, texts and keys byte for byte, numbers bit for bit, members
// and elements in the same order, and the same key masks.
bool SameTree(const Value& a, const Value& b);

}  // namespace Dravo::Json::detail
