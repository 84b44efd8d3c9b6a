# The core's lower layers never reach back up into the session: what consumes logged rows or
# USB reports implements an interface of its own layer, which the session feeds.
# Run as: cmake -DSRC=<src/core> -P check_layers.cmake
set(bad "")
foreach(layer log link limits decode chart shell)
  file(GLOB_RECURSE files "${SRC}/${layer}/*.h" "${SRC}/${layer}/*.cpp")
  foreach(f ${files})
    file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]session/")
    if(lines)
      list(APPEND bad "${f}: ${lines}")
    endif()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "files below session/ include the session:\n${text}")
endif()
