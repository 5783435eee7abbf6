# Fails unless the newest release of FILE is VERSION: the first <release> of a
# metainfo file, or the first entry of a Debian changelog (its upstream part).
file(READ ${FILE} text)
if(FILE MATCHES "changelog$")
  string(REGEX MATCH "^[a-z0-9.+-]+ \\(([^)-]*)(-[^)]*)?\\)" found "${text}")
else()
  string(REGEX MATCH "<release version=\"([^\"]*)\"" found "${text}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "the newest release in ${FILE} is \"${CMAKE_MATCH_1}\", the project is ${VERSION}")
endif()
