/*
 * Loads two JSON texts into the game's data manager and prints what it then holds as aligned text.
 * Load parses both texts, gets the manager, stores the master set, then the profile, then the
 * player's collections by login place. The summary is read back from the manager rather than from
 * the JSON, so it shows what was really stored. Both the storing and the counting passes expand
 * the same collection list, which keeps them in step.
 */
#include "app/DataSummary.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/container/Container.h"
#include "framework/core/json/JsonNode.h"
#include "game/data/manager/DB.h"
#include "game/data/manager/DatabaseComponentHook.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/Exceptions.h"

namespace Selvora::VxModule::Database {

namespace {

using Dravo::Json::JsonNode;

// The type name tells an object from other valid JSON such as an array or a number, which would
// parse without complaint but hold no named tables.
JsonNode ParseObject(std::string_view text, const char* what) {
    JsonNode root = JsonNode::Parse(text);
    if (root.IsNull() || root.TypeName() != "Dictionary<String,Object>") {
        throw lang::FormatException(std::string("DataSummary: the ") + what + " is not a JSON object");
    }
    return root;
}

// Gathers the summary's text, with values lined up in one column.
class Lines {
public:
    static constexpr std::size_t NameWidth = 28;

    void Heading(std::string_view title) {
        text_ += title;
        text_ += '\n';
    }
    void Row(std::string_view name, const std::string& value) {
        text_ += "  ";
        text_ += name;
        // Pads to the column: "Level" has 5 characters and gets 23 spaces. The comparison comes
        // first because the sizes are unsigned, and a name over 28 characters would wrap the
        // subtraction; such a name just pushes its value to the right.
        text_.append(name.size() < NameWidth ? NameWidth - name.size() : 0, ' ');
        text_ += ' ';
        text_ += value;
        text_ += '\n';
    }
    // "absent" means the list was not read, which differs from a list that was read and has 0
    // rows.
    template <class List>
    void Count(std::string_view name, const std::optional<List>& list) {
        Row(name, list ? std::to_string(list->size()) : std::string("absent"));
    }
    // Takes the list's getter as a member pointer so that one function serves every collection
    // type. "none" means the collection itself is not held; "absent" still means it is held
    // without its list.
    template <class Collection, class List>
    void Count(std::string_view name, const std::shared_ptr<const Collection>& held,
               const std::optional<List>& (Collection::*list)() const) {
        if (!held) {
            Row(name, "none");
        } else {
            Count(name, (*held.*list)());
        }
    }
    void Append(const std::string& text) { text_ += text; }
    // Moves the text out, so call it last.
    std::string Take() { return std::move(text_); }

private:
    std::string text_;
};

template <class T>
std::shared_ptr<const T> Read(const JsonNode& root) {
    return std::make_shared<const T>(root);
}

}  // namespace

std::string DataSummary::MasterTables(const MasterData& m) {
    Lines lines;
    lines.Heading("Master tables (rows)");
    m.ForEachTable(
        [&](std::string_view, std::string_view name, const auto& table) { lines.Count(name, table); });
    return lines.Take();
}

std::string DataSummary::Load(std::string_view masterJson, std::string_view playerJson) {
    // Both texts are parsed before the manager is touched, so a malformed one throws with nothing
    // stored.
    const JsonNode masterRoot = ParseObject(masterJson, "master document");
    const JsonNode playerRoot = ParseObject(playerJson, "all-data answer");

    engine::Resources& resources = engine::Resources::Current();
    // The hook template is registered only if the resources hold none at this path, and before the
    // manager is bound.
    if (resources.LoadAll("Hook/DB").empty()) DatabaseComponentHook::RegisterTemplate(resources);
    DB& db = Dravo::Di::Container::BindToManager<DB>();
    if (!db.Database()) throw lang::InvalidOperationException("DataSummary: the data manager has no holders");
    MasterDataManager& master = db.Database()->Master();
    UserDataManager& user = db.Database()->User();

    // As the boot and the login store them.
    master.SetMaster(std::make_shared<const MasterData>(masterRoot));
    // Stays empty when the answer has no "User" node; SetUserData is called either way.
    std::optional<Users::UserData> profile;
    if (const JsonNode node = playerRoot["User"]; !node.IsNull()) profile.emplace(node);
    Scripts::Utility::NuvelaExtensions::SetUserData(user, profile);
    // The collections the login stores, in its order.
    std::vector<std::pair<int, std::function<void()>>> login;
// A LoginPlace of 0 or less keeps a collection out. The stores are queued because the list's own
// order need not be the login's; they capture locals by reference and so must run before Load
// returns.
#define QX_LOGIN_STORE(Property, Type, List, LoginPlace) \
    if (LoginPlace > 0) login.emplace_back(LoginPlace, [&] { user.Set##Property(Read<Type>(playerRoot)); });
    QX_USER_COLLECTIONS(QX_LOGIN_STORE)
#undef QX_LOGIN_STORE
    std::sort(login.begin(), login.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [place, store] : login) store();

    Lines lines;
    lines.Append(MasterTables(*master.Data()));

    lines.Heading("Player's collections (rows)");
    std::vector<std::pair<int, std::function<void()>>> counts;
// The same filter and order as the stores, so the rows appear in login order.
#define QX_LOGIN_COUNT(Property, Type, List, LoginPlace) \
    if (LoginPlace > 0)                                  \
        counts.emplace_back(LoginPlace, [&] { lines.Count(Type::RootKey, user.Property(), &Type::List); });
    QX_USER_COLLECTIONS(QX_LOGIN_COUNT)
#undef QX_LOGIN_COUNT
    std::sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [place, count] : counts) count();

    // The minimum date stands for no running timer and is shown as "(none)".
    const lang::DateTime timer = user.CharaTicketTimerProperty().Value();
    lines.Heading("Header");
    lines.Row("Name", user.UserNameProperty().Value().value_or("(none)"));
    lines.Row("Level", std::to_string(user.LevelProperty().Value()));
    lines.Row("LevelProgress", std::to_string(user.LevelProgressProperty().Value()));
    lines.Row("Money", std::to_string(user.MoneyProperty().Value()));
    lines.Row("Dia", std::to_string(user.DiaProperty().Value()) + " (paid " +
                         std::to_string(user.TollDiaProperty().Value()) + ", free " +
                         std::to_string(user.FreeDiaProperty().Value()) + ")");
    lines.Row("PuzzleNum", std::to_string(user.PuzzleNumProperty().Value()));
    lines.Row("CharaTicket", std::to_string(user.CharaTicketProperty().Value()) + " of " +
                                 std::to_string(user.CurrentMaxTicketValue()));
    lines.Row("CharaTicketTimer",
              timer == lang::DateTime::MinValue() ? std::string("(none)") : timer.ToString());
    lines.Row("CharacterID", std::to_string(user.Data().CharacterID()));
    lines.Row("UrgeCharacterID", std::to_string(user.Data().UrgeCharacterID()));
    lines.Row("TutorialFlg",
              std::to_string(user.Data().TutorialFlg()) + (user.IsTutorialCompleted() ? " (completed)" : ""));
    return lines.Take();
}

}  // namespace Selvora::VxModule::Database
