# The licence, the read-me, the machine-readable copyright and the pack's
# credits. The copyright file is debian/copyright, which scripts/make-copyright
# writes from the asset manifests (one stanza per source of the pack's files);
# a test checks that it follows them.
set(GLOBE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/animal-globe)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/debian/copyright
        DESTINATION ${GLOBE_DOC_DIR})
if(GLOBE_BUILD_ASSETS)
  install(FILES ${CMAKE_BINARY_DIR}/pack/CREDITS DESTINATION ${GLOBE_DATA_DOC_DIR})
endif()

if(GLOBE_BUILD_TESTS)
  find_package(Python3 COMPONENTS Interpreter)
  if(Python3_Interpreter_FOUND)
    add_test(NAME copyright_follows_manifests
             COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/make-copyright --check)
    set_tests_properties(copyright_follows_manifests PROPERTIES LABELS check)
  endif()
  # The Debian revision packages the project's version.
  add_test(NAME debian_changelog_is_project_version
    COMMAND ${CMAKE_COMMAND} -DFILE=${PROJECT_SOURCE_DIR}/debian/changelog -DVERSION=${PROJECT_VERSION}
            -P ${PROJECT_SOURCE_DIR}/desktop/check_release.cmake)
  set_tests_properties(debian_changelog_is_project_version PROPERTIES LABELS check)
endif()
