#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/reading/RecordReading.h"
#include "platform/lang/Exceptions.h"

namespace Selvora::VxModule::Database {

// How the containers of an answer read their rows: one row per element of one array under a root
// key of the answer. A container also says whether its key was there (HasKey): an absent key reads
// as an empty list, yet must not replace what the holders keep.
struct CollectionReading {
    using JsonNode = Dravo::Json::JsonNode;

    // The rows of an array member. Missing or null is an empty list: the server leaves out what did
    // not change, and reading nothing as a row would give an all-default row with id 0. Anything
    // else that is not an array (a number, a text, an object) fails: its "rows" would be phantoms.
    template <typename Row>
    static std::vector<Row> Rows(const JsonNode& member) {
        std::vector<Row> rows;
        if (member.IsNull()) return rows;
        if (member.TypeName() != "List<Object>") ThrowNotList(member);
        // The elements walked in place: no list of nodes beside the rows.
        rows.reserve(static_cast<std::size_t>(member.Count()));
        for (JsonNode element : member) rows.emplace_back(element);
        return rows;
    }

    // The rows under root[key] in one guarded step: a failure is logged and leaves no list, which
    // the container then reports as a reading that did not complete.
    template <typename Row>
    static std::optional<std::vector<Row>> Read(const JsonNode& root, std::string_view key) {
        std::optional<std::vector<Row>> rows;
        RecordReading::Run([&] { rows = Rows<Row>(root[key]); });
        return rows;
    }

    // Whether the answer carries the key at all, null included. Never throws: a root that is no
    // object carries nothing (and fails the reading itself).
    static bool HasKey(const JsonNode& root, std::string_view key) noexcept { return root.ContainsKey(key); }

    [[noreturn]] static void ThrowNotList(const JsonNode& member) {
        throw lang::InvalidCastException("Object is not IList : " + std::string(member.TypeName()));
    }
};

}  // namespace Selvora::VxModule::Database
