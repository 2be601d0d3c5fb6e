# The scene list, from the app's scene table at build time: `cookaboo_scene_list(FILE)` writes
# the table's class names, one a line, to FILE (through the build's emulator when cross-building:
# qemu for ARM, node for the web) and makes the target scene_list_file.
function(cookaboo_scene_list file)
  add_executable(scene_list ${COOKABOO_ROOT}/app/list/SceneList.cpp)
  target_link_libraries(scene_list PRIVATE app cookaboo_warnings)
  add_custom_command(OUTPUT ${file} COMMAND scene_list > ${file} DEPENDS scene_list
    COMMENT "Writing the app's scene table to ${file}" VERBATIM)
  add_custom_target(scene_list_file ALL DEPENDS ${file})
endfunction()
