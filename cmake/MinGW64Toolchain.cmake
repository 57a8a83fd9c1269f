# Cross build for 64-bit Windows with Debian's MinGW-w64 compilers (the POSIX thread model, which
# std::thread and std::mutex need). Test programs run under Wine: its 64-bit loader is looked for
# where Debian installs it and on PATH (scripts/wine-run.sh), with a prefix of its own inside the
# build folder.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TREDLIX_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TREDLIX_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TREDLIX_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TREDLIX_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TREDLIX_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs carry the compiler's runtime, so Wine needs no path to MinGW's DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env TREDLIX_WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix
                                   ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)
