/*
 * Replaces a player's present list or fixed-message list with rows built from plain structs,
 * editing the account in place.
 */
#include "tools/standin/routes/Boxes.h"

#include "tools/standin/routes/Rules.h"

namespace qx::standin::boxes {

void SetPresents(Account& account, const std::vector<Present>& presents) {
    boost::json::array& box = rules::Rows(account, "UserPresents");
    // Clearing first makes the call a replacement, so an empty vector leaves an empty box. The ids
    // are written as given, with no check for duplicates.
    box.clear();
    for (const Present& p : presents)
        box.push_back(boost::json::object{{"ID", p.id},
                                          {"ItemID", p.itemId},
                                          {"StaffID", p.staffId},
                                          {"AvatarID", p.avatarId},
                                          {"StillVoiceID", p.stillVoiceId},
                                          {"Value", p.value},
                                          {"ReceiptDays", p.receiptDays}});
}

void SetMessages(Account& account, const std::vector<FixedMessage>& messages) {
    boost::json::array& rows = rules::Rows(account, "UserFixedMessages");
    rows.clear();
    for (const FixedMessage& m : messages)
        rows.push_back(boost::json::object{{"ID", m.id}, {"Message", m.message}, {"SendDays", m.sendDays}});
}

}  // namespace qx::standin::boxes
