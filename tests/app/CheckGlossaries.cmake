# SPDX-License-Identifier: MIT
# Gathers the marked texts of SOURCES into a copy of each glossary, as the
# update_translations target does, and fails when that changes the copy (a
# text missing or no longer used) or when a glossary holds an untranslated
# text. Run with cmake -P; LUPDATE, GLOSSARIES, SOURCES, OPTIONS, SCRATCH.
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
foreach(glossary IN LISTS GLOSSARIES)
  get_filename_component(name "${glossary}" NAME)
  file(COPY "${glossary}" DESTINATION "${SCRATCH}")
  execute_process(COMMAND "${LUPDATE}" ${OPTIONS} ${SOURCES} -ts "${SCRATCH}/${name}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${out}")
  endif()
  file(READ "${glossary}" kept)
  file(READ "${SCRATCH}/${name}" gathered)
  if(NOT kept STREQUAL gathered)
    message(FATAL_ERROR "${name} is not current with the sources: run "
                        "`cmake --build build --target update_translations` and translate what is new")
  endif()
  string(FIND "${kept}" "type=\"unfinished\"" untranslated)
  if(NOT untranslated EQUAL -1)
    message(FATAL_ERROR "${name} holds untranslated texts")
  endif()
endforeach()
message(STATUS "glossaries complete and current: ${GLOSSARIES}")
