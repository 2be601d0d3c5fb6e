# The game's four layers, each a library compiled once that links only the layers below it:
# engine, toolkit, scenes, app. The hosts link app. The desktop, the phone (Phone.cmake) and the
# web page (platform/web) all add them from here; tests/layers checks that no file includes a
# header of a layer above its own.
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH COOKABOO_ROOT)

# Pictures are decoded by Debian's stb headers (header only, the same on every processor). Only
# that folder is shown to the compiler, as <stb/...>: a phone's or a browser's sysroot has no such
# folder, and a target that decodes pictures links this.
find_path(COOKABOO_STB_DIR stb_image.h PATHS /usr/include/stb NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT COOKABOO_STB_DIR)
  message(FATAL_ERROR "stb_image.h is missing: run tools/setup on this machine (it installs libstb-dev)")
endif()
set(stb_root ${CMAKE_BINARY_DIR}/stb-include)
file(MAKE_DIRECTORY ${stb_root})
file(CREATE_LINK ${COOKABOO_STB_DIR} ${stb_root}/stb SYMBOLIC)
add_library(cookaboo_stb INTERFACE)
target_include_directories(cookaboo_stb SYSTEM INTERFACE ${stb_root})

foreach(layer engine toolkit scenes app)
  add_subdirectory(${COOKABOO_ROOT}/${layer} ${CMAKE_BINARY_DIR}/${layer})
endforeach()
