#pragma once

// The standard headers that most units parse anyway, through the project's own headers: each here
// reaches at least a third of the units of a build (a header in the list costs every unit a little
// to load, and saves its parse only where it is used). Parsed once per build into a precompiled
// header (cmake/QxPch.cmake); a unit still includes what it uses, so the list decides what is
// cheap, never what compiles.
//
// Headers that change with the toolchain alone: a project header here would rebuild every unit
// whenever it changed. Boost.JSON stays out: under one unit in twenty reads it.

#include <algorithm>
#include <any>
#include <array>
#include <bit>
#include <cctype>
#include <chrono>
#include <climits>
#include <cmath>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iomanip>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>
