/*
 * Fills one draw prize from its JSON node inside a single RecordReading run.
 */
#include "game/data/gacha/GachaResult.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

GachaResult::GachaResult(const Dravo::Json::JsonNode& node) {
    // The run's outcome becomes readCompleted_; a field the run does not reach keeps its default
    // from the header.
    readCompleted_ = RecordReading::Run([&] {
        targetType_ = RecordReading::Text(node, "TargetType");
        targetID_ = RecordReading::Int(node, "TargetID");
        value_ = RecordReading::Int(node, "Value");
        exFlg_ = RecordReading::Bool(node, "ExFlg");
        exCoin_ = RecordReading::Int(node, "ExCoin");
    });
}

}  // namespace Selvora::VxModule::Database
