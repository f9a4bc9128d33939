# Run by the build for one floor of src/game (see GameFloors.cmake): fails when a file of
# FLOOR includes a game header outside REACH (the floor and those below it) or SDL.
#   cmake -DFLOOR=core -DREACH=core,content -DROOT=<source dir> -DSTAMP=<file> -P this
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" reach "${REACH}")
set(include_re "^[ \t]*#[ \t]*include[ \t]*[\"<]")

# The reason an include line breaks the rule, or "" when it keeps it.
function(fault_of line out)
  set(why "")
  if(line MATCHES "${include_re}game/([A-Za-z0-9_]+)/")
    if(NOT CMAKE_MATCH_1 IN_LIST reach)
      string(REPLACE "," ", " allowed "${REACH}")
      string(CONCAT why "includes a header of floor '${CMAKE_MATCH_1}', but floor '${FLOOR}' "
        "may include only ${allowed}. Includes run downward; to reach a floor above, call an "
        "interface that this floor declares and the floor above implements.")
    endif()
  elseif(line MATCHES "${include_re}SDL")
    set(why "includes SDL; the game reaches the device only through src/platform.")
  endif()
  set(${out} "${why}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files ${ROOT}/src/game/${FLOOR}/*.h ${ROOT}/src/game/${FLOOR}/*.cpp)
set(faults "")
foreach(f ${files})
  file(STRINGS ${f} includes REGEX "${include_re}")
  file(RELATIVE_PATH rel ${ROOT} ${f})
  foreach(line IN LISTS includes)
    fault_of("${line}" why)
    if(why)
      # The line number: the newlines before the line's first appearance, plus one.
      file(READ ${f} text)
      string(FIND "${text}" "${line}" at)
      string(SUBSTRING "${text}" 0 ${at} before)
      string(REGEX MATCHALL "\n" breaks "${before}")
      list(LENGTH breaks n)
      math(EXPR n "${n} + 1")
      string(APPEND faults "  ${rel}:${n}: ${why}\n")
    endif()
  endforeach()
endforeach()
if(faults)
  file(REMOVE ${STAMP})
  message(FATAL_ERROR "\n${faults}")
endif()
file(WRITE ${STAMP} "${REACH}\n")
