/*
 * Rethrows the stored exception to learn its type; the outer catch takes a failure to build the
 * returned string, which would otherwise break noexcept and terminate.
 */
#include "platform/lang/DescribeException.h"

namespace lang {

std::string DescribeException(const std::exception_ptr& error) noexcept {
    try {
        if (!error) return {};
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            return e.what();
        } catch (...) {
            return "an exception that is not a std::exception";
        }
    } catch (...) {
        return {};  // no memory left for the text
    }
}

}  // namespace lang
