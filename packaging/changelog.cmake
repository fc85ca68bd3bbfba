# SPDX-License-Identifier: MIT
# cmake -DIN=CHANGELOG.md -DOUT=changelog.gz -DPACKAGE=name -DMAINTAINER="Name <address>"
#       -P changelog.cmake
# Writes the releases of CHANGELOG.md as a Debian changelog, compressed.
include(${CMAKE_CURRENT_LIST_DIR}/Releases.cmake)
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
  string(APPEND out "${PACKAGE} (${version}) unstable; urgency=medium\n\n${entry}\n -- ${MAINTAINER}  ${when}\n\n")
endforeach()
string(REGEX REPLACE "\n\n$" "\n" out "${out}")
get_filename_component(dir "${OUT}" DIRECTORY)
file(WRITE "${dir}/changelog" "${out}")
execute_process(COMMAND gzip -9 -n -c "${dir}/changelog" OUTPUT_FILE "${OUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip: ${status}")
endif()
