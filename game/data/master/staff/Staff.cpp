/*
 * Reads one staff member in a single guarded step, required numbers and texts first and the two
 * optional numbers last, then disposes the node. The order matters on failure: what comes before
 * the failing key is kept, what comes after it stays at its default.
 */
#include "game/data/master/staff/Staff.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

// A null store is passed on to each text read below.
Staff::Staff(Dravo::Json::JsonNode& node) : Staff(node, nullptr) {}

Staff::Staff(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        name_.Read(fields, "Name", texts);
        imageID_.Read(fields, "ImageID", texts);
        staffTypeID_ = RecordReading::Int(fields, "StaffTypeID");
        rare_ = RecordReading::Int(fields, "Rare");
        maxLevel_ = RecordReading::Int(fields, "MaxLevel");
        limitLevel1_ = RecordReading::Int(fields, "LimitLevel1");
        limitLevel2_ = RecordReading::Int(fields, "LimitLevel2");
        limitLevel3_ = RecordReading::Int(fields, "LimitLevel3");
        limitLevel4_ = RecordReading::Int(fields, "LimitLevel4");
        defaultHp_ = RecordReading::Int(fields, "DefaultHp");
        defaultPow_ = RecordReading::Int(fields, "DefaultPow");
        defaultInt_ = RecordReading::Int(fields, "DefaultInt");
        defaultCharm_ = RecordReading::Int(fields, "DefaultCharm");
        // Reached only when the numbers above were read, so a bad DefaultCharm also leaves the
        // comment unread.
        comment_.Read(fields, "Comment", texts);
        // Rows without Dia or ShopFlg are complete and hold 0 for them.
        dia_ = RecordReading::OptionalInt(fields, "Dia");
        shopFlg_ = RecordReading::OptionalInt(fields, "ShopFlg");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
