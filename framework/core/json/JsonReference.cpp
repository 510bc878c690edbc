// The reference reader: Boost.JSON's streaming parser (default options) filling the same tree as
// the reader. It was the reader once; it stays as the yardstick the differential test and the fuzz
// target hold the reader to, and nothing reads documents through it.
#include <boost/json/basic_parser_impl.hpp>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonDocument.h"

namespace Dravo::Json::detail {

namespace {

// Fills a Document from the parser's events. Members and elements wait on one stack until their
// container ends, then move into the arena side by side.
class Builder {
public:
    // The tree stores sizes as 32-bit numbers. These limits make the parser refuse anything
    // larger, so the casts to uint32_t below lose nothing.
    static constexpr std::size_t max_object_size = UINT32_MAX;
    static constexpr std::size_t max_array_size = UINT32_MAX;
    static constexpr std::size_t max_key_size = UINT32_MAX;
    static constexpr std::size_t max_string_size = UINT32_MAX;

    explicit Builder(Document& doc) : doc_(doc) {}

    // Returning true tells the parser to go on. No event here returns false, so a refusal comes
    // from the parser itself.
    bool on_document_begin(boost::system::error_code&) { return true; }
    bool on_document_end(boost::system::error_code&) { return true; }

    // The frame notes where this object's members will begin. In {"a":{"b":1}} the inner object
    // starts at 1, because the member for "a" already waits at 0.
    bool on_object_begin(boost::system::error_code&) {
        frames_.push_back({stack_.size(), true});
        return true;
    }
    bool on_object_end(std::size_t, boost::system::error_code&) {
        // The frame must be popped before Deliver runs, so that the finished object goes to its
        // parent and not to itself.
        const std::size_t start = frames_.back().start;
        frames_.pop_back();
        // The merge works in place on this object's stretch of the stack, and only the first kept
        // entries count afterwards. The counter goes up at every object end, empty objects
        // included.
        const std::size_t kept = MergeDuplicates(stack_.data() + start, stack_.size() - start, ++doc_.merged);
        Value object;
        object.kind = Kind::Object;
        object.size = static_cast<std::uint32_t>(kept);
        // The mask is built after the merge, from the kept members alone, and is stored along with
        // them.
        std::uint64_t keys = 0;
        for (std::size_t i = start; i < start + kept; ++i) keys |= KeyBit(stack_[i].key);
        object.members = doc_.arena.CopyMembers(stack_.data() + start, kept, keys);
        // Dropping the members, merged leftovers included, leaves the parent's pending member on
        // top again, where Deliver expects it.
        stack_.resize(start);
        return Deliver(object);
    }

    bool on_array_begin(boost::system::error_code&) {
        frames_.push_back({stack_.size(), false});
        return true;
    }
    bool on_array_end(std::size_t, boost::system::error_code&) {
        const std::size_t start = frames_.back().start;
        frames_.pop_back();
        const std::size_t count = stack_.size() - start;
        Value array;
        array.kind = Kind::Array;
        array.size = static_cast<std::uint32_t>(count);
        // An empty array allocates nothing and keeps the default elements pointer, so size has to
        // be checked before elements is read.
        if (count > 0) {
            auto* elements = static_cast<Value*>(doc_.arena.Allocate(sizeof(Value) * count, alignof(Value)));
            // Array elements wait as Members with an unset key; just their values go into the
            // arena, packed as one block.
            for (std::size_t i = 0; i < count; ++i) elements[i] = stack_[start + i].value;
            array.elements = elements;
        }
        stack_.resize(start);
        return Deliver(array);
    }

    // The parser may hand over a key in pieces, for instance around an escape. They gather in
    // partial_ until on_key brings the last one.
    bool on_key_part(boost::json::string_view part, std::size_t, boost::system::error_code&) {
        partial_.append(part.data(), part.size());
        return true;
    }
    bool on_key(boost::json::string_view last, std::size_t, boost::system::error_code&) {
        Member member;
        // Intern has to come before the clear below, since the text may be a view into partial_.
        // The member is pushed without a value, which Deliver fills in later.
        member.key = doc_.keys.Intern(Whole(last), doc_.arena);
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
        // The copy gives the value text that outlives both partial_ and the input buffer.
        value.text = doc_.arena.Copy(text);
        partial_.clear();
        return Deliver(value);
    }

    // Number pieces can be ignored because the closing event carries the converted number.
    bool on_number_part(boost::json::string_view, boost::system::error_code&) { return true; }
    bool on_int64(std::int64_t number, boost::json::string_view, boost::system::error_code&) {
        Value value;
        value.kind = Kind::Int64;
        value.integer = number;
        return Deliver(value);
    }
    // Used for integers too large for int64: 9223372036854775807 arrives through on_int64,
    // 9223372036854775808 here.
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
    // An index and not a pointer, because the stack may reallocate while the container is open.
    struct Frame {
        std::size_t start;
        bool object;
    };

    // Text that came in one piece is returned as a view of the parser's data, without a copy.
    // Otherwise the view points into partial_ and ends with the next change to it, so callers
    // clear partial_ only after use.
    std::string_view Whole(boost::json::string_view last) {
        if (partial_.empty()) return {last.data(), last.size()};
        partial_.append(last.data(), last.size());
        return partial_;
    }

    // Places a finished value by the innermost open container: the root if there is none, the
    // waiting member in an object, a new entry in an array.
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

    Document& doc_;
    std::vector<Member> stack_;
    std::vector<Frame> frames_;
    // Shared by keys and strings, so each must leave it empty for the next.
    std::string partial_;
};

}  // namespace

// Returns null on failure, and the half-filled document is freed with it.
std::unique_ptr<Document> ReadWithBoost(std::string_view json) {
    auto doc = std::make_unique<Document>(json.size());
    boost::json::basic_parser<Builder> parser(boost::json::parse_options{}, *doc);
    boost::system::error_code error;
    // The false says no more input follows, so a document cut short is an error.
    const std::size_t read = parser.write_some(false, json.data(), json.size(), error);
    // The parser stops after one complete document without an error, so text left over, as in "{}
    // x", shows only in the count read.
    if (error || read != json.size() || !parser.done()) return nullptr;
    return doc;
}

// Recurses as deep as the trees nest and stops at the first difference.
bool SameTree(const Value& a, const Value& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case Kind::Null:
            return true;
        case Kind::Bool:
            return a.flag == b.flag;
        case Kind::Int64:
        case Kind::UInt64:
            // The kind check has already told -1 from 18446744073709551615, whose 64 bits are the
            // same.
            return a.unsignedInteger == b.unsignedInteger;
        case Kind::Double:
            return std::memcmp(&a.real, &b.real, sizeof(double)) == 0;  // -0.0 is not 0.0
        case Kind::String:
            return a.size == b.size && std::memcmp(a.text, b.text, a.size) == 0;
        case Kind::Array:
            if (a.size != b.size) return false;
            for (std::uint32_t i = 0; i < a.size; ++i) {
                if (!SameTree(a.elements[i], b.elements[i])) return false;
            }
            return true;
        case Kind::Object:
            // The key masks as well: a lookup of a key whose bit is clear ends without a walk.
            if (a.size != b.size || KeyMask(a) != KeyMask(b)) return false;
            // Members are compared by position, so a different order counts as a difference. Keys
            // are compared by text, because each document interns its own.
            for (std::uint32_t i = 0; i < a.size; ++i) {
                const Key& left = *a.members[i].key;
                const Key& right = *b.members[i].key;
                if (left.size != right.size || std::memcmp(left.text, right.text, left.size) != 0)
                    return false;
                if (!SameTree(a.members[i].value, b.members[i].value)) return false;
            }
            return true;
    }
    return false;
}

}  // namespace Dravo::Json::detail
