# tredlix_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [ENV <VAR=value...>])
#
# Every test runs the way CI runs it: offscreen Qt, a UTF-8 locale, and its own
# temporary HOME and working folder, so that nothing a test writes (log files,
# simulator state) leaks into another test or into the source tree.
if(CMAKE_CROSSCOMPILING)
  # No GoogleTest libraries for the target: built from the sources Debian's googletest package ships,
  # without this project's warning options.
  set(TREDLIX_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for a cross build")
  get_directory_property(tredlix_options COMPILE_OPTIONS)
  set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory(${TREDLIX_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  set_directory_properties(PROPERTIES COMPILE_OPTIONS "${tredlix_options}")
else()
  find_package(GTest REQUIRED)
endif()

# A test's own folders and the environment every test runs in (above).
function(tredlix_prepare_test TEST WORK)
  file(MAKE_DIRECTORY ${WORK}/home)
  set_tests_properties(${TEST} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8;HOME=${WORK}/home;TMPDIR=${WORK};TREDLIX_TEST_WORK=${WORK};TREDLIX_SIMULATOR=;TREDLIX_LANGUAGE=;TREDLIX_DEBUG_LOG=;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;LSAN_OPTIONS=suppressions='${PROJECT_SOURCE_DIR}/tests/lsan-suppressions.txt';UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;${ARGN}")
endfunction()

function(tredlix_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest GTest::gtest_main)
  if(CMAKE_CROSSCOMPILING)
    # MinGW's std::filesystem, which the tests use beside the code under test, fails on paths past
    # 260 characters: the Windows tests work in a short folder of the user's own, wherever the
    # build is.
    string(MD5 build_id "${CMAKE_BINARY_DIR}")
    string(SUBSTRING "${build_id}" 0 8 build_id)
    set(cache_home "$ENV{XDG_CACHE_HOME}")
    if(NOT cache_home)
      set(cache_home "$ENV{HOME}/.cache")
    endif()
    set(work ${cache_home}/tredlix/windows-tests-${build_id}/${T_NAME})
  else()
    set(work ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}.work)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_NAME} WORKING_DIRECTORY ${work})
  tredlix_prepare_test(${T_NAME} ${work} ${T_ENV})
endfunction()
