// JsonNode: any text parses into a node (nothing for text that is not JSON), and every navigation
// and typed read on every node either answers or raises one of the documented kinds. The reader
// accepts and refuses what the reference reader (Boost.JSON's parser) does, with the same tree.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/json/JsonDocument.h"
#include "framework/core/json/JsonNode.h"
#include "platform/lang/Exceptions.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using Dravo::Json::JsonNode;
constexpr std::string_view kReader = "JsonNode";

enum class Raised { Nothing, NullReference, InvalidCast, OutOfRange, Other };

template <class Action>
Raised Try(Action&& action) {
    try {
        action();
        return Raised::Nothing;
    } catch (const lang::NullReferenceException&) {
        return Raised::NullReference;
    } catch (const lang::InvalidCastException&) {
        return Raised::InvalidCast;
    } catch (const lang::ArgumentOutOfRangeException&) {
        return Raised::OutOfRange;
    } catch (...) {
        return Raised::Other;
    }
}

// What a typed read must do: answer for its own kind, raise NullReference on nothing (the
// value reads give nothing instead), InvalidCast for any other kind.
template <class T>
void CheckRead(const JsonNode& node, std::string_view kind, bool reference) {
    const Raised raised = Try([&] { (void)node.Get<T>(); });
    if (node.TypeName() == kind)
        QX_FUZZ_EXPECT(kReader, raised == Raised::Nothing);
    else if (node.IsNull())
        QX_FUZZ_EXPECT(kReader, raised == (reference ? Raised::Nothing : Raised::NullReference));
    else
        QX_FUZZ_EXPECT(kReader, raised == Raised::InvalidCast);
}

// A row cursor's keyed read gives what the node's gives: the same value or the same failure.
template <class T>
bool SameFieldRead(Dravo::Json::JsonFields& fields, const JsonNode& node, std::string_view key) {
    std::optional<T> byFields, byNode;
    const Raised fieldsRaised = Try([&] { byFields = fields.Get<T>(key); });
    const Raised nodeRaised = Try([&] { byNode = node.Get<T>(key); });
    return fieldsRaised == nodeRaised && byFields == byNode;
}

void Walk(const JsonNode& node, int depth) {
    const std::string_view kind = node.TypeName();
    const bool isObject = kind == "Dictionary<String,Object>";
    const bool isList = kind == "List<Object>";
    QX_FUZZ_EXPECT(kReader, node.IsNull() == kind.empty());
    QX_FUZZ_EXPECT(kReader, node.Count() >= 0);
    if (!isObject && !isList) QX_FUZZ_EXPECT(kReader, node.Count() == 0);

    CheckRead<std::int64_t>(node, "Int64", false);
    CheckRead<bool>(node, "Boolean", false);
    CheckRead<double>(node, "Double", false);
    CheckRead<std::optional<std::string>>(node, "String", true);
    CheckRead<std::optional<JsonNode::Dictionary>>(node, "Dictionary<String,Object>", true);
    CheckRead<std::optional<JsonNode::List>>(node, "List<Object>", true);
    if (kind == "Double") (void)node.Get<double>();  // any double, NaN or infinity included, reads

    // By key: an object answers every key, a missing one with nothing; anything else raises.
    const Raised byKey = Try([&] { (void)node["\x01 no such key"]; });
    const Raised nullKey = Try([&] { (void)node[static_cast<const char*>(nullptr)]; });
    if (isObject) {
        QX_FUZZ_EXPECT(kReader, byKey == Raised::Nothing && node["\x01 no such key"].IsNull());
        QX_FUZZ_EXPECT(kReader, nullKey == Raised::Other);  // ArgumentNullException
    } else {
        QX_FUZZ_EXPECT(kReader, byKey == (node.IsNull() ? Raised::NullReference : Raised::InvalidCast));
    }
    // By position: a list answers 0..Count-1 and raises out of range elsewhere.
    for (const int index : {-1, node.Count(), 0}) {
        const Raised raised = Try([&] { (void)node[index]; });
        if (isList)
            QX_FUZZ_EXPECT(kReader, raised == (index >= 0 && index < node.Count() ? Raised::Nothing
                                                                               : Raised::OutOfRange));
        else
            QX_FUZZ_EXPECT(kReader, raised == (node.IsNull() ? Raised::NullReference : Raised::InvalidCast));
    }

    // Enumeration: one node per element or member; one node holding nothing for anything else.
    int yielded = 0;
    for (const JsonNode child : node) {
        ++yielded;
        if (!isObject && !isList) QX_FUZZ_EXPECT(kReader, child.IsNull());
    }
    QX_FUZZ_EXPECT(kReader, yielded == (isObject || isList ? node.Count() : 1));

    if (depth > 64) return;  // the reader's own limit is lower; this only bounds the walk
    if (isList) {
        for (int i = 0; i < node.Count(); ++i) Walk(node[i], depth + 1);
    } else if (isObject) {
        const auto members = node.Get<std::optional<JsonNode::Dictionary>>();
        QX_FUZZ_EXPECT(kReader, members && static_cast<int>(members->size()) == node.Count());
        for (const auto& [key, value] : *members) {
            const JsonNode byName = node[key];
            // Duplicate keys keep the last value: the member by name holds the same kind.
            QX_FUZZ_EXPECT(kReader, !byName.IsNull() || value.IsNull());
            QX_FUZZ_EXPECT(kReader, node.ContainsKey(key));  // a member holding null is there too
            Walk(value, depth + 1);
        }
        // In the text's order, then backwards, as records with optional and re-read keys ask.
        Dravo::Json::JsonFields fields(node);
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t i = 0; i < members->size(); ++i) {
                const std::string& key = (*members)[pass == 0 ? i : members->size() - 1 - i].first;
                QX_FUZZ_EXPECT(kReader, SameFieldRead<std::optional<std::int64_t>>(fields, node, key));
                QX_FUZZ_EXPECT(kReader, SameFieldRead<std::optional<std::string_view>>(fields, node, key));
            }
        }
        QX_FUZZ_EXPECT(kReader, SameFieldRead<std::int64_t>(fields, node, "\x01 no such key"));
    }

    JsonNode disposed = node;
    disposed.Dispose();
    QX_FUZZ_EXPECT(kReader, disposed.IsNull() && disposed.Count() == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = qx::fuzz::Text(data, size);
    const auto ours = Dravo::Json::detail::Read(text);
    const auto reference = Dravo::Json::detail::ReadWithBoost(text);
    QX_FUZZ_EXPECT(kReader, !ours == !reference);
    if (ours) QX_FUZZ_EXPECT(kReader, Dravo::Json::detail::SameTree(ours->root, reference->root));
    try {
        const JsonNode root = JsonNode::Parse(text);
        Walk(root, 0);
    } catch (...) {
        qx::fuzz::Escaped(kReader, std::current_exception());
    }
    return 0;
}
