# The targets the desktop build gets from find_package, made from the static libraries that
# scripts/web/deps.sh built for WebAssembly into FARM_WEB_DEPS (headers included).
if(NOT FARM_WEB_DEPS OR NOT EXISTS "${FARM_WEB_DEPS}/.complete")
  message(FATAL_ERROR "FARM_WEB_DEPS must name a prefix built by scripts/web/deps.sh")
endif()

function(farm_web_library target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${FARM_WEB_DEPS}/lib/${file}"
    INTERFACE_INCLUDE_DIRECTORIES "${FARM_WEB_DEPS}/include;${FARM_WEB_DEPS}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

farm_web_library(SDL2::SDL2 libSDL2.a)
farm_web_library(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2)
farm_web_library(freetype libfreetype.a)
farm_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a SDL2::SDL2 freetype)
farm_web_library(box2d::box2d libbox2d.a)
farm_web_library(SQLite::SQLite3 libsqlite3.a)
# Header-only: copied into the prefix from Debian's packages.
foreach(target nlohmann_json::nlohmann_json CLI11::CLI11)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${FARM_WEB_DEPS}/include")
endforeach()

# The code catches exceptions (a data file's errors among them); emscripten catches none
# unless asked to. WebAssembly's own exceptions cost nothing until one is thrown, where the
# JavaScript kind wraps every call that might throw (a slower start, by about 50 ms).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# The standard headers emscripten's libc++ lacks.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/src/platform/web/compat)
# clang 14 warns that the coroutine types it found are the experimental ones, which the compat
# header above names in std on purpose.
add_compile_options(-Wno-deprecated-experimental-coroutine)
