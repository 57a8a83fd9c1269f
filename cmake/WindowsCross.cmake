# What the Windows build takes from the Debian host instead of a Windows package manager.

# nlohmann-json is header-only: its headers alone, without the rest of /usr/include, whose C
# library headers would shadow MinGW's.
set(TREDLIX_JSON_INCLUDE ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${TREDLIX_JSON_INCLUDE})
file(CREATE_LINK /usr/include/nlohmann ${TREDLIX_JSON_INCLUDE}/nlohmann SYMBOLIC)
file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/nlohmann_json-config.cmake
     "if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES \"${TREDLIX_JSON_INCLUDE}\")
endif()\n")
file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/nlohmann_json-config-version.cmake
     "set(PACKAGE_VERSION 3)\nset(PACKAGE_VERSION_COMPATIBLE TRUE)\n")

# hidapi's Windows backend, compiled from Debian's hidapi source package.
set(TREDLIX_HIDAPI_SOURCE "" CACHE PATH "Unpacked hidapi source (scripts/fetch-debian-source.sh fetches Debian's)")
if(NOT TREDLIX_HIDAPI_SOURCE)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/fetch-debian-source.sh hidapi windows/hid.c ${CMAKE_BINARY_DIR}/hidapi-source
                  OUTPUT_VARIABLE TREDLIX_HIDAPI_SOURCE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(TREDLIX_HIDAPI_SOURCE ${TREDLIX_HIDAPI_SOURCE} CACHE PATH "" FORCE)
endif()
enable_language(C)
add_library(tredlix_hidapi_windows STATIC ${TREDLIX_HIDAPI_SOURCE}/windows/hid.c)
target_include_directories(tredlix_hidapi_windows SYSTEM PUBLIC ${TREDLIX_HIDAPI_SOURCE}/hidapi)
# Third-party code: built as its authors do, not held to this project's warnings.
set_target_properties(tredlix_hidapi_windows PROPERTIES COMPILE_OPTIONS "")

if(TREDLIX_BUILD_GUI)
  include(cmake/WindowsQt.cmake)
endif()
