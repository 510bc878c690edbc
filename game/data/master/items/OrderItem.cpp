/*
 * Loads one club order from a JSON node, turning its comma list of chapters into numbers at once
 * while the other texts go through MasterText.
 */
#include "game/data/master/items/OrderItem.h"

#include "game/data/reading/RecordReading.h"
#include "platform/lang/Exceptions.h"

namespace Selvora::VxModule::Database {

OrderItem::OrderItem(Dravo::Json::JsonNode& node) : OrderItem(node, nullptr) {}

OrderItem::OrderItem(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        name_.Read(fields, "Name", texts);
        iconName_.Read(fields, "IconName", texts);
        value_ = RecordReading::Int(fields, "Value");
        upPoint_ = RecordReading::Int(fields, "UpPoint");
        // Required, and taken apart in place.
        const std::optional<std::string_view> releases = fields.Get<std::optional<std::string_view>>("Releases");
        // Thrown inside the callback, so the row counts as failed: the members above keep their
        // values, while releases_ stays absent and the image name is not read.
        if (!releases) throw lang::NullReferenceException();
        // The view is split before the node is disposed, and the numbers are the row's own:
        // "1,x,3" gives 1 and 3.
        releases_ = RecordReading::IntList(*releases);
        imageName_.Read(fields, "ImageName", texts);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
