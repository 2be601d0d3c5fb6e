// stb_image's inflater for the seal tool: the picture check it shares with the game inflates PNG data.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
