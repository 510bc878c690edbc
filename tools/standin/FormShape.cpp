/*
 * Holds the table of expected form fields per path and compares a received form with it. The table
 * is built on first use from two entries here and from what each call group adds. The server
 * copies it at construction, so a shape set for one server leaves this table alone, and a path
 * without a shape goes unchecked.
 */
#include "tools/standin/FormShape.h"

#include "tools/standin/routes/Ads.h"
#include "tools/standin/routes/Exchanges.h"
#include "tools/standin/routes/Gachas.h"
#include "tools/standin/routes/Items.h"
#include "tools/standin/routes/Messages.h"
#include "tools/standin/routes/Missions.h"
#include "tools/standin/routes/Users.h"
#include "tools/standin/routes/Feature.h"

namespace qx::standin {

FormShape WithIdentity(std::vector<FormField> own) {
    FormShape shape{{"onetime_token"}, {"user_id"}, {"uid"}};
    shape.insert(shape.end(), own.begin(), own.end());
    return shape;
}

// Walks the shape while `next` marks the first form field not yet matched, so one pass checks
// presence, order and repeats.
std::optional<std::string> CheckForm(const std::string& path, const FormShape& shape,
                                     const FormFields& form) {
    const std::string head = "form of " + path + ": ";
    std::size_t next = 0;
    for (const FormField& field : shape) {
        // A skipped optional field leaves `next` in place: shape a, b (optional), c accepts a, c.
        if (next < form.size() && form[next].first == field.name) {
            ++next;
        } else if (!field.optional) {
            if (next == form.size()) return head + "missing field \"" + field.name + "\"";
            // Positions count from one: onetime_token, user_id, dia_id against an identity shape
            // gives expected "uid" as field 3, got "dia_id".
            return head + "expected \"" + field.name + "\" as field " + std::to_string(next + 1) +
                   ", got \"" + form[next].first + "\"";
        }
    }
    // Leftovers are extra fields, repeats, or an optional field sent too late.
    if (next < form.size()) {
        return head + "unexpected field \"" + form[next].first + "\" as field " + std::to_string(next + 1);
    }
    return std::nullopt;
}

const std::map<std::string, FormShape>& KnownFormShapes() {
    static const std::map<std::string, FormShape> known = [] {
        std::map<std::string, FormShape> table{
            // No identity and no token: it runs before any account exists.
            {"api/masters/download", {{"version"}, {"model"}}},
            {"api/billings/android_check_receipt", WithIdentity({{"dia_id"}, {"receipts"}})},
        };
        routes::AddUsersFormShapes(table);
        routes::AddAdsFormShapes(table);
        routes::AddItemsFormShapes(table);
        routes::AddGachasFormShapes(table);
        routes::AddExchangesFormShapes(table);
        routes::AddMessagesFormShapes(table);
        routes::AddMissionsFormShapes(table);
        AddClubFormShapes(table);
        AddCostumeFormShapes(table);
        AddStaffWorkFormShapes(table);
        AddMiniGameFormShapes(table);
        return table;
    }();
    return known;
}

}  // namespace qx::standin
