# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where (GNUInstallDirs, so /usr/local by default and /usr in the
# package), and the Debian package CPack builds from it: tools/build-deb.sh is the one command.

# The project's public address: the AppStream homepage and screenshot, the package's Homepage.
# There is no public site yet; a distributor sets the real one when configuring.
set(ORVEL_HOMEPAGE "https://orvel-calendar.example/" CACHE STRING
    "Public web address of the project (AppStream, the Debian package)")
set(ORVEL_SCREENSHOT_URL "${ORVEL_HOMEPAGE}screenshots/month-view.png" CACHE STRING
    "Where data/screenshots/month-view.png is published (AppStream)")
set(ORVEL_MAINTAINER "Orvel Calendar developers <developers@orvel-calendar.example>" CACHE STRING
    "The Debian package's maintainer")
set(ORVEL_APP_ID org.orvel.Calendar)

set(generated ${PROJECT_BINARY_DIR}/install-data)
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/orvel-calendar)

install(TARGETS orvel-calendar orvelcal RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES data/${ORVEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The session bus starts the application by its name from this file (D-Bus activation); its Exec
# must be an absolute path. It is written when installing, from the prefix of that install
# (`cmake --install --prefix`, the package's /usr), not the one configured.
install(CODE "
    set(ORVEL_FULL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    if(NOT IS_ABSOLUTE \"\${ORVEL_FULL_BINDIR}\")
        set(ORVEL_FULL_BINDIR \"\${CMAKE_INSTALL_PREFIX}/\${ORVEL_FULL_BINDIR}\")
    endif()
    configure_file(\"${PROJECT_SOURCE_DIR}/data/${ORVEL_APP_ID}.service.in\"
                   \"${generated}/dbus/${ORVEL_APP_ID}.service\" @ONLY)
")
install(FILES ${generated}/dbus/${ORVEL_APP_ID}.service
        DESTINATION ${CMAKE_INSTALL_DATADIR}/dbus-1/services)
configure_file(data/${ORVEL_APP_ID}.metainfo.xml.in ${generated}/${ORVEL_APP_ID}.metainfo.xml
               @ONLY)
install(FILES ${generated}/${ORVEL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/icons/${ORVEL_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES data/icons/hicolor/${size}x${size}/apps/${ORVEL_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
# bash-completion loads a command's file by the command's name, on first use.
install(FILES data/completion/orvelcal
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# Manual pages and the changelog are installed compressed, as Debian policy asks (gzip -n: no
# name or time stamp inside, so two builds give the same bytes).
find_program(ORVEL_GZIP gzip REQUIRED)
set(compressed)
function(orvel_compressed source name)
    configure_file(${source} ${generated}/${name} @ONLY)
    add_custom_command(
        OUTPUT ${generated}/${name}.gz
        COMMAND ${ORVEL_GZIP} -9 -n -f -k ${generated}/${name}
        DEPENDS ${generated}/${name}
        VERBATIM)
    set(compressed ${compressed} ${generated}/${name}.gz PARENT_SCOPE)
endfunction()
orvel_compressed(doc/man/orvelcal.1 orvelcal.1)
orvel_compressed(doc/man/orvel-calendar.1 orvel-calendar.1)
orvel_compressed(packaging/changelog.in changelog)
add_custom_target(install_data ALL DEPENDS ${compressed})
install(FILES ${generated}/orvelcal.1.gz ${generated}/orvel-calendar.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The licence as Debian reads it: the machine-readable copyright file, which points to the GPL
# text every Debian system has (the full text stays in LICENSE at the top of the tree).
configure_file(packaging/copyright.in ${generated}/copyright @ONLY)
install(FILES ${generated}/copyright ${generated}/changelog.gz DESTINATION ${docdir})

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvel-calendar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ORVEL_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "calendar of the Orvel religious year beside the Shamsi and Gregorian")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop calendar for the families and clergy who live by the Orvel religious
calendar: twelve months of 30 days and five extra days (the Panja), counted in
the Adam and the Yahya eras. It shows a month in up to three calendars side by
side (Orvel, Solar Hijri and Gregorian), marks the feasts, the first days of
the Orvel months and the minor and major Mbattal (ill-omened) days, explains a
day's feasts, lists a year's occasions, finds a child's Mulwasha (birth name)
and Talea, and converts birth dates, in English, Farsi and Arabic.
.
The command orvelcal serves the same calendar to scripts: dates, month sheets,
a year's occasions as text, JSON or an iCalendar file.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORVEL_HOMEPAGE})
# The libraries come from dpkg-shlibdeps; the fonts and the platform plugins are loaded at run
# time, so they are named here: Noto draws the Farsi and Arabic texts, DejaVu the Latin ones,
# the Qt platform plugins (libqt6gui6) must find the X11 or Wayland integration, and Qt's own
# translations let the system's file and print dialogs speak Farsi and Arabic.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The family dates' store opens SQLite through Qt's driver plugin, which no library links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-noto-core, fonts-dejavu-core, qt6-qpa-plugins, qt6-translations-l10n, libqt6sql6-sqlite")
# qt6-wayland: with it the window runs as a Wayland client on a Wayland session (without it,
# through XWayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bash-completion, qt6-wayland")
set(CPACK_STRIP_FILES ON)
# A stripping install (CPack's) also drops the .comment section, the compiler's version strings,
# as Debian's own dh_strip does (strip keeps it). The install rules of the programs and of the
# PDF module come before this one, so their files are in place.
install(CODE "set(orvel_stripped
    \"${CMAKE_INSTALL_BINDIR}/orvel-calendar\" \"${CMAKE_INSTALL_BINDIR}/orvelcal\"
    \"${CMAKE_INSTALL_LIBDIR}/orvel-calendar/orvelcal-pdf.so\")
    set(orvel_objcopy \"${CMAKE_OBJCOPY}\")")
install(CODE [[
    if(CMAKE_INSTALL_DO_STRIP AND orvel_objcopy)
        foreach(file IN LISTS orvel_stripped)
            set(path "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${file}")
            if(EXISTS "${path}")
                execute_process(COMMAND "${orvel_objcopy}" --remove-section=.comment "${path}"
                                COMMAND_ERROR_IS_FATAL ANY)
            endif()
        endforeach()
    endif()
]])
set(CPACK_SOURCE_IGNORE_FILES /build/ /\\.git/)
include(CPack)
