#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tools::SampleData {

// A small streaming JSON writer for the sample documents: compact output, keys in the order
// written, UTF-8 texts passed through with the escapes JSON requires.
class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);

    JsonWriter& Int(std::int64_t value);
    JsonWriter& String(std::string_view value);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();

    // Key and value in one call, for the flat rows that make up the documents.
    JsonWriter& Field(std::string_view key, std::int64_t value) { return Key(key).Int(value); }
    JsonWriter& Field(std::string_view key, int value) { return Key(key).Int(value); }
    JsonWriter& Field(std::string_view key, std::string_view value) { return Key(key).String(value); }
    JsonWriter& Field(std::string_view key, const char* value) { return Key(key).String(value); }
    JsonWriter& NullField(std::string_view key) { return Key(key).Null(); }

    const std::string& Text() const { return out_; }

private:
    void BeforeValue();
    void Quoted(std::string_view text);

    std::string out_;
    // One entry per open container: whether it already holds a member or element.
    std::vector<bool> hasItems_;
    bool afterKey_ = false;
};

}  // namespace Tools::SampleData
