# Fails when code reaches up a layer. ARCHITECTURE.md's order, bottom up: platform, persistence,
# inventory, gameplay and world, frontend and ads, scenes, then autoplay and desktop, then app.
# A file may include, and a library may link, only its own layer or one below it; a lower layer
# that needs a higher one declares a small interface the higher one implements.
#   cmake -DSOURCE=<repository> -DLINKS=<file of "library folder deps..." lines> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)

set(rank_platform 0)
set(rank_persistence 1)
set(rank_inventory 2)
set(rank_gameplay 3)
set(rank_world 3)
set(rank_frontend 4)
set(rank_ads 4)
set(rank_scenes 5)
set(rank_autoplay 6)
set(rank_desktop 6)
set(rank_app 7)
set(layers platform persistence inventory gameplay world frontend ads scenes autoplay desktop app)

# Known upward edges waiting for their fix, "from>to" folder pairs. Each is reported on every run;
# remove it once the fix lands (the check then says it is no longer needed).
set(pending
  "gameplay>frontend"   # the controller's sounds, graphics choice and loading hints
)

set(violations "")
set(seen_pending "")

# Reports from>to, found at where, as a violation or as pending.
function(upward from to where)
  if("${from}>${to}" IN_LIST pending)
    set(seen "${seen_pending}")
    if(NOT "${from}>${to}" IN_LIST seen)
      list(APPEND seen "${from}>${to}")
      set(seen_pending "${seen}" PARENT_SCOPE)
    endif()
    return()
  endif()
  set(violations "${violations}\n  ${where}: ${from} is below ${to}" PARENT_SCOPE)
endfunction()

foreach(layer ${layers})
  if(NOT IS_DIRECTORY "${SOURCE}/${layer}")
    continue()
  endif()
  file(GLOB_RECURSE files RELATIVE "${SOURCE}" "${SOURCE}/${layer}/*.h" "${SOURCE}/${layer}/*.cpp")
  foreach(file ${files})
    file(STRINGS "${SOURCE}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z_]+)/.*" "\\1" to "${line}")
      if(DEFINED rank_${to} AND rank_${to} GREATER rank_${layer})
        upward(${layer} ${to} "${file} includes ${to}/")
      endif()
    endforeach()
  endforeach()
endforeach()

# Libraries: each line of LINKS is "<library> <folder> <linked library>...".
file(STRINGS "${LINKS}" libraries)
foreach(entry ${libraries})
  string(REPLACE " " ";" entry "${entry}")
  list(POP_FRONT entry name folder)
  string(REGEX REPLACE "/.*" "" layer "${folder}")
  set(folder_of_${name} "${layer}")
  set(deps_of_${name} "${entry}")
  list(APPEND names ${name})
endforeach()
foreach(name ${names})
  set(from "${folder_of_${name}}")
  foreach(dep ${deps_of_${name}})
    if(DEFINED folder_of_${dep})
      set(to "${folder_of_${dep}}")
      if(DEFINED rank_${from} AND DEFINED rank_${to} AND rank_${to} GREATER rank_${from})
        upward(${from} ${to} "library ${name} links ${dep}")
      endif()
    endif()
  endforeach()
endforeach()

foreach(edge ${pending})
  if(edge IN_LIST seen_pending)
    message(STATUS "pending: ${edge} still reaches up (listed in cmake/check_layers.cmake)")
  else()
    message(STATUS "no longer needed: remove \"${edge}\" from the pending list in cmake/check_layers.cmake")
  endif()
endforeach()
if(violations)
  message(FATAL_ERROR "code reaches up a layer (ARCHITECTURE.md's order):${violations}")
endif()
message(STATUS "every include and link points down a layer, or is pending")
