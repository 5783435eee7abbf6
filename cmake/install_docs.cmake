# The licence, the read-me and the pack's credits under share/doc/animal-globe,
# with a machine-readable copyright file whose pack licences come from the
# manifests (so it follows the pictures and calls the pack is made of).
set(GLOBE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/animal-globe)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${GLOBE_DOC_DIR})

set(pack_licences)
foreach(manifest animals sources)
  file(STRINGS ${PROJECT_SOURCE_DIR}/assets/${manifest}.tsv rows)
  list(POP_FRONT rows header)
  string(REPLACE "\t" ";" header "${header}")
  foreach(row ${rows})
    string(REPLACE "\t" ";" cells "${row}")
    foreach(column picture_licence call_licence licence)
      list(FIND header ${column} at)
      if(at GREATER_EQUAL 0)
        list(GET cells ${at} licence)
        # Fonts are the system's, not part of the pack.
        list(FIND header use use_at)
        if(use_at GREATER_EQUAL 0)
          list(GET cells ${use_at} use)
          if(use MATCHES "^font:")
            continue()
          endif()
        endif()
        if(licence STREQUAL "same-as-app")
          set(licence GPL-3+)
        endif()
        list(APPEND pack_licences ${licence})
      endif()
    endforeach()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES pack_licences)
list(SORT pack_licences)
list(JOIN pack_licences " and " PACK_LICENCES)

set(LICENCE_PARAGRAPHS "")
foreach(licence GPL-3+ ${pack_licences})
  string(FIND "${LICENCE_PARAGRAPHS}" "\nLicense: ${licence}\n" seen)
  if(seen GREATER_EQUAL 0)
    continue()
  endif()
  if(licence MATCHES "^GPL-([23])\\+$")
    set(text " This program is free software: you can redistribute it and/or modify it under\n"
             " the terms of the GNU General Public License as published by the Free Software\n"
             " Foundation, either version ${CMAKE_MATCH_1} of the License, or (at your option) any later\n"
             " version.\n .\n On Debian systems, the complete text of the GNU General Public License\n"
             " version ${CMAKE_MATCH_1} can be found in /usr/share/common-licenses/GPL-${CMAKE_MATCH_1}.\n")
  elseif(licence STREQUAL "MIT")
    set(text " Permission is hereby granted, free of charge, to any person obtaining a copy of\n"
             " this software and associated documentation files (the \"Software\"), to deal in\n"
             " the Software without restriction, including without limitation the rights to\n"
             " use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies\n"
             " of the Software, and to permit persons to whom the Software is furnished to do\n"
             " so, subject to the following conditions:\n .\n"
             " The above copyright notice and this permission notice shall be included in all\n"
             " copies or substantial portions of the Software.\n .\n"
             " THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR\n"
             " IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,\n"
             " FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE\n"
             " AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER\n"
             " LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,\n"
             " OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE\n"
             " SOFTWARE.\n")
  elseif(licence STREQUAL "public-domain")
    set(text " The work is in the public domain.\n")
  else()
    set(text " See CREDITS for the work under this licence and where its full text is found.\n")
  endif()
  string(JOIN "" text ${text})
  string(APPEND LICENCE_PARAGRAPHS "\nLicense: ${licence}\n${text}")
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/desktop/copyright.in ${CMAKE_BINARY_DIR}/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/copyright DESTINATION ${GLOBE_DOC_DIR})

if(GLOBE_BUILD_ASSETS)
  install(FILES ${CMAKE_BINARY_DIR}/pack/CREDITS DESTINATION ${GLOBE_DOC_DIR})
endif()
