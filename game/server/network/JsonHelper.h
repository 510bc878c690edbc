#pragma once

#include <boost/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Selvora::VxModule::Network {

// Lists as JSON array texts, for list-valued form fields. A record takes part through Boost.JSON's
// value_from / value_to customisation (tag_invoke), writing its fields in declaration order.
class JsonHelper {
public:
    JsonHelper() = delete;

    // The compact array: "[]" for an empty list, "[{...},{...}]" otherwise.
    template <class T>
    static std::string ToJson(const std::vector<T>& list) {
        return boost::json::serialize(boost::json::value_from(list));
    }

    // The reverse; throws boost::system::system_error for text that is no JSON and for elements
    // that are not T.
    template <class T>
    static std::vector<T> ListFromJson(std::string_view text) {
        return boost::json::value_to<std::vector<T>>(boost::json::parse(text));
    }
};

}  // namespace Selvora::VxModule::Network
