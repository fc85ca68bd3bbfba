# SPDX-License-Identifier: MIT
# The <releases> of the AppStream metainfo, made from CHANGELOG.md (read by
# lumeno_read_releases): each release with its date and its items as a
# list, `code` as <code>. Sets LUMENO_APPSTREAM_RELEASES.
function(lumeno_xml_text out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\n" " " text "${text}")
  string(REGEX REPLACE "`([^`]+)`" "<code>\\1</code>" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(LUMENO_APPSTREAM_RELEASES "<releases>")
foreach(version IN LISTS LUMENO_RELEASES)
  string(APPEND LUMENO_APPSTREAM_RELEASES
         "\n    <release version=\"${version}\" date=\"${LUMENO_RELEASE_${version}_DATE}\">"
         "\n      <description>\n        <ul>")
  foreach(n RANGE 1 ${LUMENO_RELEASE_${version}_ITEMS})
    lumeno_xml_text(item "${LUMENO_RELEASE_${version}_ITEM_${n}}")
    string(APPEND LUMENO_APPSTREAM_RELEASES "\n          <li>${item}</li>")
  endforeach()
  string(APPEND LUMENO_APPSTREAM_RELEASES "\n        </ul>\n      </description>\n    </release>")
endforeach()
string(APPEND LUMENO_APPSTREAM_RELEASES "\n  </releases>")

# The developer's id: the reverse-DNS domain of the program's own id.
string(REGEX REPLACE "\\.[^.]+$" "" LUMENO_DEVELOPER_ID "${LUMENO_APP_ID}")
