# `cpack -G DEB` in the build folder makes the Debian package from the install rules.
# Included after every install rule so that CPack sees them all.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tredlix)
set(CPACK_PACKAGE_VENDOR ZORVEK)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration tool for the ZORVEK Tredlix USB foot pedal")
# Debian wants the long description in lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Shows and changes what each pedal of a ZORVEK Tredlix USB foot pedal sends:
keys, clicks, pointer moves, wheel turns, repeated and multi-key outputs.
tredlix is the desktop program; tredlixctl offers the same device functions
on the command line. A udev rule gives the user at the seat access to the
pedal.")
set(CPACK_STRIP_FILES ON)
# A stripping install also drops the .comment and .note sections of the programs, as dh_strip does.
set(TREDLIX_PROGRAMS tredlixctl)
if(TREDLIX_BUILD_GUI)
  list(APPEND TREDLIX_PROGRAMS tredlix)
endif()
install(CODE "set(TREDLIX_STRIP \"${CMAKE_STRIP}\")\nset(TREDLIX_BINDIR \"${CMAKE_INSTALL_BINDIR}\")\nset(TREDLIX_PROGRAMS ${TREDLIX_PROGRAMS})")
install(CODE [[
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program IN LISTS TREDLIX_PROGRAMS)
      execute_process(COMMAND "${TREDLIX_STRIP}" --remove-section=.comment --remove-section=.note
                              "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${TREDLIX_BINDIR}/${program}" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()
]])

# Every component but the hand-install udev rule, in one package.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified packaged_udev_rule)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TREDLIX_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TREDLIX_SUPPORT_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's texts are Japanese for Japanese users; without one of these fonts they show as
# boxes. Qt's own Japanese texts (file dialogs, standard buttons) come with qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic | fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/debian/postinst ${CMAKE_CURRENT_LIST_DIR}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
