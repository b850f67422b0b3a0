# libFuzzer targets for the numeric core (clang only). Each target checks the
# core against an independent reference, not just that nothing crashed.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "VELMORA_FUZZ needs clang (configure with CC=clang CXX=clang++)")
endif()

set(fuzz_flags -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
# The core under test gets coverage instrumentation and the sanitizers, but
# no second main: that comes with the fuzz target itself.
target_compile_options(numeric_core PRIVATE
  -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

# The exact references the targets share.
add_library(fuzz_reference STATIC
  tests/fuzz/exact_decimal.cpp
  tests/fuzz/fixed_shapes.cpp
  tests/fuzz/number_grammar.cpp
  tests/fuzz/shown_text.cpp
)
target_include_directories(fuzz_reference PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(fuzz_reference PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all)
velmora_warnings(fuzz_reference)

set(fuzz_target_names
  text_to_number_fuzz
  number_to_text_fuzz
  fixed_decimal_fuzz
  linear_solve_fuzz
  quadratic_solve_fuzz
)
foreach(name IN LISTS fuzz_target_names)
  add_executable(${name} tests/fuzz/${name}.cpp)
  target_link_libraries(${name} PRIVATE numeric_core fuzz_reference)
  target_compile_options(${name} PRIVATE ${fuzz_flags})
  target_link_options(${name} PRIVATE ${fuzz_flags})
  velmora_warnings(${name})
endforeach()
add_custom_target(fuzz_targets DEPENDS ${fuzz_target_names})
