#include "game/data/master/staff/Staff.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Staff::Staff(Dravo::Json::JsonNode& node) : Staff(node, nullptr) {}

Staff::Staff(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        name_.Read(node, "Name", texts);
        imageID_.Read(node, "ImageID", texts);
        staffTypeID_ = RecordReading::Int(node, "StaffTypeID");
        rare_ = RecordReading::Int(node, "Rare");
        maxLevel_ = RecordReading::Int(node, "MaxLevel");
        limitLevel1_ = RecordReading::Int(node, "LimitLevel1");
        limitLevel2_ = RecordReading::Int(node, "LimitLevel2");
        limitLevel3_ = RecordReading::Int(node, "LimitLevel3");
        limitLevel4_ = RecordReading::Int(node, "LimitLevel4");
        defaultHp_ = RecordReading::Int(node, "DefaultHp");
        defaultPow_ = RecordReading::Int(node, "DefaultPow");
        defaultInt_ = RecordReading::Int(node, "DefaultInt");
        defaultCharm_ = RecordReading::Int(node, "DefaultCharm");
        comment_.Read(node, "Comment", texts);
        dia_ = RecordReading::OptionalInt(node, "Dia");
        shopFlg_ = RecordReading::OptionalInt(node, "ShopFlg");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
