# Native build: the numeric core's tests (optionally under sanitizers).
option(VELMORA_SANITIZE "Build the native tests with ASan and UBSan" OFF)
if(VELMORA_SANITIZE)
  target_compile_options(numeric_core PRIVATE ${sanitizer_flags})
endif()

# The drawing of the icon and the logo, checked byte for byte by the tests.
add_library(resource_art STATIC
  resources/crayon_shape.cpp
  resources/icon_art.cpp
  resources/icon_dib.cpp
  resources/icon_file.cpp
  resources/logo_art.cpp
  resources/logo_bitmap.cpp
  resources/program_icon.cpp
  resources/stroke_font.cpp
)
target_include_directories(resource_art PUBLIC ${CMAKE_SOURCE_DIR})
velmora_warnings(resource_art)
if(VELMORA_SANITIZE)
  target_compile_options(resource_art PRIVATE ${sanitizer_flags})
endif()

file(GLOB native_test_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/native/*.cpp)
add_executable(native_tests ${native_test_sources})
target_link_libraries(native_tests PRIVATE numeric_core resource_art GTest::gtest_main)
velmora_warnings(native_tests)
if(VELMORA_SANITIZE)
  target_compile_options(native_tests PRIVATE ${sanitizer_flags})
  target_link_options(native_tests PRIVATE ${sanitizer_flags})
endif()

include(GoogleTest)
gtest_discover_tests(native_tests DISCOVERY_MODE PRE_TEST)

option(VELMORA_FUZZ "Build the libFuzzer targets of the numeric core (clang)" OFF)
if(VELMORA_FUZZ)
  include(${CMAKE_SOURCE_DIR}/cmake/fuzz.cmake)
endif()
