# The phone's build of the native library, run by Gradle (android/app/build.gradle)
# with the NDK's toolchain, once per ABI: SDL2 and SDL2_mixer from their source
# trees (android/README.md says which versions go where), the engine, the game,
# the SDL host and the JNI services, into libcookaboo_native.so. Nothing else of
# the desktop tree (tests, benchmarks, the asset build) is built here.
set(COOKABOO_SDL_DIR ${CMAKE_SOURCE_DIR}/android/third_party/SDL2 CACHE PATH "SDL 2.26 source tree")
set(COOKABOO_SDL_MIXER_DIR ${CMAKE_SOURCE_DIR}/android/third_party/SDL2_mixer CACHE PATH "SDL_mixer 2.6 source tree")
foreach(tree COOKABOO_SDL_DIR COOKABOO_SDL_MIXER_DIR)
  if(NOT EXISTS ${${tree}}/CMakeLists.txt)
    message(FATAL_ERROR "${tree} (\"${${tree}}\") holds no source tree: see android/README.md")
  endif()
endforeach()

# SDL as the shared library SDL's activity loads first, without its tests.
set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(SDL_STATIC OFF CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${COOKABOO_SDL_DIR} SDL2)

# SDL_mixer with only what our sounds need: MP3 through its bundled dr_mp3 (2.6's option names; minimp3
# came with 2.8), and WAV. SDL2MIXER_VORBIS is a choice of decoder in 2.6, and empty chooses none.
set(BUILD_SHARED_LIBS ON)
foreach(option SDL2MIXER_VENDORED SDL2MIXER_SAMPLES SDL2MIXER_INSTALL SDL2MIXER_CMD SDL2MIXER_FLAC SDL2MIXER_MOD
               SDL2MIXER_MIDI SDL2MIXER_OPUS SDL2MIXER_MP3_MPG123)
  set(${option} OFF CACHE BOOL "" FORCE)
endforeach()
set(SDL2MIXER_VORBIS "" CACHE STRING "" FORCE)
foreach(option SDL2MIXER_MP3 SDL2MIXER_MP3_DRMP3 SDL2MIXER_WAVE)
  set(${option} ON CACHE BOOL "" FORCE)
endforeach()
add_subdirectory(${COOKABOO_SDL_MIXER_DIR} SDL2_mixer)
set(BUILD_SHARED_LIBS OFF)

# Pictures are decoded by the desktop's decoder, Debian's stb headers (header only, the same on
# every processor). Only that folder is shown to the NDK's compiler, as <stb/...>.
find_path(COOKABOO_STB_DIR stb_image.h PATHS /usr/include/stb NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT COOKABOO_STB_DIR)
  message(FATAL_ERROR "stb_image.h is missing: run tools/setup on this machine (it installs libstb-dev)")
endif()
set(stb_root ${CMAKE_BINARY_DIR}/stb-include)
file(MAKE_DIRECTORY ${stb_root})
file(CREATE_LINK ${COOKABOO_STB_DIR} ${stb_root}/stb SYMBOLIC)

add_subdirectory(engine)
target_include_directories(engine SYSTEM PRIVATE ${stb_root})

file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/toolkit/*.cpp ${CMAKE_SOURCE_DIR}/scenes/*.cpp)
# The shared core, the SDL window host (the same frame loop as the desktop's, started by SDL_main), the
# grown-up gate's drawing that host links, and the phone's services over JNI (the windowless start for
# the desktop JVM test stays out).
file(GLOB PHONE_HOST_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/platform/core/*.cpp ${CMAKE_SOURCE_DIR}/platform/phone/*.cpp
  ${CMAKE_SOURCE_DIR}/platform/sdl/*.cpp ${CMAKE_SOURCE_DIR}/platform/gate/*.cpp
  ${CMAKE_SOURCE_DIR}/platform/desktop/*.cpp ${CMAKE_SOURCE_DIR}/platform/android/*.cpp)
list(FILTER PHONE_HOST_SOURCES EXCLUDE REGEX "/(DesktopStub|WindowlessGame)\\.cpp$")

add_library(cookaboo_native SHARED ${GAME_SOURCES} ${PHONE_HOST_SOURCES})
target_include_directories(cookaboo_native PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(cookaboo_native PRIVATE engine SDL2::SDL2 SDL2_mixer::SDL2_mixer log cookaboo_warnings)
target_link_options(cookaboo_native PRIVATE -Wl,--exclude-libs,ALL)
set_target_properties(cookaboo_native PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
