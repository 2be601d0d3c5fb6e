# A toolchain file standing in for the NDK's where none is installed, as tools/phone-build uses it:
# Debian's clang 14 for one Android ABI at one API level, the Android sysroot stand-in
# (COOKABOO_ANDROID_SYSROOT, see its README), libc++'s headers from Debian's libc++-14-dev, and lld.
# A shared library links as the NDK links it, with --no-undefined, against the stub libraries that
# tools/phone-build made from the sysroot's lists (COOKABOO_ANDROID_STUBS: libc, libm and libdl at or
# below the API level, liblog, SDL2, SDL2_mixer) and the C++ runtime's stub that link_with_runtime.py
# makes as it links.
#   -DCOOKABOO_ANDROID_SYSROOT=DIR -DCOOKABOO_ANDROID_STUBS=DIR -DANDROID_ABI=arm64-v8a|armeabi-v7a|x86_64
#   -DANDROID_PLATFORM=android-21
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES COOKABOO_ANDROID_SYSROOT COOKABOO_ANDROID_STUBS ANDROID_ABI ANDROID_PLATFORM)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
foreach(needed COOKABOO_ANDROID_SYSROOT COOKABOO_ANDROID_STUBS ANDROID_ABI ANDROID_PLATFORM)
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

# The libraries clang's Android driver adds (libc++ as the NDK's shared C++ library), through the
# linker that makes the C++ runtime's stub first.
set(linker ${COOKABOO_ANDROID_STUBS}/ld)
file(WRITE ${linker} "#!/bin/sh\nexec python3 ${CMAKE_CURRENT_LIST_DIR}/link_with_runtime.py --stubs ${COOKABOO_ANDROID_STUBS} --sysroot ${COOKABOO_ANDROID_SYSROOT} --abi ${ANDROID_ABI} -- \"$@\"\n")
file(CHMOD ${linker} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_SHARED_LINKER_FLAGS_INIT "--ld-path=${linker} -nostdlib -L${COOKABOO_ANDROID_STUBS} -Wl,--no-undefined -Wl,--no-demangle")
set(CMAKE_CXX_STANDARD_LIBRARIES "-lc++_shared -lm -ldl -lc")
set(CMAKE_C_STANDARD_LIBRARIES "-lm -ldl -lc")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
