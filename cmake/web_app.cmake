# How the web build links the app: WebGL 2, a growing heap, the browser's
# persistent storage for the preferences, and the functions that the page's
# scripts call back into. The page itself (web/index.html) is our own; the
# files of the pack are packed beside it by scripts/build-web.
set_target_properties(animal-globe PROPERTIES SUFFIX ".js")
# SDL's web audio calls these two JavaScript library functions, which this
# emscripten does not include by itself. Their names start with '$', which no
# generated build file passes on intact, so they go through a file.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/web_library_functions.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set(GLOBE_WEB_EXPORTS
  _main _malloc _free _globeWebSpeechVoices _globeWebSpeechEnded _globeWebFetchDone _globeWebNamesArrived
  _globeWebCallsArrived _globeWebFontsArrived _globeWebPicturesArrived)
list(JOIN GLOBE_WEB_EXPORTS "," GLOBE_WEB_EXPORT_LIST)
target_link_options(animal-globe PRIVATE
  -fexceptions
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728
  -sMIN_WEBGL_VERSION=2
  -sMAX_WEBGL_VERSION=2
  -sFULL_ES3=1
  -sEXIT_RUNTIME=0
  -sFORCE_FILESYSTEM=1
  -sMODULARIZE=0
  "-sEXPORTED_FUNCTIONS=[${GLOBE_WEB_EXPORT_LIST}]"
  "-sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,callMain,ccall,addRunDependency,removeRunDependency]"
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_BINARY_DIR}/web_library_functions.json"
  -lidbfs.js
  --js-library ${PROJECT_SOURCE_DIR}/web/library_globe.js)
set_property(TARGET animal-globe APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/library_globe.js)
