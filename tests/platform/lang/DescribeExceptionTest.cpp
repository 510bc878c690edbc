/*
 * Checks the text made from a captured exception: its own message if it derives from
 * std::exception, one fixed text for other thrown types, and empty text for no exception.
 */
#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>

#include "platform/lang/DescribeException.h"
#include "platform/lang/Exceptions.h"

namespace lang {
namespace {

TEST(DescribeException, GivesTheMessageOfAnyStandardErrorAndAFixedTextForAnythingElse) {
    struct Case {
        std::exception_ptr error;
        std::string text;
    };
    // The null pointer needs a path of its own, because rethrowing a null exception_ptr is
    // undefined.
    const Case cases[] = {
        {std::make_exception_ptr(std::runtime_error("plain")), "plain"},
        {std::make_exception_ptr(ArgumentNullException()), "Value cannot be null."},
        {std::make_exception_ptr(42), "an exception that is not a std::exception"},
        {std::make_exception_ptr(std::string("text")), "an exception that is not a std::exception"},
        {nullptr, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DescribeException(c.error), c.text);
}

}  // namespace
}  // namespace lang
