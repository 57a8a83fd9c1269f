# Qt for Windows, cross-built from Debian's source by scripts/build-qt-windows.sh (or the one that
# TREDLIX_QT_WINDOWS names), and what the window programs need beside them at run time. Every
# program of the build goes into one folder, laid out as the installed program is: Qt's DLLs and
# plugins, the compiler's runtime DLLs and the translations beside the programs.
set(TREDLIX_QT_WINDOWS "" CACHE PATH "Qt for Windows; empty: scripts/build-qt-windows.sh builds it or reuses its build")
set(TREDLIX_QT_WINDOWS_PREFIX ${TREDLIX_QT_WINDOWS})
if(NOT TREDLIX_QT_WINDOWS_PREFIX)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-qt-windows.sh OUTPUT_VARIABLE TREDLIX_QT_WINDOWS_PREFIX
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${TREDLIX_QT_WINDOWS_PREFIX})
# moc, rcc, uic and lrelease are the host's, of the same Qt version.
set(QT_HOST_PATH /usr)
file(GLOB TREDLIX_QT_HOST_INFO /usr/lib/*/cmake/Qt6HostInfo)
get_filename_component(QT_HOST_PATH_CMAKE_DIR "${TREDLIX_QT_HOST_INFO}" DIRECTORY)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_INSTALL_BINDIR .)
set(TREDLIX_TRANSLATIONS_INSTALL_DIR .)
set(TREDLIX_WINDOWS_INSTALLER ${CMAKE_BINARY_DIR}/tredlix-${PROJECT_VERSION}-windows-x64.msi)

# A file the programs need beside them at run time, copied there in the build folder; SHIPPED: the
# installer carries it too (the tests alone need Qt's test library and offscreen platform).
set(runtime_copies)
function(tredlix_beside_programs file folder shipped)
  get_filename_component(name ${file} NAME)
  set(copy ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${folder}/${name})
  add_custom_command(OUTPUT ${copy} DEPENDS ${file} COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy})
  set(runtime_copies ${runtime_copies} ${copy} PARENT_SCOPE)
  if(shipped)
    install(FILES ${file} DESTINATION ${folder})
  endif()
endfunction()

foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE path
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The compiler's runtime has no ${dll}")
  endif()
  tredlix_beside_programs(${path} . ON)
endforeach()
foreach(dll Qt6Core Qt6Gui Qt6Widgets)
  tredlix_beside_programs(${TREDLIX_QT_WINDOWS_PREFIX}/bin/${dll}.dll . ON)
endforeach()
tredlix_beside_programs(${TREDLIX_QT_WINDOWS_PREFIX}/bin/Qt6Test.dll . OFF)
tredlix_beside_programs(${TREDLIX_QT_WINDOWS_PREFIX}/plugins/platforms/qwindows.dll platforms ON)
tredlix_beside_programs(${TREDLIX_QT_WINDOWS_PREFIX}/plugins/platforms/qoffscreen.dll platforms OFF)
tredlix_beside_programs(${TREDLIX_QT_WINDOWS_PREFIX}/plugins/styles/qwindowsvistastyle.dll styles ON)
# Qt's own texts (its dialogs' buttons) in Japanese, from the host's translations of the same version.
tredlix_beside_programs(/usr/share/qt6/translations/qtbase_ja.qm . ON)
add_custom_target(tredlix_windows_runtime ALL DEPENDS ${runtime_copies})
