# SPDX-License-Identifier: MIT
# Run by cpack once the package's files are in place: compresses the manual
# page as Debian ships it (packaging/gzip.cmake), where `cmake --install`
# leaves it plain for a distribution's own tools to treat.
set(manual "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_LUMENO_MANDIR}/man1/lumeno.1")
if(NOT EXISTS "${manual}")
  message(FATAL_ERROR "no manual page at ${manual}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -DIN=${manual} -DOUT=${manual}.gz -P ${CMAKE_CURRENT_LIST_DIR}/gzip.cmake
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the manual page could not be compressed")
endif()
file(REMOVE "${manual}")
