# The Debian package: `cpack -G DEB` in the build folder writes tessary_<version>-1_<arch>.deb.
# It always installs under /usr, as Debian packages do; Halvorn.so then goes into Ruby's
# vendor folder.

# The Ruby the extension was built for: its interpreter package is a dependency, so that the
# package cannot be installed beside a Ruby of another ABI.
set(ruby_abi ${Ruby_VERSION_MAJOR}.${Ruby_VERSION_MINOR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessary)
set(CPACK_PACKAGE_VENDOR "Tessary developers")
set(CPACK_PACKAGE_CONTACT "Tessary developers <tessary@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "paint-colour picker for a 3D modelling host")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tessary lets users browse paint-colour collections card by card, look at colour\n"
    "schemes, trend colours, textures and products for a chip, gather chips in My\n"
    "Palette, match any RGB colour to the nearest chips by CIEDE2000 and import colours\n"
    "measured with a colour-capture device.\n"
    "\n"
    "The package holds the Ruby extension Halvorn (require it from the host's Ruby),\n"
    "the halvorn command line, its manual page, the help pages and two demo\n"
    "collections.")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION ${CPACK_DEBIAN_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries' packages come from dpkg-shlibdeps; Qt's platform and SQLite plug-ins
# are loaded at run time, so no library names them, and neither do Qt's translations of its
# dialogs, read when a collection in another language than English is on show.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "ruby${ruby_abi}, qt6-qpa-plugins, libqt6sql6-sqlite, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
# The programs are installed without their debugging information.
set(CPACK_STRIP_FILES ON)
include(CPack)
