# Windows build: the program and its in-process GUI tests (run under Wine).
enable_language(RC)
# The resource scripts are UTF-8.
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c 65001")

set(windows_definitions UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
set(static_runtime -static -static-libgcc -static-libstdc++)

# The window layer and the three windows.
add_library(program_windows STATIC
  app/forms/controls.cpp
  app/forms/fault_report.cpp
  app/forms/form.cpp
  app/forms/label_text.cpp
  app/forms/menu_bar.cpp
  app/forms/placement.cpp
  app/forms/twips.cpp
  app/forms/message_box.cpp
  app/forms/user_locale.cpp
  app/forms/event_loop.cpp
  app/start.cpp
  linear/form1.cpp
  linear/form1_description.cpp
  quadratic/form2.cpp
  quadratic/form2_description.cpp
  solver_shared/solver_window.cpp
  about/form3.cpp
  about/logo_picture.cpp
)
target_link_libraries(program_windows PUBLIC numeric_core user32 gdi32)
target_compile_definitions(program_windows PUBLIC ${windows_definitions})
velmora_warnings(program_windows)

add_executable(velmora WIN32 app/main.cpp resources/icon.rc resources/version.rc)
target_link_libraries(velmora PRIVATE program_windows)
target_link_options(velmora PRIVATE -municode ${static_runtime})
velmora_warnings(velmora)

# GUI tests: the real windows in-process, driven through real messages.
file(GLOB gui_test_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/gui/*.cpp)
add_executable(gui_tests ${gui_test_sources} resources/icon.rc)
target_link_libraries(gui_tests PRIVATE program_windows GTest::gtest version)
target_link_options(gui_tests PRIVATE ${static_runtime})
target_compile_definitions(gui_tests PRIVATE "VELMORA_EXE_NAME=L\"velmora.exe\"")
velmora_warnings(gui_tests)
add_dependencies(gui_tests velmora)

add_test(NAME gui_tests COMMAND gui_tests)
find_program(WINE_PROGRAM NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(WINE_PROGRAM)
  set_property(TARGET gui_tests PROPERTY CROSSCOMPILING_EMULATOR ${WINE_PROGRAM})
endif()
# The tests whose expectations follow the DPI run once more at 144 DPI.
add_test(NAME gui_tests_at_144_dpi
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/gui/at_dpi.sh 144 $<TARGET_FILE:gui_tests>
          --gtest_filter=QuadraticTest.OpensWithItsWholeFrame*:ResultLabel.*)
set_tests_properties(gui_tests_at_144_dpi PROPERTIES ENVIRONMENT "WINE=${WINE_PROGRAM}")

include(${CMAKE_SOURCE_DIR}/cmake/drawings.cmake)

# The icon's resource files come from the build folder.
set_source_files_properties(resources/icon.rc PROPERTIES
  OBJECT_DEPENDS "${icon_resource_files}"
  INCLUDE_DIRECTORIES ${icon_directory})
add_dependencies(velmora program_icon)
add_dependencies(gui_tests program_icon)

# The About window's picture is linked into the program's read-only data.
add_dependencies(program_windows logo_picture)
set_source_files_properties(about/logo_picture.cpp PROPERTIES
  OBJECT_DEPENDS ${logo_bitmap}
  COMPILE_DEFINITIONS VELMORA_LOGO_PATH=${logo_bitmap})

# Under Wine an image whose file alignment is below the page size is copied
# into private memory when it loads; at 4096 the picture stays mapped from the file.
target_link_options(velmora PRIVATE -Wl,--file-alignment,4096)

# The benchmark's driver (not a test: scripts/benchmark.sh prints its figures).
add_executable(startup_probe tests/bench/startup_probe.cpp)
target_compile_definitions(startup_probe PRIVATE ${windows_definitions})
target_include_directories(startup_probe PRIVATE ${CMAKE_SOURCE_DIR})
target_link_options(startup_probe PRIVATE -municode ${static_runtime})
velmora_warnings(startup_probe)
