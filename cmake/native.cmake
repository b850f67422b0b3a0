# Native build: the numeric core's tests (optionally under sanitizers).
option(VELMORA_SANITIZE "Build the native tests with ASan and UBSan" OFF)
if(VELMORA_SANITIZE)
  set(sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(numeric_core PRIVATE ${sanitize_flags})
endif()

file(GLOB native_test_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/native/*.cpp)
add_executable(native_tests ${native_test_sources})
target_link_libraries(native_tests PRIVATE numeric_core GTest::gtest_main)
velmora_warnings(native_tests)
if(VELMORA_SANITIZE)
  target_compile_options(native_tests PRIVATE ${sanitize_flags})
  target_link_options(native_tests PRIVATE ${sanitize_flags})
endif()

include(GoogleTest)
gtest_discover_tests(native_tests DISCOVERY_MODE PRE_TEST)
