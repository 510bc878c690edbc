#pragma once

#include <exception>
#include <string>

namespace lang {

// What an error was, in one line for the log: the message of a std::exception (lang's kinds
// included), a fixed text for anything else that was thrown, an empty text for no error. The one
// place that looks into a caught error for logging; every edge that catches everything uses it.
// Never throws.
std::string DescribeException(const std::exception_ptr& error) noexcept;

}  // namespace lang
