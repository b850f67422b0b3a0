# The program icon and the About window's picture are drawn at build time by
# small host programs from resources/, so that no generated file is kept in
# git (the picture alone is 12 MB). Each is built with the host compiler and
# our warnings, and rebuilt when any of resources/'s headers changes.
find_program(HOST_CXX NAMES g++ c++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
file(GLOB drawing_headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*.h)

# draw_at_build_time(TARGET name PROGRAM name SOURCES files... OUTPUTS files...
#                    ARGUMENTS args... COMMENT text)
# Builds PROGRAM from SOURCES, runs it with ARGUMENTS to write OUTPUTS, and
# names the result TARGET for the targets that use the outputs.
function(draw_at_build_time)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;PROGRAM;COMMENT" "SOURCES;OUTPUTS;ARGUMENTS")
  set(program ${CMAKE_BINARY_DIR}/${arg_PROGRAM})
  list(TRANSFORM arg_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)
  set(output_directories)
  foreach(output IN LISTS arg_OUTPUTS)
    get_filename_component(directory ${output} DIRECTORY)
    list(APPEND output_directories ${directory})
  endforeach()
  list(REMOVE_DUPLICATES output_directories)
  add_custom_command(
    OUTPUT ${arg_OUTPUTS}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${output_directories}
    COMMAND ${HOST_CXX} -std=c++20 -O2 ${warning_flags} -I${CMAKE_SOURCE_DIR} ${arg_SOURCES} -o ${program}
    COMMAND ${program} ${arg_ARGUMENTS}
    DEPENDS ${arg_SOURCES} ${drawing_headers}
    COMMENT ${arg_COMMENT}
    VERBATIM)
  add_custom_target(${arg_TARGET} DEPENDS ${arg_OUTPUTS})
endfunction()

set(logo_bitmap ${CMAKE_BINARY_DIR}/logo.bmp)
draw_at_build_time(
  TARGET logo_picture
  PROGRAM draw_logo
  SOURCES resources/draw_logo.cpp resources/logo_art.cpp resources/logo_bitmap.cpp resources/stroke_font.cpp
          resources/crayon_shape.cpp
  OUTPUTS ${logo_bitmap}
  ARGUMENTS ${logo_bitmap}
  COMMENT "Drawing the logo picture")

# The icon's files get a folder of their own, so that windres finds them only
# through the include path the Windows build gives icon.rc.
set(icon_directory ${CMAKE_BINARY_DIR}/icon)
set(icon_resource_files
  ${icon_directory}/icon32.dib
  ${icon_directory}/icon16.dib
  ${icon_directory}/icon_group.bin)
draw_at_build_time(
  TARGET program_icon
  PROGRAM draw_icon
  SOURCES resources/draw_icon.cpp resources/program_icon.cpp resources/icon_art.cpp resources/icon_dib.cpp
          resources/icon_file.cpp resources/crayon_shape.cpp
  OUTPUTS ${icon_resource_files} ${icon_directory}/program.ico
  ARGUMENTS ${icon_directory}
  COMMENT "Drawing the program icon")
