# The game is built in floors, one library per folder of src/game. A floor links only the
# floors named in its DEPENDS (and theirs, below them), and each build checks every include of
# the floor's files against that list, so an include that runs up a floor fails the build with
# the file, the line and the rule. A new subsystem is one line:
#   farm_floor(orders DEPENDS core)
# Its folder src/game/orders/ then builds as farm_orders; floors above it name it in their own
# DEPENDS to reach it.

set(FARM_FLOOR_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckFloorIncludes.cmake)

function(farm_floor name)
  cmake_parse_arguments(F "" "" "DEPENDS" ${ARGN})
  set(dir ${CMAKE_SOURCE_DIR}/src/game/${name})
  if(NOT IS_DIRECTORY ${dir})
    message(FATAL_ERROR "farm_floor(${name}): there is no folder src/game/${name}")
  endif()
  # What this floor may include: itself and everything below the floors it names.
  set(reach ${name})
  foreach(dep ${F_DEPENDS})
    get_property(below GLOBAL PROPERTY FARM_FLOOR_REACH_${dep})
    if(NOT below)
      message(FATAL_ERROR "farm_floor(${name}): floor '${dep}' must be declared before it")
    endif()
    list(APPEND reach ${below})
  endforeach()
  list(REMOVE_DUPLICATES reach)
  set_property(GLOBAL PROPERTY FARM_FLOOR_REACH_${name} ${reach})

  farm_sources(src src/game/${name})
  add_library(farm_${name} STATIC ${src})
  target_link_libraries(farm_${name} PUBLIC farm_platform)
  foreach(dep ${F_DEPENDS})
    target_link_libraries(farm_${name} PUBLIC farm_${dep})
  endforeach()

  # The check reads every file of the folder, unit tests included.
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp)
  string(REPLACE ";" "," reach_arg "${reach}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/floors/${name}.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFLOOR=${name} -DREACH=${reach_arg} -DROOT=${CMAKE_SOURCE_DIR}
      -DSTAMP=${stamp} -P ${FARM_FLOOR_CHECK}
    DEPENDS ${files} ${FARM_FLOOR_CHECK}
    COMMENT "Checking the includes of floor ${name}"
    VERBATIM)
  add_custom_target(farm_${name}_includes DEPENDS ${stamp})
  add_dependencies(farm_${name} farm_${name}_includes)
endfunction()
