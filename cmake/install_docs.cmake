# The licence, the read-me and the pack's credits under share/doc/animal-globe.
set(GLOBE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/animal-globe)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${GLOBE_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/desktop/copyright DESTINATION ${GLOBE_DOC_DIR})
if(GLOBE_BUILD_ASSETS)
  install(FILES ${CMAKE_BINARY_DIR}/pack/CREDITS DESTINATION ${GLOBE_DOC_DIR})
endif()
