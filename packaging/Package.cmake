# SPDX-License-Identifier: MIT
# A Debian package of what `cmake --install` puts in place: `cpack -G DEB`
# in the build directory. The shared libraries the program links (Qt 6
# Widgets and what it needs) become dependencies through dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME lumeno)
set(CPACK_PACKAGE_VENDOR "The Lumeno developers")
set(CPACK_PACKAGE_CONTACT "The Lumeno developers <lumeno@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exposure value and scene brightness for camera settings")
# The long description, its lines wrapped within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION [[
Lumeno is a small calculator for photographers. Pick an ISO speed, an
aperture and a shutter speed from three lists, and the window at once shows
the exposure value referred to ISO 100 with a short Japanese description of
a scene of that brightness.

The window is small, keeps its size and stays on top of other windows, so
that it can sit beside a photo editor or a camera's live view.]])
set(CPACK_PACKAGE_HOMEPAGE_URL "${LUMENO_MAKERS_URL}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY lumeno)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
# Wayland support, and Qt's own translations for its dialog buttons.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
# What only the .deb holds: Debian's copyright and changelog files (the
# component "debian", which `cmake --install` leaves out unless asked with
# --component debian), and the manual page compressed as Debian ships it.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};Lumeno;Unspecified;/;${PROJECT_BINARY_DIR};Lumeno;debian;/")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/compress-manual.cmake)
set(CPACK_LUMENO_MANDIR ${CMAKE_INSTALL_MANDIR})
# The same sources give the same bytes: every file and archive member of
# the package is dated SOURCE_DATE_EPOCH, the last commit's time unless it
# is set (packaging/reproducible.cmake, read when cpack runs).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/reproducible.cmake)
set(CPACK_LUMENO_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_LUMENO_RELEASE_DATE ${LUMENO_RELEASE_DATE})
include(CPack)

# What Debian's policy asks of every package's documentation: the licence in
# the machine-readable copyright format, and the changelog, made from
# CHANGELOG.md.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX REPLACE "^.*\n\n(Permission is hereby granted)" "\\1" licence "${licence}")
string(REGEX REPLACE "\n+$" "" licence "${licence}")
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " LUMENO_LICENSE_TEXT " ${licence}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${PROJECT_BINARY_DIR}/packaging/copyright @ONLY)
set(lumeno_doc ${CMAKE_INSTALL_DATADIR}/doc/lumeno)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/CHANGELOG.md -DOUT=${PROJECT_BINARY_DIR}/packaging/changelog.gz
          -DPACKAGE=${CPACK_PACKAGE_NAME} "-DMAINTAINER=${CPACK_PACKAGE_CONTACT}"
          -P ${CMAKE_CURRENT_LIST_DIR}/changelog.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${CMAKE_CURRENT_LIST_DIR}/changelog.cmake VERBATIM)
add_custom_target(lumeno_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${lumeno_doc} COMPONENT debian EXCLUDE_FROM_ALL)
