# One library per source folder: every .cpp below the folder, public headers found from the repo root.
set(QX_WARNINGS -Wall -Wextra -Wpedantic)
# GCC 12's optimiser reports overlaps inside the standard library's string copies that cannot
# happen (its own bug); the check finds nothing in our code, so it stays off there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND QX_WARNINGS -Wno-restrict)
endif()

function(qx_apply_warnings target)
  target_compile_options(${target} PRIVATE ${QX_WARNINGS})
  if(QX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A test source under the sanitizers takes up to about 3 GB to compile (the call tables of the
# server layer), so test compiles share a pool sized by the machine's memory, with room for the
# other compiles beside them; with one job a core they would otherwise run it out.
cmake_host_system_information(RESULT QX_MEMORY_MB QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR QX_TEST_COMPILE_JOBS "${QX_MEMORY_MB} / 4608")
if(QX_TEST_COMPILE_JOBS LESS 1)
  set(QX_TEST_COMPILE_JOBS 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS qx_test_compile=${QX_TEST_COMPILE_JOBS})

include(QxLayers)

# qx_library(<target> [DEPS <targets...>] [EXCLUDE <files...>])
# Every .cpp below the folder (less EXCLUDE) makes the library; the folder's tests, under tests/ at the
# same relative path, make its test program. Adding a library touches one place.
function(qx_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    qx_apply_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  # The layer check reads each folder's links back from the target (QxLayers.cmake).
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_target_properties(${target} PROPERTIES QX_FOLDER ${folder})
  if(QX_BUILD_TESTS)
    qx_test(${target} ${folder})
  endif()
endfunction()

# qx_test(<library-target> <folder below tests/>): one test program per library, labelled by folder.
# Test programs all land in <build>/tests, whichever folder declares them.
function(qx_test lib folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target test_${lib})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${lib} qx_testing GTest::gtest GTest::gmock)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests
                                             JOB_POOL_COMPILE qx_test_compile
                                             QX_FOLDER tests/${folder})
  qx_apply_warnings(${target})
  string(REPLACE "/" "." label ${folder})
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES LABELS ${label}
    DISCOVERY_TIMEOUT 60)
endfunction()

# qx_use_sample_data(<target>): the target finds the sample server documents (written into the build
# tree by tools/sample-data) through QX_SAMPLE_MASTER_JSON and QX_SAMPLE_PLAYER_JSON, those of the
# second, seeded world through QX_SECOND_MASTER_JSON and QX_SECOND_PLAYER_JSON, and is built after
# them. A target that does not exist (tests switched off) is left alone.
set(QX_SAMPLE_DATA_DIR ${PROJECT_BINARY_DIR}/sample-data)
set(QX_SECOND_DATA_DIR ${PROJECT_BINARY_DIR}/sample-data/second-world)
function(qx_use_sample_data target)
  if(NOT TARGET ${target})
    return()
  endif()
  add_dependencies(${target} sample_data_files)
  target_compile_definitions(${target} PRIVATE
    QX_SAMPLE_MASTER_JSON="${QX_SAMPLE_DATA_DIR}/master.json"
    QX_SAMPLE_PLAYER_JSON="${QX_SAMPLE_DATA_DIR}/player.json"
    QX_SECOND_MASTER_JSON="${QX_SECOND_DATA_DIR}/master.json"
    QX_SECOND_PLAYER_JSON="${QX_SECOND_DATA_DIR}/player.json")
endfunction()
