# A Debian package of what `cmake --install` puts in place: `cpack -G DEB`
# in the build directory. The shared libraries the program links (Qt 6
# Widgets and what it needs) become dependencies through dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME lumeno)
set(CPACK_PACKAGE_VENDOR "The Lumeno makers")
set(CPACK_PACKAGE_CONTACT "The Lumeno makers <lumeno@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exposure value and scene brightness for camera settings")
set(CPACK_PACKAGE_DESCRIPTION
    "Lumeno is a small calculator for photographers. Pick an ISO speed, an aperture and a shutter speed from three lists, and the window at once shows the exposure value referred to ISO 100 with a short Japanese description of a scene of that brightness.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${LUMENO_MAKERS_URL}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY lumeno)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
