# One library per source folder: every .cpp below the folder, public headers found from the repo root.
set(QX_WARNINGS -Wall -Wextra -Wpedantic)
# GCC 12's optimiser reports overlaps inside the standard library's string copies that cannot
# happen (its own bug); the check finds nothing in our code, so it stays off there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND QX_WARNINGS -Wno-restrict)
endif()

include(QxUnity)

# qx_apply_warnings(<target> [TEST]): the project's own compile settings, the warnings, the shared
# precompiled header (QxPch.cmake; the test programs' one with TEST) and, for all but the test
# programs, the unity batches (QxUnity.cmake). Every target of the project
# compiles through here, which keeps their options alike so that the header fits them all.
function(qx_apply_warnings target)
  cmake_parse_arguments(ARG "TEST" "" "" ${ARGN})
  target_compile_options(${target} PRIVATE ${QX_WARNINGS})
  if(QX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(ARG_TEST)
    qx_use_pch(${target} TEST)
  else()
    qx_use_pch(${target})
    qx_use_unity(${target})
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
  qx_apply_warnings(${target} TEST)
  string(REPLACE "/" "." label ${folder})
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES LABELS ${label}
    DISCOVERY_TIMEOUT 60)
endfunction()

# qx_path_definitions(<target> <NAME=value>...): defines that hold a path of this checkout or build
# folder, given only to the target's sources that use NAME, themselves or through the project
# headers they include. The path differs in every clone, and ccache hashes the command line: a
# define on the whole target would make every unit of it miss the cache in a fresh clone.
function(qx_path_definitions target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(definition IN LISTS ARGN)
    string(REGEX REPLACE "=.*" "" name "${definition}")
    foreach(source IN LISTS sources)
      if(NOT IS_ABSOLUTE "${source}")
        set(source "${source_dir}/${source}")
      endif()
      qx_file_uses("${source}" ${name} uses)
      if(uses)
        get_property(present SOURCE "${source}" TARGET_DIRECTORY ${target} PROPERTY COMPILE_DEFINITIONS)
        if(NOT definition IN_LIST present)
          set_property(SOURCE "${source}" TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_DEFINITIONS
                       "${definition}")
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()

# qx_file_uses(<file> <NAME> <out>): whether <file>, or a project header it includes, names NAME.
# Remembered per file for the whole configure run.
function(qx_file_uses file name out)
  string(MAKE_C_IDENTIFIER "QX_USES_${name}_${file}" key)
  get_property(known GLOBAL PROPERTY ${key} SET)
  if(known)
    get_property(answer GLOBAL PROPERTY ${key})
    set(${out} ${answer} PARENT_SCOPE)
    return()
  endif()
  # No until shown otherwise, which also ends a cycle of includes.
  set_property(GLOBAL PROPERTY ${key} FALSE)
  set(answer FALSE)
  file(STRINGS "${file}" lines REGEX "${name}|^[ \t]*#[ \t]*include[ \t]+\"")
  get_filename_component(dir "${file}" DIRECTORY)
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\"")
      set(answer TRUE)
      break()
    endif()
    set(included "${CMAKE_MATCH_1}")
    foreach(candidate "${dir}/${included}" "${PROJECT_SOURCE_DIR}/${included}")
      if(EXISTS "${candidate}")
        qx_file_uses("${candidate}" ${name} below)
        if(below)
          set(answer TRUE)
        endif()
        break()
      endif()
    endforeach()
    if(answer)
      break()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY ${key} ${answer})
  set(${out} ${answer} PARENT_SCOPE)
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
  qx_path_definitions(${target}
    QX_SAMPLE_MASTER_JSON="${QX_SAMPLE_DATA_DIR}/master.json"
    QX_SAMPLE_PLAYER_JSON="${QX_SAMPLE_DATA_DIR}/player.json"
    QX_SECOND_MASTER_JSON="${QX_SECOND_DATA_DIR}/master.json"
    QX_SECOND_PLAYER_JSON="${QX_SECOND_DATA_DIR}/player.json")
endfunction()
