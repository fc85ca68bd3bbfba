# SPDX-License-Identifier: MIT
# cmake -DIN=file -DOUT=file.gz -P gzip.cmake: compresses as Debian ships
# documentation, at the highest level and with no name or time inside, so
# that the same file always gives the same bytes.
execute_process(COMMAND gzip -9 -n -c "${IN}" OUTPUT_FILE "${OUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip ${IN}: ${status}")
endif()
