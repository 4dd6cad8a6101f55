# The Debian package: cpack --config <build>/CPackConfig.cmake
#
# It holds what `cmake --install` puts under the prefix /usr: the stripped
# program in lib/bojaro, its pictures as architecture-independent data in
# share/bojaro (reached through the link lib/bojaro/media), the launcher,
# metainfo, icons, man page, changelog and copyright file (packaging/CMakeLists.txt).
include("${PROJECT_SOURCE_DIR}/cmake/hardening.cmake")
bojaro_harden(bojaro)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bojaro)
set(CPACK_PACKAGE_CONTACT "Bojaro <support@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trainer for the German inland boating licence theory")
file(READ "${CMAKE_CURRENT_LIST_DIR}/description.txt" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${BOJARO_WEB_SITE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Pictures are PNG and ICO (Qt's own plugins); the family "Arial" needs a metric match;
# libcurl is opened at run time, so the shared-library scan cannot see it; 7.87 is the
# first that can end a lookup without waiting for a name server that never answers.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libcurl4 (>= 7.87)")
# The weather lookup verifies the server's certificate against the system's roots.
# Qt's Wayland plugin: without it the program runs through XWayland where there
# is one, and a Wayland session without an X server cannot start it at all;
# Recommends, as Debian installs it by default and the program then runs
# natively, yet a desktop with an X server does not need it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, qt6-wayland")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build keeps its debug information; the package does not need it.
set(CPACK_STRIP_FILES ON)
# Folders the install creates get 0755 whatever the umask of the packaging shell.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
