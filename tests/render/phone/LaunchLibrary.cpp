// Starts the game as SDL's phone activity does: loads the native library and
// calls its SDL_main with the rest of the command line.
//   launch_library LIBRARY [ARGUMENT...]
#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: launch_library LIBRARY [ARGUMENT...]\n");
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "launch_library: %s\n", dlerror());
        return 1;
    }
    using Main = int (*)(int, char**);
    auto sdlMain = reinterpret_cast<Main>(dlsym(library, "SDL_main"));
    if (!sdlMain) {
        std::fprintf(stderr, "launch_library: no SDL_main: %s\n", dlerror());
        return 1;
    }
    // SDL_main sees the library's name where a program's own name would be.
    const int status = sdlMain(argc - 1, argv + 1);
    dlclose(library);
    return status;
}
