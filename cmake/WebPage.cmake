# The page: farm.js with farm.wasm, farm.data (the game's data and DejaVu Sans, preloaded into
# the page's memory at the paths the program reads them from), index.html and page.js.
set(FARM_FONTS /usr/share/fonts/truetype/dejavu)
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(NOT EXISTS ${FARM_FONTS}/${font})
    message(FATAL_ERROR "${FARM_FONTS}/${font} is missing: install fonts-dejavu-core")
  endif()
  # SHELL: keeps CMake from merging the repeated --preload-file flags.
  list(APPEND FARM_PRELOAD "SHELL:--preload-file ${FARM_FONTS}/${font}@${FARM_FONTS}/${font}")
endforeach()
# The art of the page's first frames at its common sizes, rasterised and packed by the desktop
# program (scripts/dev.sh web): a page keeps no disk cache, so without it every start of the
# page would rasterise every SVG it shows.
set(FARM_WEB_RASTER "" CACHE PATH "Packed art for the page (tools/prerasterise_art.sh); empty: none")
if(FARM_WEB_RASTER)
  if(NOT IS_DIRECTORY ${FARM_WEB_RASTER})
    message(FATAL_ERROR "FARM_WEB_RASTER: ${FARM_WEB_RASTER} is not a folder")
  endif()
  list(APPEND FARM_PRELOAD "SHELL:--preload-file ${FARM_WEB_RASTER}@/share/isofarm/raster")
  file(GLOB FARM_RASTER_FILES CONFIGURE_DEPENDS ${FARM_WEB_RASTER}/*)
endif()
set_target_properties(farm PROPERTIES SUFFIX ".js")
target_link_options(farm PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -lidbfs.js -lGL
  # Enabling every WebGL extension the browser has costs tens of ms at the start, and SDL's
  # renderer needs none of them.
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  -sEXPORTED_RUNTIME_METHODS=FS,ccall,addRunDependency,removeRunDependency
  # The install tree's layout: the program finds its data beside its binary folder ("/").
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/share/isofarm"
  "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/data/README.md"
  ${FARM_PRELOAD})
# Data changes must re-pack farm.data, which only the link writes.
file(GLOB_RECURSE FARM_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
set_property(TARGET farm APPEND PROPERTY LINK_DEPENDS ${FARM_DATA_FILES} ${FARM_RASTER_FILES})
foreach(page index.html page.js)
  configure_file(${CMAKE_SOURCE_DIR}/web/${page} ${CMAKE_BINARY_DIR}/${page} COPYONLY)
endforeach()
