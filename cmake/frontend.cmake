# The SDL2 desktop front-end: the window game `rinkside`, the screenshot
# tool `rinkside-shots`, the artwork and the font they draw with.
include(GNUInstallDirs)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer)

find_file(RINKSIDE_FONT_FILE DejaVuSans.ttf
  PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/dejavu /usr/share/fonts/TTF
        /usr/local/share/fonts /usr/share/fonts
  PATH_SUFFIXES truetype/dejavu dejavu
  NO_DEFAULT_PATH)
if(NOT RINKSIDE_FONT_FILE)
  message(FATAL_ERROR "DejaVuSans.ttf not found: install fonts-dejavu-core (bash scripts/install-deps.sh)")
endif()

set(RINKSIDE_DATA_SUBDIR "${CMAKE_INSTALL_DATADIR}/rinkside")

find_package(Threads REQUIRED)

file(GLOB FRONTEND_SOURCES CONFIGURE_DEPENDS src/platform/sdl/*.cpp)
add_library(rinkside_sdl STATIC ${FRONTEND_SOURCES})
# Threads: the sounds are made on a worker; dl: ALSA is reached at run time.
target_link_libraries(rinkside_sdl PUBLIC rinkside_core PkgConfig::SDL2 Threads::Threads ${CMAKE_DL_LIBS})
target_compile_definitions(rinkside_sdl PRIVATE RINKSIDE_INSTALLED_DATA_REL="../${RINKSIDE_DATA_SUBDIR}")

# Programs run from the build tree take their data from the source tree and
# the font found above: the marker rinkside-build-tree next to them says
# where. It is not installed, so an installed program looks only in its own
# ../share/rinkside and carries no path of the build machine.
set(RINKSIDE_BUILD_TREE_MARKER "data ${CMAKE_CURRENT_SOURCE_DIR}/assets\nfont ${RINKSIDE_FONT_FILE}\n")
function(rinkside_build_tree_marker dir)
  file(CONFIGURE OUTPUT ${dir}/rinkside-build-tree CONTENT "${RINKSIDE_BUILD_TREE_MARKER}")
endfunction()
rinkside_build_tree_marker(${CMAKE_BINARY_DIR})

add_executable(rinkside apps/rinkside/main.cpp)
target_link_libraries(rinkside PRIVATE rinkside_sdl)
# The advertising key: the window game is the one program built with it.
configure_file(apps/rinkside/advert_key.h.in ${CMAKE_BINARY_DIR}/generated-rinkside/advert_key.h @ONLY)
target_include_directories(rinkside PRIVATE ${CMAKE_BINARY_DIR}/generated-rinkside)

add_executable(rinkside-shots tools/shots/main.cpp)
target_link_libraries(rinkside-shots PRIVATE rinkside_sdl rinkside_scenario)

install(TARGETS rinkside rinkside-shots rinkside-script RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${RINKSIDE_DATA_SUBDIR})
install(FILES ${RINKSIDE_FONT_FILE} DESTINATION ${RINKSIDE_DATA_SUBDIR}/fonts)
# The desktop's menu entry and its icon (the window's icon too).
install(FILES apps/rinkside/rinkside.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/art/rinkside_icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME rinkside.svg)

# Every sound of the game as a WAV file, and what the sound tests measure.
add_library(rinkside_sound_measure STATIC tools/sounds/sound_measure.cpp tools/sounds/wav_file.cpp)
target_include_directories(rinkside_sound_measure PUBLIC tools/sounds)
target_link_libraries(rinkside_sound_measure PUBLIC rinkside_sdl)
add_executable(rinkside-sounds tools/sounds/main.cpp)
target_link_libraries(rinkside-sounds PRIVATE rinkside_sound_measure)

# The renderer's frame cost on the busiest screens.
add_executable(rinkside-frame-cost bench/frame_cost.cpp)
target_link_libraries(rinkside-frame-cost PRIVATE rinkside_sdl rinkside_scenario)

# Start-up against a minimal SDL2 program.
add_executable(rinkside-minimal-window bench/minimal_window.cpp)
target_link_libraries(rinkside-minimal-window PRIVATE rinkside_sdl)
add_executable(rinkside-startup bench/startup.cpp)
add_dependencies(rinkside-startup rinkside rinkside-minimal-window)

# The window game measured from inside: idle CPU, memory over resizes.
add_library(rinkside_window_session STATIC bench/window_session.cpp)
target_link_libraries(rinkside_window_session PUBLIC rinkside_sdl)
add_executable(rinkside-idle-cpu bench/idle_cpu.cpp)
target_link_libraries(rinkside-idle-cpu PRIVATE rinkside_window_session)
add_executable(rinkside-resize-memory bench/resize_memory.cpp)
target_link_libraries(rinkside-resize-memory PRIVATE rinkside_window_session)
