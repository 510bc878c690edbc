# Fails when a quoted include points up the layer order:
#   platform < framework/core < framework/presentation < game/data < game/server < game/kit
#   < game features (game/shell, game/story, game/club, game/minigames, game/shop, devtools)
#   < content < app
# Every target's include root is the repository root, so the compiler alone would accept a header of
# a higher layer. tools/ stands beside the client: it may use platform/ only.
# Usage: cmake -DROOT=<repo> -P CheckLayers.cmake
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

set(layers
  "platform/"
  "framework/core/"
  "framework/presentation/"
  "game/data/"
  "game/server/"
  "game/kit/"
  "game/shell/|game/story/|game/club/|game/minigames/|game/shop/|devtools/"
  "content/"
  "app/")

function(rank_of path out)
  set(rank 0)
  set(found -1)
  foreach(group ${layers})
    string(REPLACE "|" ";" prefixes "${group}")
    foreach(prefix ${prefixes})
      string(FIND "${path}" "${prefix}" at)
      if(at EQUAL 0)
        set(found ${rank})
      endif()
    endforeach()
    math(EXPR rank "${rank} + 1")
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${ROOT}
  ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp
  ${ROOT}/framework/*.h ${ROOT}/framework/*.cpp
  ${ROOT}/game/*.h ${ROOT}/game/*.cpp
  ${ROOT}/devtools/*.h ${ROOT}/devtools/*.cpp
  ${ROOT}/content/*.h ${ROOT}/content/*.cpp
  ${ROOT}/app/*.h ${ROOT}/app/*.cpp
  ${ROOT}/tools/*.h ${ROOT}/tools/*.cpp)

set(violations 0)
foreach(file ${files})
  file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
  string(FIND "${file}" "tools/" in_tools)
  rank_of("${file}" own)
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" target "${line}")
    rank_of("${target}" theirs)
    if(in_tools EQUAL 0)
      if(theirs GREATER 0)
        message(SEND_ERROR "${file} includes \"${target}\": tools may use platform/ only")
        math(EXPR violations "${violations} + 1")
      endif()
    elseif(theirs GREATER own)
      message(SEND_ERROR "${file} includes \"${target}\", which lies in a higher layer")
      math(EXPR violations "${violations} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH files count)
if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) point up the layer order")
endif()
message(STATUS "${count} files: every include points down or sideways")
