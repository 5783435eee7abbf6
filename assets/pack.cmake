# The asset pack: asset_pack_tool turns the manifests into ${CMAKE_BINARY_DIR}/pack
# from installed Debian packages, the npm icon sets of assets/package.json and
# the drawings of assets/art. It runs again only when a manifest, the tool, a
# drawing, the icon sets or a recording changes (the stamp file records the
# last good build). The contact sheet of every card and the sheet of the
# look-alike groups go beside the pack.

set(GLOBE_NAME_RECORDINGS_DIR "" CACHE PATH
    "Folder of recorded names (<lang>/NNN.wav) evened out and stored in the pack instead of synthesised ones")

find_library(STB_LIBRARY stb REQUIRED)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
find_package(nlohmann_json 3 REQUIRED)

set(GLOBE_ICON_SETS_DIR ${CMAKE_CURRENT_SOURCE_DIR}/node_modules/@iconify-json CACHE PATH
    "Folder of the npm icon sets (<set>/icons.json), installed by scripts/install-deps")
if(NOT EXISTS ${GLOBE_ICON_SETS_DIR}/fluent-emoji-flat/icons.json)
  message(FATAL_ERROR "The icon sets are missing from ${GLOBE_ICON_SETS_DIR}: run scripts/install-deps "
                      "(it installs them with npm ci from assets/package-lock.json)")
endif()
set(GLOBE_ART_DIR ${CMAKE_CURRENT_SOURCE_DIR}/art)

# The tool's parts, shared with the asset tests.
add_library(asset_pack_core STATIC
  tools/card.cpp tools/contact_sheet.cpp tools/credits.cpp tools/credits_table.cpp tools/draw.cpp tools/emoji.cpp
  tools/icon_sets.cpp tools/image.cpp tools/manifest.cpp tools/pack_animals.cpp tools/pack_builder.cpp
  tools/pack_names.cpp tools/pack_sources.cpp tools/picture_source.cpp tools/prepared.cpp tools/pronunciations.cpp
  tools/sound.cpp tools/speech.cpp tools/svg.cpp tools/synth.cpp tools/ui_art.cpp)
target_include_directories(asset_pack_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/tools
                           PRIVATE ${ESPEAK_NG_INCLUDE_DIR})
target_link_libraries(asset_pack_core
  PUBLIC globe_data engine_picture engine_audio engine_services ${STB_LIBRARY} Freetype::Freetype PkgConfig::HARFBUZZ ${ESPEAK_NG_LIBRARY} Threads::Threads
         PkgConfig::RSVG
  PRIVATE PkgConfig::VORBISENC globe_warnings nlohmann_json::nlohmann_json globe_finding_phrases)

add_executable(asset_pack_tool tools/main.cpp)
target_link_libraries(asset_pack_tool PRIVATE asset_pack_core globe_warnings)

set(GLOBE_ASSET_PACK_DIR ${CMAKE_BINARY_DIR}/pack)
set(GLOBE_CONTACT_SHEET ${CMAKE_BINARY_DIR}/pack-contact-sheet.png)
set(GLOBE_LOOKALIKE_SHEET ${CMAKE_BINARY_DIR}/pack-lookalike-sheet.png)
set(pack_stamp ${CMAKE_BINARY_DIR}/pack.stamp)
file(GLOB art_files CONFIGURE_DEPENDS ${GLOBE_ART_DIR}/*.svg)
# The pack's settings.ini: the ad identifiers only in a build with the ad
# stand-ins, so that a build without ads installs nothing about them.
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/settings.ini pack_settings)
if(GLOBE_ADS)
  file(READ ${CMAKE_CURRENT_SOURCE_DIR}/settings-ads.ini ad_settings)
  string(APPEND pack_settings "${ad_settings}")
endif()
set(pack_settings_file ${CMAKE_CURRENT_BINARY_DIR}/settings.ini)
file(CONFIGURE OUTPUT ${pack_settings_file} CONTENT "${pack_settings}" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/settings.ini
                                                                 ${CMAKE_CURRENT_SOURCE_DIR}/settings-ads.ini)

set(pack_inputs ${CMAKE_CURRENT_SOURCE_DIR}/animals.tsv ${CMAKE_CURRENT_SOURCE_DIR}/sources.tsv
                ${pack_settings_file} ${CMAKE_CURRENT_SOURCE_DIR}/privacy.txt
                ${CMAKE_CURRENT_SOURCE_DIR}/package-lock.json
                ${CMAKE_CURRENT_SOURCE_DIR}/pronunciations.tsv
                ${GLOBE_FINDING_PHRASES}
                ${art_files})
set(pack_args --animals ${CMAKE_CURRENT_SOURCE_DIR}/animals.tsv --sources ${CMAKE_CURRENT_SOURCE_DIR}/sources.tsv
              --pronunciations ${CMAKE_CURRENT_SOURCE_DIR}/pronunciations.tsv --out ${GLOBE_ASSET_PACK_DIR}
              --icon-sets ${GLOBE_ICON_SETS_DIR} --art ${GLOBE_ART_DIR}
              --contact-sheet ${GLOBE_CONTACT_SHEET} --lookalike-sheet ${GLOBE_LOOKALIKE_SHEET})
if(GLOBE_NAME_RECORDINGS_DIR)
  file(GLOB_RECURSE recordings CONFIGURE_DEPENDS ${GLOBE_NAME_RECORDINGS_DIR}/*.wav)
  list(APPEND pack_inputs ${recordings})
  list(APPEND pack_args --recordings ${GLOBE_NAME_RECORDINGS_DIR})
endif()

add_custom_command(
  OUTPUT ${pack_stamp}
  BYPRODUCTS ${GLOBE_CONTACT_SHEET} ${GLOBE_LOOKALIKE_SHEET}
  COMMAND asset_pack_tool ${pack_args}
  COMMAND ${CMAKE_COMMAND} -E copy ${pack_settings_file} ${GLOBE_ASSET_PACK_DIR}/settings.ini
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/privacy.txt ${GLOBE_ASSET_PACK_DIR}/privacy.txt
  COMMAND asset_pack_tool --checksums ${GLOBE_ASSET_PACK_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${pack_stamp}
  DEPENDS asset_pack_tool ${pack_inputs}
  COMMENT "Building the asset pack in ${GLOBE_ASSET_PACK_DIR}"
  VERBATIM)
add_custom_target(asset_pack ALL DEPENDS ${pack_stamp})
# Where the pack and its sources are, for the tests and the app.
set_target_properties(asset_pack PROPERTIES PACK_DIR ${GLOBE_ASSET_PACK_DIR} ICON_SETS_DIR ${GLOBE_ICON_SETS_DIR}
                                            ART_DIR ${GLOBE_ART_DIR})
