# libFuzzer targets for the numeric core (clang only). Each target checks the
# core against an independent reference, not just that nothing crashed.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "VELMORA_FUZZ needs clang (configure with CC=clang CXX=clang++)")
endif()

set(fuzz_flags -fsanitize=fuzzer ${sanitizer_flags})
# The core under test gets coverage instrumentation and the sanitizers, but
# no second main: that comes with the fuzz target itself.
target_compile_options(numeric_core PRIVATE -fsanitize=fuzzer-no-link ${sanitizer_flags})

# The exact references the targets share.
add_library(fuzz_reference STATIC
  tests/fuzz/exact_decimal.cpp
  tests/fuzz/fixed_shapes.cpp
  tests/fuzz/number_grammar.cpp
  tests/fuzz/shown_text.cpp
)
target_include_directories(fuzz_reference PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(fuzz_reference PRIVATE ${sanitizer_flags})
velmora_warnings(fuzz_reference)

# Every tests/fuzz/*_fuzz.cpp is a target. The list goes into the build folder
# too, so that scripts/fuzz.sh runs exactly the targets built here.
file(GLOB fuzz_target_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*_fuzz.cpp)
set(fuzz_target_names)
foreach(source IN LISTS fuzz_target_sources)
  get_filename_component(name ${source} NAME_WE)
  list(APPEND fuzz_target_names ${name})
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE numeric_core fuzz_reference)
  target_compile_options(${name} PRIVATE ${fuzz_flags})
  target_link_options(${name} PRIVATE ${fuzz_flags})
  velmora_warnings(${name})
endforeach()
add_custom_target(fuzz_targets DEPENDS ${fuzz_target_names})
list(JOIN fuzz_target_names "\n" fuzz_target_lines)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/fuzz_targets.txt CONTENT "${fuzz_target_lines}\n")
