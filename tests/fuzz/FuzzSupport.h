#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"

// Shared by the fuzz targets: each reads one input, checks what its reader promises, and aborts
// on a broken promise so that libFuzzer keeps the input.
namespace qx::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// One engine for the whole run, over a temporary data folder; its log is dropped (the readers log
// what they refuse, which is the point of the inputs).
engine::Engine& QuietEngine();

[[noreturn]] void Broken(std::string_view reader, std::string_view promise);
// An exception that escaped although the reader promised none (or not of that kind).
[[noreturn]] void Escaped(std::string_view reader, std::exception_ptr error);

}  // namespace qx::fuzz

#define QX_FUZZ_EXPECT(reader, condition) \
    do {                                  \
        if (!(condition)) ::qx::fuzz::Broken(reader, #condition); \
    } while (false)
