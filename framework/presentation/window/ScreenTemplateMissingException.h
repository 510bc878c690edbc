#pragma once

#include "platform/lang/Exceptions.h"

namespace Dravo::URP::Window {

// A screen was to be opened from a template that does not exist.
class ScreenTemplateMissingException : public lang::Exception {
public:
    ScreenTemplateMissingException() : lang::Exception(Message) {}

    static constexpr const char* Message = "プレファブがないため、Screenを生成出来ませんでした";
};

}  // namespace Dravo::URP::Window
