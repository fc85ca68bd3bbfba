# SPDX-License-Identifier: MIT
# Read by cpack before it makes a package: dates every file and archive
# member of the package SOURCE_DATE_EPOCH, which the DEB generator honours.
# Unless the packager sets it, that is the time of the source's last
# commit, or, outside a git checkout, midnight of the newest release's day.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_LUMENO_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
    execute_process(COMMAND date -u -d "${CPACK_LUMENO_RELEASE_DATE}" +%s
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "no time for SOURCE_DATE_EPOCH: not a git checkout, and no release date")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
