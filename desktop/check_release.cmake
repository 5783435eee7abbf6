# Fails unless the first <release> of FILE carries VERSION.
file(READ ${FILE} text)
string(REGEX MATCH "<release version=\"([^\"]*)\"" found "${text}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "the newest release in ${FILE} is \"${CMAKE_MATCH_1}\", the project is ${VERSION}")
endif()
