# What `cmake --install` puts on a user's machine, and the .deb that cpack makes of it.
include(GNUInstallDirs)

install(TARGETS qx740 qx740-cli qx740-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/io.github.qx740.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/io.github.qx740.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES data/io.github.qx740.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES man/qx740-cli.1 man/qx740-sim.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The udev rules that let a desktop user open the meter's USB cable, whichever files the
# udev/ folder holds.
file(GLOB qx740_udev_rules CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/udev/*.rules)
if(qx740_udev_rules)
  install(FILES ${qx740_udev_rules} DESTINATION lib/udev/rules.d)
endif()

set(CPACK_PACKAGE_NAME qx740)
set(CPACK_PACKAGE_VENDOR "QX-740 developers")
set(CPACK_PACKAGE_CONTACT "QX-740 developers <qx740@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Record and chart the readings of a QX-740 air-velocity meter")
set(CPACK_PACKAGE_DESCRIPTION
    "Connects a PC to the QX-740 handheld air-velocity meter over a serial adapter or its USB\n"
    "cable, mirrors the meter's display, judges and logs the readings, with a trend chart,\n"
    "log files and a printed report. Includes qx740-cli and the meter simulator qx740-sim.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries the binaries link come from dpkg-shlibdeps; the rest is loaded at run time:
# Qt's platform plugins (X11 and the rest in qt6-qpa-plugins, Wayland in qt6-wayland), the LCD
# and report fonts, and libmosquitto, which the programs open when they first publish.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-wayland, qt6-translations-l10n, fonts-dseg, fonts-liberation, libmosquitto1")
# The Chinese and Japanese translations need a font with their characters.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk")
set(CPACK_GENERATOR DEB)
include(CPack)
