/*
 * Builds a tree of throwable types on std::runtime_error, so what() carries the message and a
 * handler for std::exception still catches them. One macro stamps out the types below Exception
 * and is undefined at the end, so it does not leak into including files. A handler for a base also
 * takes the kinds derived from it, so in a try block the narrower catch clause must come first.
 */
#pragma once

#include <stdexcept>
#include <string>

// The failure kinds the game's code is written against, one C++ type each, so that callers
// (record constructors above all) can catch exactly the kind they expect.
namespace lang {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// The default constructor hands the fixed text to Base, the other hands the caller's message up.
// Base must therefore be declared earlier in the list and accept a std::string, which is why
// IOException stands before EndOfStreamException.
#define QX_LANG_EXCEPTION(Name, Base, DefaultMessage)                                  \
    class Name : public Base {                                                         \
    public:                                                                            \
        Name() : Base(DefaultMessage) {}                                               \
        explicit Name(const std::string& message) : Base(message) {}                   \
    };

// A derived kind's text replaces its base's: ArgumentNullException() reports "Value cannot be
// null.", yet catch (const ArgumentException&) still receives it.
QX_LANG_EXCEPTION(ArgumentException, Exception, "Value does not fall within the expected range.")
QX_LANG_EXCEPTION(ArgumentNullException, ArgumentException, "Value cannot be null.")
QX_LANG_EXCEPTION(ArgumentOutOfRangeException, ArgumentException,
                  "Specified argument was out of the range of valid values.")
QX_LANG_EXCEPTION(NullReferenceException, Exception, "Object reference not set to an instance of an object.")
QX_LANG_EXCEPTION(InvalidCastException, Exception, "Specified cast is not valid.")
QX_LANG_EXCEPTION(InvalidOperationException, Exception, "Operation is not valid due to the current state of the object.")
QX_LANG_EXCEPTION(ObjectDisposedException, InvalidOperationException, "Cannot access a disposed object.")
QX_LANG_EXCEPTION(NotSupportedException, Exception, "Specified method is not supported.")
QX_LANG_EXCEPTION(NotImplementedException, Exception, "The method or operation is not implemented.")
QX_LANG_EXCEPTION(FormatException, Exception, "Input string was not in a correct format.")
QX_LANG_EXCEPTION(OverflowException, Exception, "Arithmetic operation resulted in an overflow.")
QX_LANG_EXCEPTION(DivideByZeroException, Exception, "Attempted to divide by zero.")
QX_LANG_EXCEPTION(KeyNotFoundException, Exception, "The given key was not present in the dictionary.")
QX_LANG_EXCEPTION(IndexOutOfRangeException, Exception, "Index was outside the bounds of the array.")
QX_LANG_EXCEPTION(TimeoutException, Exception, "The operation has timed out.")
QX_LANG_EXCEPTION(OperationCanceledException, Exception, "The operation was canceled.")
QX_LANG_EXCEPTION(IOException, Exception, "I/O error occurred.")
QX_LANG_EXCEPTION(EndOfStreamException, IOException, "Unable to read beyond the end of the stream.")

#undef QX_LANG_EXCEPTION

}  // namespace lang
