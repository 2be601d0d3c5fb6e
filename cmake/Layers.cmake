# The game's four layers, each a library compiled once that links only the layers below it:
# engine, toolkit, scenes, app. The hosts link app. The desktop, the phone (Phone.cmake) and the
# web page (platform/web) all add them from here; tests/layers checks that no file includes a
# header of a layer above its own.
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH COOKABOO_ROOT)

# Pictures are decoded by stb's headers (header only, the same on every processor): Debian's
# libstb-dev, or wherever the system keeps them. Only their folder is shown to the compiler, as
# <stb/...>: a phone's or a browser's sysroot has no such folder, and a target that decodes
# pictures links this. COOKABOO_STB_DIR names the folder; left unset, it is found by the standard
# search of the machine's include folders (their stb/ subfolders too).
set(COOKABOO_STB_DIR "" CACHE PATH "The folder holding stb_image.h and stb_image_write.h")
if(NOT COOKABOO_STB_DIR)
  unset(COOKABOO_STB_DIR CACHE)
  find_path(COOKABOO_STB_DIR stb_image.h HINTS /usr/include/stb PATH_SUFFIXES stb NO_CMAKE_FIND_ROOT_PATH
            DOC "The folder holding stb_image.h and stb_image_write.h")
endif()
foreach(header stb_image.h stb_image_write.h)
  if(NOT EXISTS "${COOKABOO_STB_DIR}/${header}")
    message(FATAL_ERROR "stb's ${header} is not in COOKABOO_STB_DIR (\"${COOKABOO_STB_DIR}\"): install stb (tools/setup "
                        "installs Debian's libstb-dev), or name its folder with -DCOOKABOO_STB_DIR=/path/to/stb")
  endif()
endforeach()
set(stb_root ${CMAKE_BINARY_DIR}/stb-include)
file(MAKE_DIRECTORY ${stb_root})
file(CREATE_LINK ${COOKABOO_STB_DIR} ${stb_root}/stb SYMBOLIC)
add_library(cookaboo_stb INTERFACE)
target_include_directories(cookaboo_stb SYSTEM INTERFACE ${stb_root})

foreach(layer engine toolkit scenes app)
  add_subdirectory(${COOKABOO_ROOT}/${layer} ${CMAKE_BINARY_DIR}/${layer})
endforeach()
