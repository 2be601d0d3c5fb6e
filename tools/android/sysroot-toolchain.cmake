# A toolchain file standing in for the NDK's where none is installed, as tools/phone-build uses it:
# Debian's clang 14 for one Android ABI at one API level, the Android sysroot stand-in
# (COOKABOO_ANDROID_SYSROOT, see its README), libc++'s headers from Debian's libc++-14-dev, and lld.
# There are no stub libraries of the phone's: a library links with its calls into libc, SDL and the
# C++ runtime left undefined, and check_library.py beside this file checks each of them by name.
#   -DCOOKABOO_ANDROID_SYSROOT=DIR -DANDROID_ABI=arm64-v8a|armeabi-v7a|x86_64 -DANDROID_PLATFORM=android-21
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES COOKABOO_ANDROID_SYSROOT ANDROID_ABI ANDROID_PLATFORM)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
foreach(needed COOKABOO_ANDROID_SYSROOT ANDROID_ABI ANDROID_PLATFORM)
  if(NOT ${needed})
    message(FATAL_ERROR "the Android sysroot toolchain needs ${needed}")
  endif()
endforeach()

set(triple_arm64-v8a aarch64-linux-android)
set(triple_armeabi-v7a armv7a-linux-androideabi)
set(triple_x86_64 x86_64-linux-android)
set(processor_arm64-v8a aarch64)
set(processor_armeabi-v7a armv7-a)
set(processor_x86_64 x86_64)
if(NOT triple_${ANDROID_ABI})
  message(FATAL_ERROR "unknown ANDROID_ABI \"${ANDROID_ABI}\"")
endif()
string(REGEX REPLACE "^android-" "" api "${ANDROID_PLATFORM}")

# What the NDK's own toolchain file tells the project it builds for.
set(ANDROID TRUE)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${processor_${ANDROID_ABI}})
set(CMAKE_SYSROOT ${COOKABOO_ANDROID_SYSROOT})
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET ${triple_${ANDROID_ABI}}${api})
set(CMAKE_CXX_COMPILER_TARGET ${triple_${ANDROID_ABI}}${api})
# libc++ with its bionic support, before the C library's headers; SDL's headers as the SDL stand-ins give them.
set(CMAKE_CXX_FLAGS_INIT "-nostdinc++ -isystem /usr/lib/llvm-14/include/c++/v1")
if(ANDROID_ABI STREQUAL "armeabi-v7a")
  string(APPEND CMAKE_C_FLAGS_INIT " -mthumb")
  string(APPEND CMAKE_CXX_FLAGS_INIT " -mthumb")
endif()

# liblog's name resolves to an empty linker script: its calls stay undefined, as every other one.
set(stub_dir ${CMAKE_BINARY_DIR}/android-stubs)
file(MAKE_DIRECTORY ${stub_dir})
file(WRITE ${stub_dir}/liblog.so "/* the phone's liblog: its calls are checked by name */\n")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-fuse-ld=lld -nostdlib -L${stub_dir}")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
