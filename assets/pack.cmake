# The asset pack: asset_pack_tool turns the manifests into ${CMAKE_BINARY_DIR}/pack
# from installed Debian packages. It runs again only when a manifest, the tool
# or a recording changes (the stamp file records the last good build).

set(GLOBE_NAME_RECORDINGS_DIR "" CACHE PATH
    "Folder of recorded names (<lang>/NNN.wav) copied into the pack instead of synthesised ones")

find_library(STB_LIBRARY stb REQUIRED)

# The tool's parts, shared with the asset tests.
add_library(asset_pack_core STATIC
  tools/card.cpp tools/credits.cpp tools/draw.cpp tools/emoji.cpp tools/image.cpp tools/manifest.cpp
  tools/pack_animals.cpp tools/pack_builder.cpp tools/pack_names.cpp tools/pack_sources.cpp
  tools/sound.cpp tools/speech.cpp tools/synth.cpp tools/ui_art.cpp)
target_include_directories(asset_pack_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/tools
                           PRIVATE ${ESPEAK_NG_INCLUDE_DIR})
target_link_libraries(asset_pack_core
  PUBLIC globe_data ${STB_LIBRARY} Freetype::Freetype PkgConfig::HARFBUZZ ${ESPEAK_NG_LIBRARY} Threads::Threads
  PRIVATE globe_warnings)

add_executable(asset_pack_tool tools/main.cpp)
target_link_libraries(asset_pack_tool PRIVATE asset_pack_core globe_warnings)

set(GLOBE_ASSET_PACK_DIR ${CMAKE_BINARY_DIR}/pack)
set(pack_stamp ${CMAKE_BINARY_DIR}/pack.stamp)
set(pack_inputs ${CMAKE_CURRENT_SOURCE_DIR}/animals.tsv ${CMAKE_CURRENT_SOURCE_DIR}/sources.tsv
                ${CMAKE_CURRENT_SOURCE_DIR}/settings.ini)
set(pack_args --animals ${CMAKE_CURRENT_SOURCE_DIR}/animals.tsv --sources ${CMAKE_CURRENT_SOURCE_DIR}/sources.tsv
              --out ${GLOBE_ASSET_PACK_DIR})
if(GLOBE_NAME_RECORDINGS_DIR)
  file(GLOB_RECURSE recordings CONFIGURE_DEPENDS ${GLOBE_NAME_RECORDINGS_DIR}/*.wav)
  list(APPEND pack_inputs ${recordings})
  list(APPEND pack_args --recordings ${GLOBE_NAME_RECORDINGS_DIR})
endif()

add_custom_command(
  OUTPUT ${pack_stamp}
  COMMAND asset_pack_tool ${pack_args}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/settings.ini ${GLOBE_ASSET_PACK_DIR}/settings.ini
  COMMAND ${CMAKE_COMMAND} -E touch ${pack_stamp}
  DEPENDS asset_pack_tool ${pack_inputs}
  COMMENT "Building the asset pack in ${GLOBE_ASSET_PACK_DIR}"
  VERBATIM)
add_custom_target(asset_pack ALL DEPENDS ${pack_stamp})
# Where the pack is, for the tests and the app.
set_target_properties(asset_pack PROPERTIES PACK_DIR ${GLOBE_ASSET_PACK_DIR})
