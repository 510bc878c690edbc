/*
 * Names the two answers a question screen can give.
 */
#pragma once

namespace Dravo::URP::DIalog {

enum class YesNoEnum {
    Yes = 0,
    No = 1,
};

}  // namespace Dravo::URP::DIalog
