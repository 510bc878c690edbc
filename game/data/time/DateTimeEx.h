#pragma once

#include "platform/lang/DateTime.h"

namespace Selvora::VxModule::Common {

// The game's one clock for comparisons with server times, which are Japan wall-clock times
// without a zone. Japan keeps no daylight-saving time, so a fixed offset from UTC is exact.
class DateTimeEx {
public:
    static constexpr int AddJpHours = 9;

    // The engine's UTC now plus AddJpHours, as a date-time without a zone; the device's own zone
    // plays no part.
    static lang::DateTime JpNow();
};

}  // namespace Selvora::VxModule::Common
