#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// The bytes of a master's texts, copied once out of the document into a few large blocks that go
// with the master. A master holds thousands of texts longer than a short string and callers read
// few of them: one block beats an allocation per text.
class MasterTextStore {
public:
    MasterTextStore() = default;
    // A copied master's rows own their texts (MasterText's copy), so the copy starts empty.
    MasterTextStore(const MasterTextStore&) {}
    MasterTextStore& operator=(const MasterTextStore&) { return *this; }
    MasterTextStore(MasterTextStore&&) noexcept = default;
    MasterTextStore& operator=(MasterTextStore&&) noexcept = default;

    // A copy of `text` that lives as long as the store; never null, an empty text included.
    const char* Keep(std::string_view text) {
        const std::size_t size = text.size();
        if (size == 0) return "";
        if (size > left_) [[unlikely]]
            Grow(size);
        char* at = at_;
        const char* from = text.data();
        // Most texts are short: two overlapping moves rather than a call.
        if (size >= 16 && size <= 32) {
            char head[16], tail[16];
            std::memcpy(head, from, 16);
            std::memcpy(tail, from + size - 16, 16);
            std::memcpy(at, head, 16);
            std::memcpy(at + size - 16, tail, 16);
        } else if (size >= 8 && size < 16) {
            std::uint64_t head, tail;
            std::memcpy(&head, from, 8);
            std::memcpy(&tail, from + size - 8, 8);
            std::memcpy(at, &head, 8);
            std::memcpy(at + size - 8, &tail, 8);
        } else if (size >= 4 && size < 8) {
            std::uint32_t head, tail;
            std::memcpy(&head, from, 4);
            std::memcpy(&tail, from + size - 4, 4);
            std::memcpy(at, &head, 4);
            std::memcpy(at + size - 4, &tail, 4);
        } else if (size < 4) {
            at[0] = from[0];
            at[size / 2] = from[size / 2];
            at[size - 1] = from[size - 1];
        } else {
            std::memcpy(at, from, size);
        }
        at_ += size;
        left_ -= size;
        return at;
    }

private:
    void Grow(std::size_t atLeast);

    std::vector<std::unique_ptr<char[]>> blocks_;
    char* at_ = nullptr;
    std::size_t left_ = 0;
};

// A row's optional text, read as the std::optional<std::string> it stands for. A row of a master
// keeps its text in the master's store and makes the string when it is first asked for; a row read
// alone, and every copy of a row, owns its string from the start, so a copy may outlive the master.
// Main thread only, as the master is: the first read writes.
class MasterText {
public:
    MasterText() = default;
    MasterText(const MasterText& other) : value_(other.Copy()) {}
    MasterText& operator=(const MasterText& other) {
        if (this != &other) {
            value_ = other.Copy();
            kept_ = nullptr;
            size_ = 0;
        }
        return *this;
    }
    MasterText(MasterText&&) noexcept = default;
    MasterText& operator=(MasterText&&) noexcept = default;

    const std::optional<std::string>& Get() const {
        if (value_) return *value_;
        return Make();
    }
    // The text without making the string; the view lives as long as the row (and its store).
    std::optional<std::string_view> View() const {
        if (value_) return *value_ ? std::optional<std::string_view>(**value_) : std::nullopt;
        if (kept_) return std::string_view(kept_, size_);
        return std::nullopt;
    }

    // The text of `key`: absent for a missing or null key; a value that is not a string fails
    // before the field is touched (as every record's text read).
    void Read(const Dravo::Json::JsonNode& row, std::string_view key, MasterTextStore* store) {
        Set(row.Get<std::optional<std::string_view>>(key), store);
    }
    // The same through the row's cursor; in line, so the cursor keeps its registers.
    [[gnu::always_inline]] void Read(Dravo::Json::JsonFields& row, std::string_view key, MasterTextStore* store) {
        Set(row.Get<std::optional<std::string_view>>(key), store);
    }
    // Absent for nullopt. Kept in `store` until first read, or made now when there is none.
    [[gnu::always_inline]] void Set(std::optional<std::string_view> text, MasterTextStore* store) {
        kept_ = nullptr;
        size_ = 0;
        value_.reset();
        if (!text) return;
        if (store) {
            kept_ = store->Keep(*text);
            size_ = static_cast<std::uint32_t>(text->size());
        } else {
            value_ = std::make_unique<std::optional<std::string>>(std::in_place, *text);
        }
    }

private:
    // The string from the store, or the one absent text for a text that is absent.
    const std::optional<std::string>& Make() const;
    std::unique_ptr<std::optional<std::string>> Copy() const;

    const char* kept_ = nullptr;  // in the master's store, until value_ is made
    std::uint32_t size_ = 0;
    mutable std::unique_ptr<std::optional<std::string>> value_;
};

}  // namespace Selvora::VxModule::Database
