#include "framework/core/json/JsonNode.h"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>
#include <string>

#include "platform/lang/Exceptions.h"

namespace Dravo::Json {

// The document's values live in one arena: parsing allocates little and dropping the last node
// frees the whole tree at once.
struct JsonNode::Document {
    Document(std::string_view json, boost::system::error_code& error)
        : resource(json.size() + 1024),
          root(boost::json::parse(json, error, boost::json::storage_ptr(&resource))) {}

    boost::json::monotonic_resource resource;
    boost::json::value root;  // moved from the parse result, so it keeps the arena as its storage
};

JsonNode JsonNode::Parse(std::string_view json) {
    boost::system::error_code error;
    auto doc = std::make_shared<Document>(json, error);
    if (error) return JsonNode();
    const boost::json::value* root = &doc->root;
    return JsonNode(std::move(doc), root);
}

std::string_view JsonNode::TypeName() const {
    if (IsNull()) return {};
    switch (value_->kind()) {
        case boost::json::kind::object:
            return "Dictionary<String,Object>";
        case boost::json::kind::array:
            return "List<Object>";
        case boost::json::kind::string:
            return "String";
        case boost::json::kind::int64:
            return "Int64";
        case boost::json::kind::uint64:
            return "UInt64";
        case boost::json::kind::double_:
            return "Double";
        case boost::json::kind::bool_:
            return "Boolean";
        case boost::json::kind::null:
            break;
    }
    return {};
}

void JsonNode::ThrowNotDictionary() const {
    if (IsNull()) throw lang::NullReferenceException();
    throw lang::InvalidCastException("Object is not IDictionary : " + std::string(TypeName()));
}

void JsonNode::ThrowNullKey() const {
    if (value_ && value_->is_object()) throw lang::ArgumentNullException("key");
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
    if (!value_->is_object()) ThrowBadRead();
    Dictionary members;
    members.reserve(value_->get_object().size());
    for (const auto& member : value_->get_object()) {
        members.emplace_back(std::string(member.key()), JsonNode(doc_, &member.value()));
    }
    return members;
}

std::optional<JsonNode::List> JsonNode::GetList() const {
    if (IsNull()) return std::nullopt;
    if (!value_->is_array()) ThrowBadRead();
    List elements;
    elements.reserve(value_->get_array().size());
    for (const auto& element : value_->get_array()) elements.push_back(JsonNode(doc_, &element));
    return elements;
}

JsonNode::Iterator JsonNode::begin() const {
    Iterator it;
    it.owner_ = this;
    if (value_ && value_->is_array()) {
        it.element_ = value_->get_array().data();
    } else if (value_ && value_->is_object()) {
        it.member_ = value_->get_object().begin();
    } else {
        it.single_ = true;
    }
    return it;
}

JsonNode::Iterator JsonNode::end() const {
    Iterator it;
    it.owner_ = this;
    if (value_ && value_->is_array()) {
        const boost::json::array& array = value_->get_array();
        it.element_ = array.data() + array.size();
    } else if (value_ && value_->is_object()) {
        it.member_ = value_->get_object().end();
    }
    return it;
}

}  // namespace Dravo::Json
