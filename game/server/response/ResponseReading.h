#pragma once

#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Network::Response {

// How responses build the containers they carry: each from the whole root, shared so that the
// data holders keep them without a copy.
struct ResponseReading {
    template <typename Container>
    static std::shared_ptr<const Container> Shared(const Dravo::Json::JsonNode& root) {
        return std::make_shared<const Container>(root);
    }

    // Only when the answer carries the key, not null; none otherwise.
    template <typename Container>
    static std::shared_ptr<const Container> SharedWhenPresent(const Dravo::Json::JsonNode& root,
                                                              std::string_view key) {
        return root[key].IsNull() ? nullptr : Shared<Container>(root);
    }

    // A flag read when present: false for an absent or null key; any value but a JSON boolean
    // fails the response.
    static bool OptionalFlag(const Dravo::Json::JsonNode& root, std::string_view key) {
        const Dravo::Json::JsonNode value = root[key];
        return !value.IsNull() && value.Get<bool>();
    }
};

}  // namespace Selvora::VxModule::Network::Response
