#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/scenario/data/ChapterData.h"

namespace scenario {

// The scenario's parameters: a declared set of texts, whole numbers and flags, by name. Table
// entries are plain names ("GameTalkTbl[2].SelectLabel").
//
// A value set by another type is converted to the declared one (a number as decimal text, "true"
// and "false"); a text that does not convert is refused and logged. Set on an undeclared name
// declares it (logged); TrySet leaves it undeclared and does nothing. A read of an undeclared name
// gives the empty text, 0 or false.
class Parameters {
public:
    using Value = std::variant<std::string, std::int32_t, bool>;

    void Clear() { values_.clear(); }
    // Declarations of a chapter; a name declared twice keeps its first declaration.
    void Declare(const ParameterDeclaration& declaration);
    bool IsDeclared(std::string_view name) const { return values_.find(name) != values_.end(); }

    std::string GetParameterString(std::string_view name) const;
    std::int32_t GetParameterInt(std::string_view name) const;
    bool GetParameterBoolean(std::string_view name) const;

    void SetParameterString(std::string_view name, std::string value) { Set(name, Value(std::move(value))); }
    void SetParameterInt(std::string_view name, std::int32_t value) { Set(name, Value(value)); }
    void SetParameterBoolean(std::string_view name, bool value) { Set(name, Value(value)); }

    // Sets only a declared parameter; false, and nothing changes, otherwise.
    bool TrySetParameter(std::string_view name, Value value);

    // The value as text, as the conditional jump compares it.
    std::string AsText(std::string_view name) const { return GetParameterString(name); }

    const std::map<std::string, Value, std::less<>>& All() const { return values_; }

private:
    void Set(std::string_view name, Value value);
    static std::optional<Value> Convert(const Value& declared, const Value& given);

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace scenario
