/*
 * Fills one banner from its JSON node and then disposes the node.
 */
#include "game/data/gacha/Banner.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Banner::Banner(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        title_ = RecordReading::Text(node, "Title");
        bannerTypeID_ = RecordReading::Int(node, "BannerTypeID");
        url_ = RecordReading::Text(node, "Url");
        // Read as optional, unlike the other numbers, since a web page banner has no gacha to
        // name.
        gachaTypeID_ = RecordReading::OptionalInt(node, "GachaTypeID");
        imageID_ = RecordReading::Text(node, "ImageID");
    });
    // Comes after the reading, which still needs the node; callers must not read from it
    // afterwards.
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
