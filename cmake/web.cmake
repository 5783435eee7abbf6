# The web build's libraries. scripts/build-web-deps builds SDL2, SDL2_mixer,
# FreeType, HarfBuzz, pugixml, libogg, libvorbis, FriBidi and libthai for WebAssembly into one prefix; the header-only
# glm and stb come from Debian's headers, linked into the same prefix. The
# targets carry the desktop build's names, so that the libraries link alike.
# espeak-ng, libcurl and libepoxy have no web form: the browser speaks, fetches
# and draws instead.
set(GLOBE_WEB_PREFIX "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "The web libraries' prefix")
if(NOT EXISTS "${GLOBE_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "The web libraries are missing from ${GLOBE_WEB_PREFIX}: run scripts/build-web-deps")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH "${GLOBE_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${GLOBE_WEB_PREFIX}")

find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(freetype REQUIRED CONFIG)
find_package(pugixml REQUIRED CONFIG)

function(globe_web_alias name target)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_link_libraries(${name} INTERFACE ${target})
endfunction()

if(NOT TARGET SDL2::SDL2)
  globe_web_alias(SDL2::SDL2 SDL2::SDL2-static)
endif()
globe_web_alias(PkgConfig::SDL2_MIXER SDL2_mixer::SDL2_mixer-static)
globe_web_alias(Freetype::Freetype freetype)
# HarfBuzz's own CMake file names a wrong include folder; point at the library directly.
add_library(PkgConfig::HARFBUZZ INTERFACE IMPORTED GLOBAL)
target_include_directories(PkgConfig::HARFBUZZ INTERFACE "${GLOBE_WEB_PREFIX}/include/harfbuzz")
target_link_libraries(PkgConfig::HARFBUZZ INTERFACE "${GLOBE_WEB_PREFIX}/lib/libharfbuzz.a" freetype)
# Ogg Vorbis clips decode with libvorbisfile, as on the desktop.
if(NOT EXISTS "${GLOBE_WEB_PREFIX}/lib/libvorbisfile.a")
  message(FATAL_ERROR "libvorbisfile is missing from ${GLOBE_WEB_PREFIX}: run scripts/build-web-deps")
endif()
add_library(PkgConfig::VORBISFILE INTERFACE IMPORTED GLOBAL)
target_include_directories(PkgConfig::VORBISFILE INTERFACE "${GLOBE_WEB_PREFIX}/include")
target_link_libraries(PkgConfig::VORBISFILE INTERFACE "${GLOBE_WEB_PREFIX}/lib/libvorbisfile.a"
                      "${GLOBE_WEB_PREFIX}/lib/libvorbis.a" "${GLOBE_WEB_PREFIX}/lib/libogg.a")
# Bidirectional text and Thai word breaks (libthai needs its libdatrie).
add_library(PkgConfig::FRIBIDI INTERFACE IMPORTED GLOBAL)
target_include_directories(PkgConfig::FRIBIDI INTERFACE "${GLOBE_WEB_PREFIX}/include/fribidi")
target_link_libraries(PkgConfig::FRIBIDI INTERFACE "${GLOBE_WEB_PREFIX}/lib/libfribidi.a")
add_library(PkgConfig::LIBTHAI INTERFACE IMPORTED GLOBAL)
target_include_directories(PkgConfig::LIBTHAI INTERFACE "${GLOBE_WEB_PREFIX}/include")
target_link_libraries(PkgConfig::LIBTHAI INTERFACE "${GLOBE_WEB_PREFIX}/lib/libthai.a"
                      "${GLOBE_WEB_PREFIX}/lib/libdatrie.a")
add_library(PkgConfig::GLM INTERFACE IMPORTED GLOBAL)
target_include_directories(PkgConfig::GLM INTERFACE "${GLOBE_WEB_PREFIX}/include")
# The window's GL header stand-in (OpenGL ES 3 through WebGL 2) and the standard
# library's missing pieces.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED GLOBAL)
target_compile_options(PkgConfig::EPOXY INTERFACE -sUSE_SDL=0)

# Fonts come with the page (src/engine/text/font_lookup_web.cpp), not from fontconfig.
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED GLOBAL)

set(STB_INCLUDE_DIR "${GLOBE_WEB_PREFIX}/include/stb")
add_library(globe_stb STATIC "${PROJECT_SOURCE_DIR}/src/compat/web/stb_implementation.c")
target_include_directories(globe_stb PUBLIC "${GLOBE_WEB_PREFIX}/include")
set(STB_LIBRARY globe_stb)

include_directories(BEFORE SYSTEM "${PROJECT_SOURCE_DIR}/src/compat/web")
add_compile_options(-Wno-deprecated-experimental-coroutine -fexceptions)
add_link_options(-fexceptions)
