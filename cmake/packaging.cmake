# cpack -G DEB: a Debian package of the installed tree. The fonts, the speech
# data and the browser opener come from their own packages.
set(CPACK_PACKAGE_NAME animal-globe)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "Animal Globe developers <animal-globe@example.org>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The summary is the first line of the package's description; these lines follow it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A picture app about the animals of the world for young children. A globe spins
by itself and carries 101 animals; tap one and its card flies to the front, its
name is said aloud in one of 32 languages and its call plays. Links out of the
app wait behind a parent gate; the app sends nothing anywhere.")
# Library dependencies are read from the binary; the rest (the fonts and speech
# data it looks up, the GL libraries libepoxy opens at run time) are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts are those the pack's manifest names (its font rows' package column).
file(STRINGS ${PROJECT_SOURCE_DIR}/assets/sources.tsv font_rows REGEX "\tfont:")
set(font_packages)
foreach(row ${font_rows})
  string(REPLACE "\t" ";" cells "${row}")
  list(GET cells 2 package)
  list(APPEND font_packages ${package})
endforeach()
list(REMOVE_DUPLICATES font_packages)
list(JOIN font_packages ", " font_depends)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "espeak-ng-data, fontconfig, ${font_depends}, libegl1, libgles2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://animal-globe.example.org")
include(CPack)
