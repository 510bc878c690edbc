#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "platform/lang/DateTime.h"
#include "tests/support/EngineHarness.h"

namespace Selvora::Testing {

// How record tests read their fixtures: JSON text parsed (text that is not JSON fails the test),
// a row built from the text of one element, and Japan time set on an engine's UTC clock.
// Stateless: a fixture takes it beside its engine harness.
struct RecordRows {
    static Dravo::Json::JsonNode Parse(std::string_view json) {
        Dravo::Json::JsonNode node = Dravo::Json::JsonNode::Parse(json);
        EXPECT_FALSE(node.IsNull()) << "fixture is not JSON: " << json;
        return node;
    }

    // Builds a row from the text of one element, as a collection hands it over.
    template <typename Record>
    static Record ReadRow(std::string_view json) {
        Dravo::Json::JsonNode node = Parse(json);
        return Record(node);
    }

    // Puts the engine's UTC clock where Japan time reads `japan`.
    static void SetJapanNowOn(engine::Engine& engine, lang::DateTime japan) {
        const lang::DateTime utc = japan.AddHours(-9);
        engine.SetUtcNow(std::chrono::system_clock::time_point(std::chrono::milliseconds(utc.ToUnixMilliseconds())));
    }
};

// The engine harness with what record tests need: the texts of the log lines, Japan time set on
// the engine's UTC clock, and fixtures read from JSON text.
class RecordTest : public qx::testing::EngineTest, protected RecordRows {
protected:
    std::vector<std::string> Logs() const {
        std::vector<std::string> texts;
        for (const engine::LogEntry& line : LogLines()) texts.push_back(line.Text);
        return texts;
    }

    void SetJapanNow(lang::DateTime japan) { SetJapanNowOn(GetEngine(), japan); }
};

}  // namespace Selvora::Testing
