# A Release build takes the flags Debian's own package builds use (dpkg-buildflags, with every
# hardening feature on: fortified functions, stack protector, read-only relocations, immediate
# binding), so that the package built from it is hardened as a distribution's would be.
option(TREDLIX_DPKG_BUILDFLAGS "Add the flags of dpkg-buildflags to native Release builds where it is installed" ON)
find_program(TREDLIX_DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags)
if(TREDLIX_DPKG_BUILDFLAGS AND TREDLIX_DPKG_BUILDFLAGS_PROGRAM AND NOT CMAKE_CROSSCOMPILING)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${TREDLIX_DPKG_BUILDFLAGS_PROGRAM} --get ${kind}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE flags
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(TREDLIX_DPKG_${kind} UNIX_COMMAND "${flags}")
  endforeach()
  add_compile_options("$<$<CONFIG:Release>:${TREDLIX_DPKG_CPPFLAGS};${TREDLIX_DPKG_CXXFLAGS}>")
  add_link_options("$<$<CONFIG:Release>:${TREDLIX_DPKG_LDFLAGS}>")
endif()
