include(GoogleTest)

# The embedded JVM uses SIGSEGV for its own purposes and keeps memory LeakSanitizer cannot
# account for, so sanitized test runs need these options whoever starts them (UBSan already
# stops at the first fault: the build passes -fno-sanitize-recover).
set(PICTORIA_TEST_ENVIRONMENT)
if(PICTORIA_SANITIZE)
  set(PICTORIA_TEST_ENVIRONMENT
      "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0:abort_on_error=1")
endif()

# pictoria_add_gtest(NAME SOURCES src... [LIBS lib...])
# One GoogleTest executable; every TEST becomes its own ctest entry. Tests run with the
# repository's resources/ folder available as PICTORIA_RESOURCES.
function(pictoria_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  # The test support brings its own main (tests/support/TestMain.cpp), for the Java VM.
  set(main GTest::gtest_main)
  if("pictoria_test_support" IN_LIST ARG_LIBS)
    set(main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock ${main} Threads::Threads)
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
  target_compile_options(${name} PRIVATE ${PICTORIA_WARNINGS})
  target_compile_definitions(${name} PRIVATE PICTORIA_RESOURCES="${PICTORIA_RESOURCES}"
                                             PICTORIA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             PICTORIA_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300
                       ENVIRONMENT "${PICTORIA_TEST_ENVIRONMENT}")
endfunction()
