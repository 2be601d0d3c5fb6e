# The phone's build of the native library, run by Gradle (android/app/build.gradle)
# with the NDK's toolchain, once per ABI: SDL2 and SDL2_mixer from their source
# trees (android/README.md says which versions go where), then the phone's library,
# libcookaboo_native.so. Nothing else of the desktop tree (tests, benchmarks, the
# asset build) is built here. tools/phone-build configures this file as Gradle does.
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

# The layers, the shared core, the GL and SDL backends, and the phone's library from its one list
# (PhoneLibrary.cmake beside this file). The phone's C library has jni.h, android/log.h and GLES 2.
include(${CMAKE_SOURCE_DIR}/cmake/Layers.cmake)
add_subdirectory(platform/core)
add_subdirectory(platform/gate)
add_subdirectory(platform/gl)
add_subdirectory(platform/sdl)
include(${CMAKE_CURRENT_LIST_DIR}/PhoneLibrary.cmake)
target_link_libraries(phone_services PUBLIC log)
cookaboo_phone_library(cookaboo_native)
