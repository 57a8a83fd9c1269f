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

set(TREDLIX_QT_DLLS Qt6Core Qt6Gui Qt6Widgets)
set(TREDLIX_QT_PLUGINS platforms/qwindows styles/qwindowsvistastyle)
set(TREDLIX_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE path
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The compiler's runtime has no ${dll}")
  endif()
  list(APPEND TREDLIX_RUNTIME_DLLS ${path})
endforeach()
# Qt's own texts (its dialogs' buttons) in Japanese, from the host's translations of the same version.
set(TREDLIX_QT_JAPANESE /usr/share/qt6/translations/qtbase_ja.qm)

# The tests need the test library and the offscreen platform beside the programs too.
set(runtime_files ${TREDLIX_RUNTIME_DLLS} ${TREDLIX_QT_JAPANESE})
foreach(dll ${TREDLIX_QT_DLLS} Qt6Test)
  list(APPEND runtime_files ${TREDLIX_QT_WINDOWS_PREFIX}/bin/${dll}.dll)
endforeach()
set(copies)
foreach(file ${runtime_files})
  get_filename_component(name ${file} NAME)
  list(APPEND copies ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name})
  add_custom_command(OUTPUT ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name} DEPENDS ${file}
                     COMMAND ${CMAKE_COMMAND} -E copy ${file} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name})
endforeach()
foreach(plugin ${TREDLIX_QT_PLUGINS} platforms/qoffscreen)
  set(copy ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${plugin}.dll)
  list(APPEND copies ${copy})
  add_custom_command(OUTPUT ${copy} DEPENDS ${TREDLIX_QT_WINDOWS_PREFIX}/plugins/${plugin}.dll
                     COMMAND ${CMAKE_COMMAND} -E copy ${TREDLIX_QT_WINDOWS_PREFIX}/plugins/${plugin}.dll ${copy})
endforeach()
add_custom_target(tredlix_windows_runtime ALL DEPENDS ${copies})

install(FILES ${TREDLIX_RUNTIME_DLLS} ${TREDLIX_QT_JAPANESE} DESTINATION .)
foreach(dll ${TREDLIX_QT_DLLS})
  install(FILES ${TREDLIX_QT_WINDOWS_PREFIX}/bin/${dll}.dll DESTINATION .)
endforeach()
foreach(plugin ${TREDLIX_QT_PLUGINS})
  get_filename_component(folder ${plugin} DIRECTORY)
  install(FILES ${TREDLIX_QT_WINDOWS_PREFIX}/plugins/${plugin}.dll DESTINATION ${folder})
endforeach()
