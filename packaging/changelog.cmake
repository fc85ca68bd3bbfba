# SPDX-License-Identifier: MIT
# cmake -DMAINTAINER="Name <address>" [-DIN=CHANGELOG.md] [-DOUT=debian/changelog]
#       -P packaging/changelog.cmake
# Writes the releases of CHANGELOG.md as the Debian changelog, so that the
# package has one history and one version with the project. Run from the
# source tree after a release is added (tests/packaging/test_debian.py
# fails while debian/changelog differs from what this writes).
include(${CMAKE_CURRENT_LIST_DIR}/Releases.cmake)
if(NOT DEFINED IN)
  set(IN CHANGELOG.md)
endif()
if(NOT DEFINED OUT)
  set(OUT debian/changelog)
endif()
if(NOT MAINTAINER MATCHES "^[^<>]+ <[^<>@ ]+@[^<> ]+>$")
  message(FATAL_ERROR "MAINTAINER must be 'Name <address>' (LUMENO_MAINTAINER), not '${MAINTAINER}'")
endif()
lumeno_read_releases("${IN}")
set(out "")
foreach(version IN LISTS LUMENO_RELEASES)
  set(date "${LUMENO_RELEASE_${version}_DATE}")
  execute_process(COMMAND date -u -R -d "${date}" OUTPUT_VARIABLE when OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${IN}: bad date '${date}' of release ${version}")
  endif()
  set(entry "")
  foreach(n RANGE 1 ${LUMENO_RELEASE_${version}_ITEMS})
    string(REPLACE "\n" "\n    " item "${LUMENO_RELEASE_${version}_ITEM_${n}}")
    string(APPEND entry "  * ${item}\n")
  endforeach()
  string(APPEND out "lumeno (${version}) unstable; urgency=medium\n\n${entry}\n -- ${MAINTAINER}  ${when}\n\n")
endforeach()
string(REGEX REPLACE "\n\n$" "\n" out "${out}")
file(WRITE "${OUT}" "${out}")
