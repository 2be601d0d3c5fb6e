# What every native library of the game shares (the phone's, its desktop stand-in, the JVM test's):
# the application layer's objects themselves, so that its exported names (app/Exports.hpp) stay,
# over the shared core. Everything is compiled with hidden visibility and whatever comes from an
# archive (the lower layers, a static C++ runtime) is hidden as well.
function(cookaboo_native_library target)
  target_link_libraries(${target} PRIVATE app_objects host_core cookaboo_warnings)
  target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL)
endfunction()
