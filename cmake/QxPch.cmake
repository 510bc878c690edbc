# Precompiled headers shared by every target: the standard library (cmake/pch/Std.h), and for the
# test programs the test framework too (cmake/pch/Test.h). Each is built once per build
# folder and reused by every target, so the targets must compile with the same options and
# defines as the header's own target; -Winvalid-pch under -Werror fails a target that drifts
# rather than letting it parse everything again unnoticed.
#
# GCC only: clang's precompiled headers carry a timestamp that ccache needs switched off, and the
# clang preset (fuzz) is small enough to go without.
#
# GCC 12 drops the standard library's own '#pragma GCC diagnostic' lines (bits/char_traits.h) when
# they come from a precompiled header, so its optimiser checks (array bounds, string overflow)
# would misjudge every string copy; an optimised build on GCC 12 goes without the header rather
# than without those checks. Unoptimised builds never reach them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND
   (CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 13 OR CMAKE_BUILD_TYPE STREQUAL "Debug"))
  set(qx_pch_default ON)
else()
  set(qx_pch_default OFF)
endif()
option(QX_PCH "Share precompiled standard headers across targets" ${qx_pch_default})

# qx_pch_target(<name> <header> [<library>...]): the target that builds <header> into a precompiled
# header, with the definitions of the libraries whose headers it holds (their users have them too).
function(qx_pch_target name header)
  add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch/Pch.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  # Named with angle brackets, so the generated header holds no path of this clone and ccache
  # finds the same precompiled header from any checkout.
  target_precompile_headers(${name} PRIVATE <${header}>)
  target_compile_options(${name} PRIVATE ${QX_WARNINGS})
  if(QX_WERROR)
    target_compile_options(${name} PRIVATE -Werror)
  endif()
endfunction()

if(QX_PCH)
  qx_pch_target(qx_pch cmake/pch/Std.h)
  if(QX_BUILD_TESTS)
    qx_pch_target(qx_pch_test cmake/pch/Test.h GTest::gtest)
  endif()
endif()

# qx_use_pch(<target> [TEST]): <target> compiles against the shared header (the test one with TEST).
function(qx_use_pch target)
  cmake_parse_arguments(ARG "TEST" "" "" ${ARGN})
  if(NOT QX_PCH)
    return()
  endif()
  if(ARG_TEST AND TARGET qx_pch_test)
    target_precompile_headers(${target} REUSE_FROM qx_pch_test)
  else()
    target_precompile_headers(${target} REUSE_FROM qx_pch)
  endif()
endfunction()
