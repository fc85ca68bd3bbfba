# SPDX-License-Identifier: MIT
# Reads the releases of CHANGELOG.md: "## VERSION (YYYY-MM-DD)" headings,
# newest first, each followed by "- " items whose further lines are
# indented. Included by the build and by the scripts that write the Debian
# changelog, so that both read the file alike.
#
# lumeno_read_releases(FILE) sets, in the caller's scope:
#   LUMENO_RELEASES                      the versions, newest first
#   LUMENO_RELEASE_<VERSION>_DATE        its date, YYYY-MM-DD
#   LUMENO_RELEASE_<VERSION>_ITEMS       how many items it has
#   LUMENO_RELEASE_<VERSION>_ITEM_<N>    item N (from 1), its lines joined by "\n"
function(lumeno_read_releases file)
  # One list element a line; a semicolon in the text stands in for the
  # list's own separator until the line is taken apart.
  file(READ "${file}" text)
  string(ASCII 26 semicolon)
  string(REPLACE ";" "${semicolon}" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(versions "")
  set(version "")
  foreach(line IN LISTS lines)
    string(REPLACE "${semicolon}" ";" line "${line}")
    if(line MATCHES "^## ([0-9][0-9.]*) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
      set(version "${CMAKE_MATCH_1}")
      list(FIND versions "${version}" seen)
      if(NOT seen EQUAL -1)
        message(FATAL_ERROR "${file}: release ${version} is listed twice")
      endif()
      list(APPEND versions "${version}")
      set(date_${version} "${CMAKE_MATCH_2}")
      set(items_${version} 0)
    elseif(line MATCHES "^## ")
      message(FATAL_ERROR "${file}: a release heading is '## VERSION (YYYY-MM-DD)', not '${line}'")
    elseif(NOT version STREQUAL "" AND line MATCHES "^- (.+)$")
      math(EXPR items_${version} "${items_${version}} + 1")
      set(item_${version}_${items_${version}} "${CMAKE_MATCH_1}")
    elseif(NOT version STREQUAL "" AND items_${version} AND line MATCHES "^  +(.+)$")
      string(APPEND item_${version}_${items_${version}} "\n${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(NOT versions)
    message(FATAL_ERROR "${file}: no release")
  endif()
  foreach(version IN LISTS versions)
    if(NOT items_${version})
      message(FATAL_ERROR "${file}: release ${version} has no '- ' item")
    endif()
    set(LUMENO_RELEASE_${version}_DATE "${date_${version}}" PARENT_SCOPE)
    set(LUMENO_RELEASE_${version}_ITEMS ${items_${version}} PARENT_SCOPE)
    foreach(n RANGE 1 ${items_${version}})
      set(LUMENO_RELEASE_${version}_ITEM_${n} "${item_${version}_${n}}" PARENT_SCOPE)
    endforeach()
  endforeach()
  set(LUMENO_RELEASES "${versions}" PARENT_SCOPE)
endfunction()
