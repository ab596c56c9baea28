# The Debian package of the program (scripts/package runs CPack on the build folder). The shared
# libraries it links come from dpkg-shlibdeps; what it loads at run time is named here: the Qt
# plugins of both database engines and of the X display, Qt's Chinese texts and the CJK font.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tenemo)
set(CPACK_PACKAGE_VENDOR "Tenemo")
set(CPACK_PACKAGE_CONTACT "Tenemo <tenemo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "物业管理系统 - property management for offices")
set(CPACK_PACKAGE_DESCRIPTION
    "Rooms, charges, receivables, bills and the cash desk of a property-management office, on an\nembedded SQLite file or a shared PostgreSQL server.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, libqt6sql6-psql, qt6-qpa-plugins, qt6-translations-l10n, fonts-wqy-zenhei")
# Backups of a PostgreSQL database need its client programs; files open with the desktop's programs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "postgresql-client, xdg-utils")
# Only the program: the tests, benchmarks and libraries of the build are not installed.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};tenemo;ALL;/")
include(CPack)
