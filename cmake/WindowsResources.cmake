# The icon, version information and manifest built into a Windows program.
function(tredlix_windows_resources target description)
  set(TREDLIX_PROGRAM ${target})
  set(TREDLIX_PROGRAM_DESCRIPTION ${description})
  set(TREDLIX_WINDOWS_PACKAGING ${PROJECT_SOURCE_DIR}/packaging/windows)
  set(TREDLIX_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${target}.exe.manifest)
  configure_file(${TREDLIX_WINDOWS_PACKAGING}/program.exe.manifest.in ${TREDLIX_MANIFEST} @ONLY)
  configure_file(${TREDLIX_WINDOWS_PACKAGING}/program.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  # windres does not follow the files a resource script names.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}.rc PROPERTIES OBJECT_DEPENDS
                              "${TREDLIX_MANIFEST};${TREDLIX_WINDOWS_PACKAGING}/tredlix.ico")
endfunction()
