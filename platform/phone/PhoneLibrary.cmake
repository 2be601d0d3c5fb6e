# The phone's native library from one list, wherever it is built: by Gradle with the NDK's compiler
# (platform/phone/Phone.cmake, as libcookaboo_native.so) and on the desktop as its stand-in
# (platform/android/CMakeLists.txt). It is the application layer whole (its exported names stay),
# the shared core, the GL and SDL backends, and the phone's host below. The desktop's browser and
# gate drawing (which spawn processes or draw over the game) are not in it: the phone shows the
# native gate's question in a Java dialog and opens links in Java.
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH platform_dir)

# The window host as a phone runs it: full screen, with the Java services.
set(COOKABOO_PHONE_WINDOW_SOURCES
  ${platform_dir}/window/WindowHost.cpp ${platform_dir}/sdl/Input.cpp ${platform_dir}/window/WindowIcon.cpp
  ${platform_dir}/window/WindowGraphics.cpp)
# The phone's services over JNI (the grown-up gate's and what holds the game among them), and the
# hooks the Java VM calls as it loads the library.
set(COOKABOO_PHONE_SERVICE_SOURCES
  ${platform_dir}/android/AndroidLog.cpp ${platform_dir}/android/JavaClass.cpp
  ${platform_dir}/android/JavaServices.cpp ${platform_dir}/android/JavaGate.cpp ${platform_dir}/android/JniEntry.cpp
  ${platform_dir}/android/PhoneHolds.cpp)
# What SDL's activity calls once the library is loaded, and the audio device changes Java hands SDL's events.
set(COOKABOO_PHONE_ENTRY_SOURCES ${platform_dir}/phone/SdlMain.cpp ${platform_dir}/phone/AudioDevices.cpp)

# The JNI services, compiled once and put straight into each library that holds them (on the desktop
# the JVM test's library too): the Java VM calls their hooks by name. The caller gives them jni.h
# and Android's liblog.
add_library(phone_services OBJECT ${COOKABOO_PHONE_SERVICE_SOURCES})
target_link_libraries(phone_services PUBLIC engine host_gate PRIVATE cookaboo_warnings)

# The phone library `target`: the entry, the window host and the services over the backends (host_core,
# sdl_draw, sdl_sound). Only the names marked for export are visible; `--no-undefined` is the caller's.
function(cookaboo_phone_library target)
  add_library(${target}_window STATIC ${COOKABOO_PHONE_WINDOW_SOURCES})
  target_link_libraries(${target}_window PUBLIC host_core sdl_draw sdl_sound PRIVATE cookaboo_stb cookaboo_warnings)
  add_library(${target} SHARED ${COOKABOO_PHONE_ENTRY_SOURCES})
  cookaboo_native_library(${target})
  target_link_libraries(${target} PRIVATE phone_services ${target}_window)
  # Phones with 16 KB pages load only libraries whose segments are aligned to them.
  target_link_options(${target} PRIVATE -Wl,-z,max-page-size=16384)
endfunction()
