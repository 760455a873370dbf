# The Debian package: `cpack -G DEB` in the build folder writes
# liborvpanels-dev_<version>_<architecture>.deb with the libraries, the headers,
# the Qt Designer plugin and the CMake package files, installed under /usr.
#
# One package rather than a run-time/-dev pair: the libraries carry no SONAME
# version yet, so a separate run-time package could not be installed beside a
# newer one anyway, and the plugin and the CMake files are for developers.
# The gallery is its own install component and stays out of it.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME liborvpanels-dev)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ORV panels")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Qt 6 widgets for instrument panels, lab software and data entry")
set(CPACK_PACKAGE_DESCRIPTION
  "A C++20 library of self-drawn controls for Qt 6 Widgets: number entry fields,\n"
  "a report list grid, a numeric table editor, an analogue meter, a calendar,\n"
  "seven-segment and dot-matrix displays, selectors, a folder tree and thumbnails.\n"
  "This package holds the shared libraries, the headers, the CMake package\n"
  "(find_package(OrvPanels)) and the Qt Designer plugin.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(ORV_PACKAGE_MAINTAINER "ORV panels developers <orvpanels@localhost>" CACHE STRING
    "Maintainer field of the Debian package (name <e-mail>)")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ORV_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The architecture is left to CPack, which asks dpkg --print-architecture.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Only the default install component: libraries, headers, plugin, CMake files.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};${CMAKE_INSTALL_DEFAULT_COMPONENT_NAME};/")
# Debug information stays out of the package.
set(CPACK_STRIP_FILES ON)

# The Qt run-time packages (and libc, libstdc++) come from dpkg-shlibdeps, which
# reads what every library and the plugin link. Our headers include Qt's, and
# OrvPanelsConfig.cmake finds Qt's Widgets and UiTools CMake packages, so the
# package also needs Qt's development packages; UiTools' CMake package wants
# OpenGL's, which Debian 12 ships in libqt6opengl6-dev.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-base-dev, qt6-tools-dev, libqt6opengl6-dev")
find_program(ORV_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT ORV_DPKG_SHLIBDEPS)
  # Without it CPack would write a package that declares no run-time dependencies.
  message(WARNING "dpkg-shlibdeps (Debian package dpkg-dev) not found: "
                  "cpack -G DEB would miss the Qt run-time dependencies")
endif()

include(CPack)
