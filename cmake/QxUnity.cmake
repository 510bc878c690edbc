# Unity builds: a target's sources compiled a batch at a time, so the headers they share are parsed
# and their templates instantiated and optimised once a batch instead of once a file. Worth it
# where every unit repeats the same heavy headers (the optimised build); the sanitizer build keeps
# one unit a file, so that a file missing an include still fails there.
option(QX_UNITY "Compile each target's sources in batches (unity build)" OFF)
# Eight, measured against four and sixteen (tools/build-times.py, --cores for the wall time): four
# costs about 30 % more CPU seconds and is slower even on eight cores; sixteen saves little more
# than the noise of a shared machine and makes units of 60-80 s that the build waits for at its end.
set(QX_UNITY_BATCH 8 CACHE STRING "Sources per unity batch")

# Sources kept out of every batch, from the repo root, each for the reason above it. A file whose
# file-local names meet another's in one unit gets a more specific name where that is cheap; it
# stays alone here where other work owns the file or its batch would save little.
set(QX_UNITY_SKIP
  # Types of their own file-local helpers inside their classes (GCC warns of such a type's linkage
  # once the file is not the unit's main file).
  platform/http/CurlHttpClient.cpp
  platform/http/ScriptedHttpClient.cpp
  tools/standin/Server.cpp
  # "using namespace feature", against the other routes' "using namespace rules".
  tools/standin/routes/Costumes.cpp
  tools/standin/routes/MiniGames.cpp
  tools/standin/routes/StaffWork.cpp
  # The same constants as SampleMaster.cpp.
  tools/sample-data/SamplePlayer.cpp
  # The staff screens' own helpers (Provided, Play), alike in each.
  game/club/staff/StaffDetailScene.cpp
  game/club/staff/StaffScene.cpp
  # The JSON reader's and node's hot helpers (text compares, arena copies, key lookups) stop being
  # inlined once they share a unit with the reference reader's templates: GCC's growth limit is
  # per unit.
  framework/core/json/JsonReader.cpp
  framework/core/json/JsonNode.cpp
)

# qx_use_unity(<target>): <target> compiles in batches when QX_UNITY is on and it has more than one
# source. A source with compile definitions of its own (qx_path_definitions) stays alone, as CMake
# keeps such files out of batches.
function(qx_use_unity target)
  if(NOT QX_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(LENGTH sources count)
  if(count LESS 2)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QX_UNITY_BATCH})
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${source_dir}/${source}")
    endif()
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} "${source}")
    if(relative IN_LIST QX_UNITY_SKIP)
      set_property(SOURCE "${source}" TARGET_DIRECTORY ${target} PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
